#pragma once
#include "host/tests/DesktopTestSupport.h"
#include "module/profiles/editor/HauptProfileBearbAllgemein.h"
#include "module/profiles/variants/ProfilAllgTab.h"
#include "platform/business/profiles/Vorlage3D.h"
#include <QTableWidget>
#include <QTreeView>

// The real window with write access, the demo's assembly BG-65 and its main profile at hand:
// sketches stored by SQL as another tool leaves them, the sketch button pressed and the template
// editor answered, the page left, the tables dumped.

inline QString Q(const T_LStringW& s) { return QString::fromStdWString(s.c_str()); }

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
        return FindView<V>([&](V& v) { return v.GetBaseWidget() && v.GetBaseWidget()->IsShown() && (!which || which(v)); });
    }
    Tab* AssemblyTab() {
        return ShownView<Tab>([](Tab& v) { return v.Art().idListe != 0 && v.GetListe() && v.GetListe()->IsShown(); });
    }
    // The user opens the profile from the list of its kind and chooses the editor's tab where
    // shown holds.
    void OpenOfKind(int kind, const QString& kurz, const std::function<bool()>& shown) {
        ClickFolders();
        ClickNode(KindNode(kind, L"AT-FENSTER"));
        QTreeView* list = nullptr;
        int row = -1;
        for (QTreeView* t : desktop->Window()->centralWidget()->findChildren<QTreeView*>())
            if (t->isVisible() && t->model())
                for (int r = 0; r < t->model()->rowCount() && row < 0; ++r)
                    if (t->model()->index(r, 0).data().toString() == kurz) list = t, row = r;
        ASSERT_NE(list, nullptr) << kurz.toStdString();
        DoubleClickViewRow(list, row);
        ASSERT_TRUE(ChooseEditorTabWhere(shown)) << "the tab of " << kurz.toStdString();
    }
    // The user opens the assembly from its list and chooses its general tab.
    void OpenAssembly(const QString& kurz) { OpenOfKind(46, kurz, [&] { return AssemblyTab() != nullptr; }); }
    // The user presses the sketch button; in the template editor first does what act does. With
    // told, what a message before the editor says is kept there and the message confirmed.
    void EditSketch(T_Widget* button, std::function<void(QDialog*)> act = {}, QStringList* told = nullptr) {
        auto* b = Peer<QPushButton>(button);
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << "the sketch button";
        bool shown = false;
        T_User user({[&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && told && box->button(QMessageBox::Ok)) {
                told->append(box->text());
                box->button(QMessageBox::Ok)->click();
                return false;
            }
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
