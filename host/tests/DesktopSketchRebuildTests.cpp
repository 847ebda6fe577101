#include "host/tests/DesktopTestSupport.h"
#include "module/profiles/editor/HauptProfileBearbAllgemein.h"
#include "module/profiles/variants/ProfilAllgTab.h"
#include "platform/business/profiles/Vorlage3D.h"
#include <QTableWidget>
#include <QTreeView>

// A profile's 3D sketch confirmed in the template editor as it came changes nothing the sketch
// does not carry: the assembly's members keep their own fields, keys and corner connections,
// the rebate codes and the picture the sketch leaves empty stay. A member the sketch adds is
// the only change.

namespace {

QString Q(const T_LStringW& s) { return QString::fromStdWString(s.c_str()); }

class DesktopSketchRebuild : public DesktopProgram {
protected:
    using Tab = T_ALU_ProfilAllgTabView;
    using Haupt = T_Pac_View_ALU_HauptProfileBearbAllgemein;

    void SetUp() override {
        DesktopProgram::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    }
    void Sql(const std::string& sql, std::vector<T_Value> args = {}) {
        T_Error err;
        ASSERT_TRUE(env->WorkSpace().Execute(sql, args, err)) << sql << (err.HasErrors() ? err.GetEntries().front().text.ToUtf8() : "");
    }
    std::vector<T_Row> Rows(const std::string& sql, std::vector<T_Value> args = {}) {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(env->WorkSpace().Query(sql, args, rows, err)) << sql;
        return rows;
    }
    static T_LStringW Str(const T_Value& v) {
        const auto* s = std::get_if<T_LStringW>(&v);
        return s ? *s : T_LStringW();
    }
    static int64_t Int(const T_Value& v) {
        const auto* n = std::get_if<int64_t>(&v);
        return n ? *n : -1;
    }
    static double Num(const T_Value& v) {
        if (const auto* d = std::get_if<double>(&v)) return *d;
        if (const auto* n = std::get_if<int64_t>(&v)) return static_cast<double>(*n);
        return 0;
    }
    // The profile's sketch as another tool stored it: its members as the assembly has them (none
    // for another kind), the rebate codes given.
    void StoreSketch(const char* kurz, int art, const T_LStringW& inn, const T_LStringW& aus) {
        T_ALU_Vorlage3D v;
        v.art = art;
        v.name = L"Vorlage";
        v.falzkzInn = inn;
        v.falzkzAus = aus;
        for (const T_Row& r : Rows("SELECT G.T3KENNUNG, P.KURZBEZ, G.PROFILBREITE, G.EINFUEGEPUNKT, G.EINSTANDSMASS, G.GEDREHT "
                                   "FROM ALU_BAUGRUPPEN_PROFIL G JOIN ALU_PROFILEALLG P ON P.ID = G.PROFIL_ID "
                                   "JOIN ALU_PROFILEALLG B ON B.ID = G.BAUGRUPPE_ID WHERE B.KURZBEZ = ? ORDER BY G.REIHENFOLGE",
                                   {T_Value(T_LStringW::FromUtf8(kurz))})) {
            T_ALU_Vorlage3D::Glied g;
            g.kennung = Str(r[0]);
            g.profil = Str(r[1]);
            g.breite = Num(r[2]);
            g.einfuegepunkt = static_cast<int>(Int(r[3]));
            g.einstand = Num(r[4]);
            g.gedreht = Int(r[5]) == 1;
            v.glieder.push_back(g);
        }
        const std::string doc = v.ToJson();
        Sql("UPDATE ALU_PROFILEALLG SET T3TEC = ? WHERE KURZBEZ = ?", {T_Value(X_Blob(doc.begin(), doc.end())), T_Value(T_LStringW::FromUtf8(kurz))});
    }
    // The profile's rebate codes, by short name.
    void SetRebateCodes(const char* kurz, const char* inn, const char* aus) {
        Sql("UPDATE ALU_PROFILEALLG SET FALZKZ_INN_ID = (SELECT ID FROM ALU_FALZKZALLG WHERE KURZBEZ = ?), "
            "FALZKZ_AUS_ID = (SELECT ID FROM ALU_FALZKZALLG WHERE KURZBEZ = ?) WHERE KURZBEZ = ?",
            {T_Value(T_LStringW::FromUtf8(inn)), T_Value(T_LStringW::FromUtf8(aus)), T_Value(T_LStringW::FromUtf8(kurz))});
    }
    std::vector<std::string> Tables() {
        std::vector<std::string> out = WholeDatabase(*env);
        std::erase_if(out, [](const std::string& l) { return l.starts_with("PX_KID_SEQUENCE:"); });
        return out;
    }
    std::vector<std::string> Members(const std::vector<std::string>& dump) {
        std::vector<std::string> out;
        for (const std::string& l : dump)
            if (l.starts_with("ALU_BAUGRUPPEN_")) out.push_back(l);
        return out;
    }
    bool Marked() { return desktop->Window()->isWindowModified(); }
    void ClickFolders() {
        auto* tabs = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
        Settle();
    }
    template <class V> V* ShownView(const std::function<bool(V&)>& which = {}) {
        V* found = nullptr;
        std::function<void(T_Pac_Basis*)> walk = [&](T_Pac_Basis* p) {
            if (!p || found) return;
            if (auto* v = dynamic_cast<V*>(p->GetViewBasis()); v && v->GetBaseWidget() && v->GetBaseWidget()->IsShown() && (!which || which(*v)))
                found = v;
            for (auto& c : p->GetSubPacs()) walk(c.get());
        };
        walk(host.GetMain());
        return found;
    }
    Tab* AssemblyTab() {
        return ShownView<Tab>([](Tab& v) { return v.Art().idListe != 0 && v.GetListe() && v.GetListe()->IsShown(); });
    }
    // The user opens the assembly from its list and chooses its general tab.
    void OpenAssembly(const QString& kurz) {
        ClickFolders();
        ClickNode(KindNode(46, L"AT-FENSTER"));
        QTreeView* list = nullptr;
        int row = -1;
        for (QTreeView* t : desktop->Window()->centralWidget()->findChildren<QTreeView*>())
            if (t->isVisible() && t->model())
                for (int r = 0; r < t->model()->rowCount() && row < 0; ++r)
                    if (t->model()->index(r, 0).data().toString() == kurz) list = t, row = r;
        ASSERT_NE(list, nullptr) << kurz.toStdString();
        DoubleClickViewRow(list, row);
        ASSERT_TRUE(ChooseEditorTabWhere([&] { return AssemblyTab() != nullptr; })) << "the assembly's general tab";
    }
    // The user presses the sketch button; in the template editor first does what act does.
    void EditSketch(T_Widget* button, std::function<void(QDialog*)> act = {}) {
        auto* b = Peer<QPushButton>(button);
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << "the sketch button";
        bool shown = false;
        T_User user({[&](QWidget* w) {
            auto* dlg = qobject_cast<QDialog*>(w);
            if (!dlg || qobject_cast<QMessageBox*>(w) || !dlg->findChild<QTableWidget*>()) return false;
            shown = true;
            if (act) act(dlg);
            QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
            return true;
        }});
        QTest::mouseClick(b, Qt::LeftButton);
        Settle();
        EXPECT_TRUE(user.Done() && shown) << "the template editor came and was confirmed";
    }
    // The user leaves the page for the text node: whether it was marked changed and asked (the
    // answer yes saves).
    void ExpectLeaving(bool asks) {
        EXPECT_EQ(Marked(), asks) << "the title's '*'";
        bool asked = false;
        T_User user({Answer(QMessageBox::Yes, &asked)});
        ClickFolders();
        ClickNode(Node(TGetResource().GetText(L"TST_STANDARDTEXTE")));
        EXPECT_EQ(asked, asks) << "asked on leaving the page";
        EXPECT_FALSE(Marked());
    }
    // What the member list shows in a column, row by row.
    std::vector<QString> Column(int col) {
        std::vector<QString> out;
        Tab* v = AssemblyTab();
        auto* list = v ? Peer<QTreeView>(v->GetListe()) : nullptr;
        for (int r = 0; list && r < list->model()->rowCount(); ++r) out.push_back(list->model()->index(r, col).data().toString());
        return out;
    }
};

// BG-65's sketch, stored as another tool leaves it, confirmed as it came: no "*", leaving asks
// nothing, nothing is written, whatever the sketch does not carry.
TEST_F(DesktopSketchRebuild, AnAssemblySketchConfirmedAsItCameWritesNothing) {
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"4\" height=\"4\"/></svg>";
    struct Case {
        const char* what;
        const wchar_t *inn, *aus;  // the sketch's rebate codes
        bool picture;              // the assembly holds a picture the sketch lacks
    };
    const Case cases[] = {
        {"the members' own fields (insulation zone, connector code evaluated, identification)", L"FZ-20", L"FZ-24", false},
        {"rebate codes the sketch leaves empty", L"", L"", false},
        {"a picture the sketch lacks", L"FZ-20", L"FZ-24", true},
    };
    // The members hold fields of their own the sketch has no column for.
    ASSERT_NO_FATAL_FAILURE(Sql("UPDATE ALU_BAUGRUPPEN_PROFIL SET PROFILKENNUNG = 1, HP_KENNZ1 = 1 WHERE T3KENNUNG = 'RAHMEN'"));
    ASSERT_NO_FATAL_FAILURE(SetRebateCodes("BG-65", "FZ-20", "FZ-24"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(StoreSketch("BG-65", 7, c.inn, c.aus));
        ASSERT_NO_FATAL_FAILURE(Sql("UPDATE ALU_PROFILEALLG SET T3PICTURE = ? WHERE KURZBEZ = 'BG-65'",
                                    {c.picture ? T_Value(X_Blob(svg.begin(), svg.end())) : T_Value()}));
        ASSERT_NO_FATAL_FAILURE(OpenAssembly("BG-65"));
        EXPECT_EQ(Column(9), (std::vector<QString>{"X", ""})) << "the insulation zone";
        const std::vector<std::string> before = Tables();
        ASSERT_NO_FATAL_FAILURE(EditSketch(AssemblyTab()->GetWidget(AssemblyTab()->Art().idVorlage)));
        EXPECT_EQ(Column(9), (std::vector<QString>{"X", ""})) << "the insulation zone after the sketch";
        EXPECT_EQ(Column(8), (std::vector<QString>{"X", ""})) << "the connector code evaluated";
        EXPECT_EQ(Column(10)[0], Q(TGetResource().GetText(L"TST_PROFILKENNUNG_SCHALENPROFIL")));
        ExpectLeaving(false);
        EXPECT_EQ(DumpDiff(before, Tables()), "");
    }
}

// The sketch with a member added: asked and stored; the members that stay keep their rows as
// they were (keys, fields, corner connections), the new one is the only new row.
TEST_F(DesktopSketchRebuild, AMemberTheSketchAddsIsTheOnlyChangeToTheMembers) {
    ASSERT_NO_FATAL_FAILURE(SetRebateCodes("BG-65", "FZ-20", "FZ-24"));
    ASSERT_NO_FATAL_FAILURE(StoreSketch("BG-65", 7, L"FZ-20", L"FZ-24"));
    ASSERT_NO_FATAL_FAILURE(OpenAssembly("BG-65"));
    const std::vector<std::string> before = Members(Tables());
    ASSERT_NO_FATAL_FAILURE(EditSketch(AssemblyTab()->GetWidget(AssemblyTab()->Art().idVorlage), [](QDialog* dlg) {
        auto* table = dlg->findChild<QTableWidget*>();
        // Identification and profile typed into the first free row.
        for (auto [col, text] : {std::pair{1, QStringLiteral("DECKEL")}, std::pair{2, QStringLiteral("ZP-ABDECK")}}) {
            table->setFocus();
            table->setCurrentItem(table->item(2, col));
            QTest::keyClick(table, Qt::Key_F2);
            Settle();
            auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(cell, nullptr);
            QTest::keyClicks(cell, text);
            QTest::keyClick(cell, Qt::Key_Return);
            Settle();
        }
    }));
    EXPECT_EQ(Column(0), (std::vector<QString>{"AT65-100", "GL-24", "ZP-ABDECK"}));
    EXPECT_EQ(Column(9), (std::vector<QString>{"X", "", ""})) << "the insulation zone stays with its member";
    ExpectLeaving(true);
    const std::vector<std::string> after = Members(Tables());
    const std::string diff = DumpDiff(before, after);
    EXPECT_EQ(std::count(diff.begin(), diff.end(), '\n'), 1) << diff;
    EXPECT_TRUE(diff.starts_with("+ ALU_BAUGRUPPEN_PROFIL:") && diff.find("'DECKEL'") != std::string::npos) << diff;
    const auto rahmen = Rows("SELECT DAEMMZONE, VERBINDERKZ_AUSWERTEN, MASSGEB_VERBINDERKZ FROM ALU_BAUGRUPPEN_PROFIL WHERE T3KENNUNG = 'RAHMEN'");
    ASSERT_EQ(rahmen.size(), 1u);
    EXPECT_EQ(Int(rahmen[0][0]), 1);
    EXPECT_EQ(Int(rahmen[0][1]), 1);
    EXPECT_EQ(Int(rahmen[0][2]), 1);
}

// BG-65 as the catalogue has it, without a sketch: the sketch it starts from names its members,
// so confirming it stores the sketch and leaves the members and their corner connections.
TEST_F(DesktopSketchRebuild, AnAssemblyWithoutASketchKeepsItsMembersWhenOneIsMade) {
    ASSERT_NO_FATAL_FAILURE(OpenAssembly("BG-65"));
    const std::vector<QString> shown = Column(0);
    ASSERT_EQ(shown, (std::vector<QString>{"AT65-100", "GL-24"}));
    const std::vector<std::string> before = Members(Tables());
    ASSERT_NO_FATAL_FAILURE(EditSketch(AssemblyTab()->GetWidget(AssemblyTab()->Art().idVorlage), [](QDialog* dlg) {
        auto* table = dlg->findChild<QTableWidget*>();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->item(0, 2) ? table->item(0, 2)->text() : QString(), "AT65-100") << "the editor shows the members";
    }));
    EXPECT_EQ(Column(0), shown);
    // The sketch itself is new: that is asked and stored.
    ExpectLeaving(true);
    EXPECT_EQ(DumpDiff(before, Members(Tables())), "");
    EXPECT_EQ(Int(Rows("SELECT COUNT(*) FROM ALU_PROFILEALLG WHERE KURZBEZ = 'BG-65' AND LENGTH(T3TEC) > 0").at(0).at(0)), 1) << "the sketch is stored";
}

// The main profile's sketch without rebate codes, confirmed as it came, leaves the profile's.
TEST_F(DesktopSketchRebuild, AMainProfileSketchWithoutRebateCodesLeavesTheProfilesCodes) {
    ASSERT_NO_FATAL_FAILURE(SetRebateCodes("AT65-100", "FZ-20", "FZ-24"));
    ASSERT_NO_FATAL_FAILURE(StoreSketch("AT65-100", 2, L"", L""));
    ClickFolders();
    OpenMainProfile(L"AT65-100");
    const std::function<bool(Haupt&)> any;
    ASSERT_TRUE(ChooseEditorTabWhere([&] { return ShownView<Haupt>(any) != nullptr; })) << "the general tab";
    const std::vector<std::string> before = Tables();
    ASSERT_NO_FATAL_FAILURE(EditSketch(ShownView<Haupt>(any)->GetWidget(Haupt::ID_3DVORLAGE)));
    ExpectLeaving(false);
    EXPECT_EQ(DumpDiff(before, Tables()), "");
}

}  // namespace
