#include "host/tests/DesktopTestSupport.h"
#include "host/tests/LoeschDump.h"
#include "module/profiles/editor/HauptProfileBearbAllgemein.h"
#include "module/shell/AuswahlBaum.h"
#include <QPushButton>
#include <map>
#include <optional>
#include <set>

// A save that deletes rows taken out of a list asks first where the delete reaches beyond what
// the rows own, in the delete question's two groups: yes does just what it said, no writes nothing
// and keeps the page changed. A row that takes only its own rows along asks nothing. A deletion
// the page writes at once asks one question that names it all.

using namespace ALU_LoeschDump;

namespace {

struct T_Fall {
    const char* name;
    int kind;             // the tree kind of the series' systems
    const char* system;   // the system opened
    const char* variante; // the variant taken out of its list
    // More references than the demo has (SQL), else null.
    const char* sql;
    // The answer to the save's question; none when it must not come.
    std::optional<QMessageBox::StandardButton> answer;
    // How the page is saved.
    enum Weg { Taste, Menue, Verlassen } weg = Taste;
};

}  // namespace

class DesktopListSaveQuestion : public DesktopProgram {
protected:
    void Sql(const std::string& sql) { ALU_LoeschDump::Sql(env->WorkSpace(), sql); }
    std::string One(const std::string& sql) { return ALU_LoeschDump::One(env->WorkSpace(), sql); }
    // The shown list holding a row with text in its first column, and that row.
    std::pair<QTreeView*, int> ShownRow(const QString& text) {
        for (QTreeView* v : desktop->Window()->findChildren<QTreeView*>())
            if (v->isVisible() && !qobject_cast<QTreeWidget*>(v))
                for (int r = 0; r < v->model()->rowCount(); ++r)
                    if (v->model()->index(r, 0).data().toString() == text) return {v, r};
        return {nullptr, -1};
    }
    // The view whose widget id is the list shown.
    T_View_Basis* ViewOf(QTreeView* list, int id) {
        for (T_Pac_Basis* p : T_Pac_Basis::AllPacs())
            if (T_View_Basis* v = p->GetViewBasis(); v && v->GetWidget(id) && Peer<QTreeView>(v->GetWidget(id)) == list) return v;
        return nullptr;
    }
    // The user opens a system of the series "AT 65" from its list with a double click.
    void OpenSystem(int kind, const QString& kurz) {
        auto* baum = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
        ASSERT_TRUE(baum && baum->GetView());
        ClickNode(baum->GetView()->FindeKnoten(ALU_ExpListItemData(kind, L"ALUMUSTER", L"AT-FENSTER", L"AT 65")));
        auto [systems, row] = ShownRow(kurz);
        ASSERT_NE(systems, nullptr) << kurz.toStdString();
        DoubleClickViewRow(systems, row);
    }
    bool Marked() { return desktop->Window()->isWindowModified(); }
    // What went and what only lost its reference, by kind, from the dumps; gone: the keys that went.
    static void Difference(const T_Dump& vorher, const T_Dump& nachher, const std::string& root, std::map<QString, int>& weg,
                           std::map<QString, int>& verloren, std::set<std::string>& gone) {
        for (const auto& [def, rows] : vorher)
            for (const auto& [key, values] : rows)
                if (!nachher.at(def).count(key)) {
                    gone.insert(key);
                    if (key != root) ++weg[What(*def)];
                }
        verloren = Verloren(vorher, nachher, gone);
    }
};

// The general tab of an outer-frame or sash-type system: the variant removed with the list's
// delete, then the page saved.
class DesktopVariantListSave : public DesktopListSaveQuestion, public ::testing::WithParamInterface<T_Fall> {};

TEST_P(DesktopVariantListSave, TheSaveAsksWhatGoesBeyondTheVariantAndDoesJustThat) {
    const T_Fall& f = GetParam();
    StartWithAccess();
    IWorkSpace& ws = env->WorkSpace();
    const std::string variante = One(std::string("SELECT ID FROM ") + (f.kind == 82 ? "ALU_SERBLD_VARIANTE" : "ALU_SERFLG_VARIANTE") +
                                     " WHERE KURZBEZ = '" + f.variante + "'");
    ASSERT_FALSE(variante.empty()) << f.variante;
    if (f.sql) Sql(f.sql);

    ASSERT_NO_FATAL_FAILURE(OpenSystem(f.kind, f.system));
    auto [list, row] = ShownRow(f.variante);
    ASSERT_NE(list, nullptr) << "the general tab's variants";
    ASSERT_GT(row, 0);
    T_View_Basis* tab = ViewOf(list, 14);
    ASSERT_NE(tab, nullptr);
    auto* loeschen = Peer<QPushButton>(tab->GetWidget(9));
    ClickRow(list, row);
    ASSERT_TRUE(loeschen && loeschen->isEnabled());
    QString listenFrage;
    {
        T_User user({Press(QMessageBox::Yes, &listenFrage)});
        QTest::mouseClick(loeschen, Qt::LeftButton);
        Settle();
        ASSERT_TRUE(user.Done());
    }
    EXPECT_EQ(listenFrage, ToQt(TGetResource().GetText(L"TST_selektierte_Zeilenloeschen"))) << "the list's own question, written with the page";
    ASSERT_EQ(ShownRow(f.variante).first, nullptr);
    ASSERT_TRUE(Marked());

    const T_Dump vorher = Dump(ws);
    QString frage;
    bool gefragt = false;
    bool verlassen = false;
    std::vector<T_User::Step> steps;
    if (f.weg == T_Fall::Verlassen) steps.push_back(Answer(QMessageBox::Yes, &verlassen));
    steps.push_back([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        gefragt = true;
        frage = box->text();
        const QMessageBox::StandardButton answer = f.answer.value_or(QMessageBox::Yes);
        if (box->button(answer)) box->button(answer)->click();
        else QTest::keyClick(box, Qt::Key_Escape);
        return true;
    });
    T_User user(std::move(steps));
    if (f.weg == T_Fall::Taste) {
        desktop->Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(desktop->Window()));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_S, Qt::ControlModifier);
        Settle();
    } else if (f.weg == T_Fall::Menue) {
        Trigger(52560);
    } else {
        // The tree's tab hides the editor: the unsaved-edits question, yes saves.
        auto* navigation = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
        ASSERT_NE(navigation, nullptr);
        QTest::mouseClick(navigation->tabBar(), Qt::LeftButton, {}, navigation->tabBar()->tabRect(0).center());
        Settle();
        EXPECT_TRUE(verlassen) << "the unsaved-edits question came first";
    }
    EXPECT_EQ(gefragt, f.answer.has_value()) << frage.toStdString();
    const T_Dump nachher = Dump(ws);
    if (f.answer == QMessageBox::No) {
        EXPECT_TRUE(nachher == vorher) << "nothing written";
        EXPECT_TRUE(Marked()) << "the page keeps its change";
        EXPECT_EQ(ShownRow(f.variante).first, nullptr) << "the list still lacks the variant";
        for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
        QAction* verwerfen = Action(52561);
        EXPECT_TRUE(verwerfen && verwerfen->isEnabled()) << "discard stays offered";
        // Discard shows what is stored: the variant again.
        Trigger(52561);
        EXPECT_NE(ShownRow(f.variante).first, nullptr);
        EXPECT_FALSE(Marked());
        return;
    }
    EXPECT_FALSE(Marked());
    std::map<QString, int> weg, verloren;
    std::set<std::string> gone;
    Difference(vorher, nachher, variante, weg, verloren, gone);
    EXPECT_TRUE(gone.count(variante)) << "the variant is gone";
    if (!gefragt) {
        EXPECT_TRUE(verloren.empty());
        return;
    }
    EXPECT_TRUE(frage.startsWith(ToQt(TGetResource().GetText(L"ALU_SPEICHERN_LOESCHT")))) << frage.toStdString();
    EXPECT_EQ(Group(frage, L"ALU_LOESCHEN_MIT"), weg) << frage.toStdString();
    EXPECT_EQ(Group(frage, L"ALU_LOESCHEN_VERWENDUNGEN"), verloren) << frage.toStdString();
    EXPECT_GT(weg[What(T_Velmar_SerBldZulFlgsys::StaticDef())], 0) << "the frame systems' rows permitting it";
    EXPECT_TRUE(frage.contains(QStringLiteral("BR-65-STD"))) << "named by the frame variants that permit it: " << frage.toStdString();
}

// FL-65's tilt variant: three rows of the demo's frame systems permit it. VB-65-J: one row of
// BR-65 is added. BR-65-OHNE takes only its own rows along (its permitted sash variants).
const char* const kVbErlaubt =
    "INSERT INTO ALU_SERBLD_ZULFLGSYS (ID, SERBLD_ID, VARIANTE_ID, SERFLG_ID, FLGVARIANTE_ID, AKTIV) SELECT 990000401, b.SERBLD_ID, b.ID, "
    "f.SERFLG_ID, f.ID, 1 FROM ALU_SERBLD_VARIANTE b, ALU_SERFLG_VARIANTE f WHERE b.KURZBEZ = 'BR-65-STD' AND f.KURZBEZ = 'VB-65-J'";

INSTANTIATE_TEST_SUITE_P(Faelle, DesktopVariantListSave,
                         ::testing::Values(T_Fall{"SashYes", 83, "FL-65", "FL-KIPP", nullptr, QMessageBox::Yes},
                                           T_Fall{"SashNo", 83, "FL-65", "FL-KIPP", nullptr, QMessageBox::No},
                                           T_Fall{"SashFromTheMenuYes", 83, "FL-65", "FL-KIPP", nullptr, QMessageBox::Yes, T_Fall::Menue},
                                           T_Fall{"SashLeavingYes", 83, "FL-65", "FL-KIPP", nullptr, QMessageBox::Yes, T_Fall::Verlassen},
                                           T_Fall{"CompoundYes", 84, "VB-65", "VB-65-J", kVbErlaubt, QMessageBox::Yes},
                                           T_Fall{"CompoundNo", 84, "VB-65", "VB-65-J", kVbErlaubt, QMessageBox::No},
                                           T_Fall{"FrameOwnRowsOnly", 82, "BR-65", "BR-65-OHNE", nullptr, std::nullopt}),
                         [](const ::testing::TestParamInfo<T_Fall>& i) { return std::string(i.param.name); });

// The profile editor writes a deletion in its variant list at once: one question, the list's,
// names what goes with a referenced variant and what loses its reference; no deletes nothing.
class DesktopVariantDeleteOnce : public DesktopListSaveQuestion, public ::testing::WithParamInterface<QMessageBox::StandardButton> {};

TEST_P(DesktopVariantDeleteOnce, OneQuestionNamesWhatTheDeletionTakesAlong) {
    const QMessageBox::StandardButton answer = GetParam();
    StartWithAccess();
    IWorkSpace& ws = env->WorkSpace();
    const std::string variante = One("SELECT ID FROM ALU_PROFILVARIANTEN WHERE KURZBEZ = 'AT65-100-W'");
    ASSERT_FALSE(variante.empty());
    // A machining time of AT65-100 names the variant.
    Sql("UPDATE ALU_PROFZEITEN SET VARIANTE_ID = " + variante +
        " WHERE ID = (SELECT MIN(ID) FROM ALU_PROFZEITEN WHERE PROFIL_ID = (SELECT ID FROM ALU_PROFILEALLG WHERE KURZBEZ = 'AT65-100'))");
    ASSERT_EQ(One("SELECT COUNT(*) FROM ALU_PROFZEITEN WHERE VARIANTE_ID = " + variante), "1");

    OpenMainProfile(L"AT65-100");
    auto [list, row] = ShownRow("AT65-100-W");
    ASSERT_NE(list, nullptr) << "the general tab's variants";
    T_View_Basis* tab = ViewOf(list, T_Pac_View_ALU_HauptProfileBearbAllgemein::ID_VARIANTEN);
    ASSERT_NE(tab, nullptr);
    auto* loeschen = Peer<QPushButton>(tab->GetWidget(T_Pac_View_ALU_HauptProfileBearbAllgemein::ID_BTN_LOESCHEN));
    ClickRow(list, row);
    ASSERT_TRUE(loeschen && loeschen->isEnabled());

    const T_Dump vorher = Dump(ws);
    QString frage;
    int boxes = 0;
    T_User user({Press(answer, &frage), [&](QWidget* w) {
                     if (!qobject_cast<QMessageBox*>(w)) return false;
                     ++boxes;
                     QTest::keyClick(w, Qt::Key_Escape);
                     return true;
                 }});
    QTest::mouseClick(loeschen, Qt::LeftButton);
    Settle();
    EXPECT_EQ(boxes, 0) << "one question only";
    EXPECT_TRUE(frage.startsWith(ToQt(TGetResource().GetText(L"TST_selektierte_Zeilenloeschen")))) << frage.toStdString();
    const T_Dump nachher = Dump(ws);
    if (answer == QMessageBox::No) {
        EXPECT_TRUE(nachher == vorher) << "nothing written";
        EXPECT_NE(ShownRow("AT65-100-W").first, nullptr) << "the variant stays in the list";
        EXPECT_FALSE(Marked());
        return;
    }
    EXPECT_EQ(ShownRow("AT65-100-W").first, nullptr);
    std::map<QString, int> weg, verloren;
    std::set<std::string> gone;
    Difference(vorher, nachher, variante, weg, verloren, gone);
    EXPECT_TRUE(gone.count(variante)) << "written at once";
    EXPECT_EQ(Group(frage, L"ALU_LOESCHEN_MIT"), weg) << frage.toStdString();
    EXPECT_EQ(Group(frage, L"ALU_LOESCHEN_VERWENDUNGEN"), verloren) << frage.toStdString();
    EXPECT_EQ(verloren[What(T_Velmar_ProfZeiten::StaticDef())], 1);
}

INSTANTIATE_TEST_SUITE_P(Antworten, DesktopVariantDeleteOnce, ::testing::Values(QMessageBox::Yes, QMessageBox::No),
                         [](const ::testing::TestParamInfo<QMessageBox::StandardButton>& i) {
                             return std::string(i.param == QMessageBox::Yes ? "Yes" : "No");
                         });
