#include "host/tests/DesktopTestSupport.h"
#include "module/presets/Vorbelegung.h"
#include <QComboBox>
#include <QPointer>
#include "module/glazing/VerglTab.h"
#include "module/glazing/VerglTabTree.h"
#include "module/series/Verweistabelle.h"
#include <QTreeView>

// A dialog confirmed as it opened writes nothing: not a value it only shows, not a stored value
// it cannot resolve, and its rows keep their keys and dates. Each case goes through the window
// and compares every table before and after.

namespace {

class DesktopUntouchedOk : public DesktopProgram {
protected:
    void SetUp() override {
        DesktopProgram::SetUp();
        // What another tool may leave: a rebate's frame seal that names no seal profile of the
        // group (a corner-connection code).
        T_Error err;
        ASSERT_TRUE(env->WorkSpace().Execute("UPDATE ALU_FALZKZBLDFALZDICHT SET PROFILNR = 'AD-5' WHERE PROFILNR <> ''", {}, err));
        StartWithAccess();
    }
    // A second finish group beside the demo's STANDARD, for a take-over to choose.
    void AddSecondFinishGroup() {
        ASSERT_NO_FATAL_FAILURE(Execute({"INSERT INTO ALU_AUSFGRUPPE (ID, HERSTELLER_ID, KURZBEZ, BEZEICHNUNG, FARBKZ) SELECT 990000003, "
                                         "HERSTELLER_ID, 'ZWEIFARBIG', 'Zweifarbig', 1 FROM ALU_AUSFGRUPPE WHERE KURZBEZ = 'STANDARD'"}));
    }
    std::vector<std::string> Tables() { return TablesButKeySource(*env); }
    static QString Text(const wchar_t* key) { return ToQt(TGetResource().GetText(key)); }
    // What another tool may have left in the file, written before the test's steps.
    void Execute(std::initializer_list<const char*> statements) {
        T_Error err;
        for (const char* sql : statements) ASSERT_TRUE(env->WorkSpace().Execute(sql, {}, err)) << sql;
    }
    // The user clicks the node of a kind and double-clicks the record in the list it shows.
    void Open(int kind, const wchar_t* series, const QString& record) {
        auto* baum = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
        ASSERT_TRUE(baum && baum->GetView());
        ClickNode(baum->GetView()->FindeKnoten(ALU_ExpListItemData(kind, L"ALUMUSTER", L"AT-FENSTER", series)));
        auto [list, row] = RowOnTheRight(record);
        ASSERT_NE(list, nullptr) << record.toStdString();
        DoubleClickViewRow(list, row);
    }
    // A shown list on the right (not the navigation's) with a row reading text, and the row.
    std::pair<QTreeView*, int> RowOnTheRight(const QString& text) {
        for (QTreeView* v : desktop->Window()->findChildren<QTreeView*>()) {
            if (!v->isVisible() || qobject_cast<QTreeWidget*>(v) || Docked(v)) continue;
            if (int r = RowOf(v, text); r >= 0) return {v, r};
        }
        return {nullptr, -1};
    }
    // The user chooses the editor's tabs until one lists a row reading text.
    std::pair<QTreeView*, int> TabListing(const QString& text) {
        if (auto found = RowOnTheRight(text); found.first) return found;
        for (QTabWidget* t : desktop->Window()->findChildren<QTabWidget*>()) {
            if (!t->isVisible() || Docked(t)) continue;
            for (int i = 0; i < t->count(); ++i) {
                if (!t->isTabVisible(i) || !t->isTabEnabled(i)) continue;
                QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
                Settle();
                if (auto found = RowOnTheRight(text); found.first) return found;
            }
        }
        return {nullptr, -1};
    }
    // The user chooses the tab listing the row and clicks it: the take-over's button (1209),
    // null unless it is shown and enabled.
    QPushButton* TakeOverOf(const QString& row) {
        auto [list, r] = TabListing(row);
        EXPECT_NE(list, nullptr) << row.toStdString();
        if (!list) return nullptr;
        ClickRow(list, r);
        QPushButton* b = ShownButton(L"TST_BEFEHL_1209");
        return b && b->isEnabled() ? b : nullptr;
    }
    // The shown button of the window (not the navigation's) reading the text of key.
    QPushButton* ShownButton(const wchar_t* key) {
        for (QPushButton* b : desktop->Window()->findChildren<QPushButton*>())
            if (b->isVisible() && !Docked(b) && b->text().remove('&') == Text(key).remove('&')) return b;
        return nullptr;
    }
    static bool Docked(QWidget* w) {
        for (QWidget* p = w; p; p = p->parentWidget())
            if (qobject_cast<QDockWidget*>(p)) return true;
        return false;
    }
    static QDialog* Dialog(QWidget* w) { return ComponentDialog(w); }
    // What a dialog shows in a field or on a button (not in its lists).
    static bool Shows(QWidget* dlg, const QString& text) {
        for (QLineEdit* e : dlg->findChildren<QLineEdit*>())
            if (e->isVisible() && e->text() == text) return true;
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->isVisible() && b->text() == text) return true;
        return false;
    }
    // In the dialog showing text, the user double-clicks the list row reading text; the dialog
    // it opens runs after this step.
    static T_User::Step OpenRow(const QString& text) {
        return [text](QWidget* w) {
            QDialog* dlg = Dialog(w);
            if (!dlg) return false;
            for (QTreeView* v : dlg->findChildren<QTreeView*>())
                if (int r = v->isVisible() ? RowOf(v, text) : -1; r >= 0) {
                    QTimer::singleShot(0, v, [v, r] { DoubleClickViewRow(v, r); });
                    return true;
                }
            return false;
        };
    }
    // The user presses OK in the dialog that shows text (look reads it before).
    static T_User::Step OkOn(const QString& text, std::function<void(QDialog*)> look = {}) {
        return [text, look](QWidget* w) {
            QDialog* dlg = Dialog(w);
            if (!dlg || !Shows(dlg, text)) return false;
            if (look) look(dlg);
            QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
            return true;
        };
    }
    // In the dialog, the user clicks the button reading text; the dialog it opens runs after
    // this step; on (when given) keeps that dialog.
    static T_User::Step ClickButtonOn(const QString& text, QPointer<QDialog>* on = nullptr) {
        return [text, on](QWidget* w) {
            QDialog* dlg = Dialog(w);
            if (!dlg) return false;
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->isVisible() && b->text() == text) {
                    if (on) *on = dlg;
                    QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
                    return true;
                }
            return false;
        };
    }
    // The user presses OK in that dialog, or cancels it (look reads it before).
    static T_User::Step OkOn(QPointer<QDialog>* on, std::function<void(QDialog*)> look) { return CloseIn(on, true, std::move(look)); }
    static T_User::Step CancelOn(QPointer<QDialog>* on, std::function<void(QDialog*)> look = {}) { return CloseIn(on, false, std::move(look)); }
    // The user answers a message box with its first button of the role given (Yes, or OK).
    static T_User::Step Confirm(bool* asked) {
        return [asked](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) return false;
            *asked = true;
            QAbstractButton* b = box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes) : box->button(QMessageBox::Ok);
            if (b) b->click();
            else QTest::keyClick(box, Qt::Key_Escape);
            return true;
        };
    }
    // The user makes the gesture with the steps answering the dialogs it opens.
    static void Run(std::vector<T_User::Step> steps, const std::function<void()>& gesture) {
        T_User user(std::move(steps));
        gesture();
        Settle();
        EXPECT_TRUE(user.Done()) << "every dialog came and was answered";
    }
    // The user leaves the presets for another page: no question comes, and every table is as it
    // was before.
    void LeaveUnchanged(const std::vector<std::string>& before, int kind = 27) {
        bool asked = false;
        T_User yes({Confirm(&asked)});
        // From a record's detail page the user goes back to the navigation first.
        if (auto* tabs = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100)); tabs && tabs->currentIndex() != 0) {
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
            Settle();
        }
        ClickNode(KindNode(kind, L"AT-FENSTER"));
        Settle();
        EXPECT_FALSE(asked) << "nothing was changed";
        EXPECT_EQ(DumpDiff(before, Tables()), "");
    }
    // The chooser opened on expected alone, the dialog's button kept what it held, and the page
    // left asks nothing and writes nothing.
    void ExpectHeldAndLeave(const QStringList& selected, const QString& expected, bool kept, const std::vector<std::string>& before) {
        EXPECT_EQ(selected, QStringList{expected}) << "the chooser opens on what is held";
        EXPECT_TRUE(kept) << "an untouched OK leaves the button as it was";
        LeaveUnchanged(before);
    }
    // The user double-clicks a row of the shown editor's list (on the tab that lists it).
    void DoubleClickRow(const QString& row) {
        auto [list, r] = TabListing(row);
        ASSERT_NE(list, nullptr) << row.toStdString();
        DoubleClickViewRow(list, r);
    }
    // The user opens the presets and chooses their tabs until the finishes tab shows the button.
    QPushButton* PresetsFinishButton(int id) {
        ClickNode(KindNode(59, L"AT-FENSTER"));
        auto* presets = host.GetMain()->FindSubPac<T_Pac_ALU_Vorbelegung>();
        auto* page = presets ? presets->FindSubPac<T_Pac_ALU_VorbelegungAusf>() : nullptr;
        auto* tabs = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(9300));
        if (!page || !page->GetView() || !tabs) return nullptr;
        auto shown = [&] {
            auto* b = Peer<QPushButton>(page->GetView()->GetWidget(id));
            return b && b->isVisible() ? b : nullptr;
        };
        for (int i = 0; i < tabs->count() && !shown(); ++i) {
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
            Settle();
        }
        return shown();
    }
    // In a chooser (a dialog with a list that does not show opener on a field or button), the
    // user reads the first column of the selected rows and presses OK; with no row selected
    // (nothing to confirm) the user cancels.
    static T_User::Step Untouched(QStringList* selected, const QString& opener = {}) {
        return [selected, opener](QWidget* w) {
            QDialog* dlg = Dialog(w);
            QTreeView* rows = dlg ? dlg->findChild<QTreeView*>() : nullptr;
            if (!rows || !rows->isVisible() || (!opener.isEmpty() && Shows(dlg, opener))) return false;
            for (const QModelIndex& i : rows->selectionModel()->selectedRows(0)) *selected << i.data().toString();
            if (!selected->isEmpty()) QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
            else
                for (QDialogButtonBox* box : dlg->findChildren<QDialogButtonBox*>())
                    for (QAbstractButton* b : box->buttons())
                        if (box->buttonRole(b) == QDialogButtonBox::RejectRole) QTimer::singleShot(0, b, [b] { b->click(); });
            return true;
        };
    }
};

}  // namespace

// A rebate's seal row confirmed as shown keeps its seal profile, one the group knows (the sash
// row's) as well as a code that names none (the frame row's).
TEST_F(DesktopUntouchedOk, ARebatesSealRowKeepsItsSealProfile) {
    Open(27, L"", "FZ-20");
    const struct {
        const char* row;
        const char* shown;
    } cases[] = {{"Anschlag außen", "AD-5"}, {"Flügel außen", "DI-AUSSEN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const std::vector<std::string> before = Tables();
        Run({OkOn(QString::fromUtf8(c.shown))}, [&] { DoubleClickRow(QString::fromUtf8(c.row)); });
        auto [list, r] = RowOnTheRight(QString::fromUtf8(c.row));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(RowOf(list, QString::fromUtf8(c.shown)), r) << "the row still names its seal profile";
        EXPECT_EQ(DumpDiff(before, Tables()), "");
    }
}

// A connector code's entry confirmed through its condition and the code: the entry keeps
// following its profile's length (a metre profile) and keeps its unit flag (a piece profile).
TEST_F(DesktopUntouchedOk, AConnectorEntryKeepsWhatItOnlyShows) {
    const struct {
        const char* condition;
        const char* entry;
    } cases[] = {{"Innen weiß", "VB-ECK"}, {"Außen anthrazit", "VB-T-STOSS"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::vector<std::string> before = Tables();
        const QString condition = QString::fromUtf8(c.condition), entry = QString::fromUtf8(c.entry);
        Run({OpenRow(condition), OpenRow(entry), OkOn(entry), OkOn(condition), OkOn("VK-ECK")}, [&] { Open(32, L"", "VK-ECK"); });
        EXPECT_EQ(DumpDiff(before, Tables()), "");
    }
}

// A connector set whose entries are confirmed one by one, then the set: every entry keeps its
// place, gaps of the stored order included.
TEST_F(DesktopUntouchedOk, AConnectorSetKeepsItsEntriesOrder) {
    const std::vector<std::string> before = Tables();
    Run({OpenRow("VB-ECK"), OkOn("VB-ECK"), OpenRow("ZP-ABDECK"), OkOn("ZP-ABDECK"), OkOn("VS-ECK")}, [&] { Open(33, L"", "VS-ECK"); });
    EXPECT_EQ(DumpDiff(before, Tables()), "");
}

// A Uf combination that holds no seal system shows none ("<no entry>") and, confirmed, stores
// none; its profile rows keep their keys.
TEST_F(DesktopUntouchedOk, AUfCombinationKeepsItsSealSystemAndRows) {
    const std::vector<std::string> before = Tables();
    QStringList empty;
    Run({OkOn("UF-RF-24",
              [&](QDialog* dlg) {
                  for (QComboBox* c : dlg->findChildren<QComboBox*>())
                      if (c->isVisible() && c->currentIndex() < 0) empty << c->placeholderText();
              })},
        [&] { Open(72, L"AT 65", "UF-RF-24"); });
    EXPECT_EQ(empty, QStringList{Text(L"TST_KeinEintrag")}) << "the seal-system box shows no entry";
    EXPECT_EQ(DumpDiff(before, Tables()), "");
}

// A wind-load row of the statics presets confirmed as it is, then the presets left (saved where
// the program asks): the rows and the support distances keep their keys and dates.
TEST_F(DesktopUntouchedOk, TheStaticsPresetsKeepTheirRows) {
    ClickNode(KindNode(59, L"AT-FENSTER"));
    const std::vector<std::string> before = Tables();
    Run({OkOn("B2")}, [&] { DoubleClickRow("B2"); });
    bool asked = false;
    T_User yes({Confirm(&asked)});
    ClickNode(KindNode(27, L"AT-FENSTER"));
    Settle();
    EXPECT_EQ(DumpDiff(before, Tables()), "");
}

// A seal system's frame seal: its corner-connection chooser opens on the code the seal holds,
// and the seal confirmed as shown is stored as it was.
TEST_F(DesktopUntouchedOk, ASealsCornerConnectionChooserOpensOnTheCodeHeld) {
    Open(56, L"", "DS-MUSTER");
    const std::vector<std::string> before = Tables();
    QStringList selected;
    auto look = [&](QWidget* w) {
        QDialog* dlg = Dialog(w);
        QTreeView* rows = dlg ? dlg->findChild<QTreeView*>() : nullptr;
        if (!rows || !rows->isVisible() || Shows(dlg, "AD-5")) return false;
        for (const QModelIndex& i : rows->selectionModel()->selectedRows(0)) selected << i.data().toString();
        QTest::keyClick(rows, Qt::Key_Escape);
        return true;
    };
    Run({ClickButtonOn("AD-5"), look, OkOn("AD-5")}, [&] { DoubleClickRow("AD-5"); });
    EXPECT_EQ(selected, QStringList{"AD-5"});
    EXPECT_EQ(DumpDiff(before, Tables()), "");
}

// The presets' corner-connection buttons: each chooser opens on the code the button holds (one
// of its list, one of no kind it offers, one of no list at all: shown as it is), an untouched OK
// leaves the button as it was, and leaving the presets asks nothing and writes nothing.
TEST_F(DesktopUntouchedOk, ThePresetsCornerChoosersOpenOnTheCodeHeld) {
    const struct {
        int button;
        const char* column;  // set before the presets are shown; null: the demo's code
        const char* code;
    } cases[] = {
        {21, nullptr, nullptr},         // the demo's code, the list's first row
        {23, "FLUEGELECKELU", "GK"},    // a code below the list's first row
        {26, nullptr, nullptr},         // a code of a kind the mullion chooser does not offer
        {7, "BOCKWAAGERECHT", "XX-9"},  // a code of no kind at all
        {72, "GLASLEISTE90", "SD"},     // the glazing-bead chooser
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        T_Error err;
        if (c.column) {
            ASSERT_TRUE(env->WorkSpace().Execute(std::string("UPDATE ALU_VORBELEG_ANSCHL SET ") + c.column + " = '" + c.code + "'", {}, err));
        }
        ClickNode(KindNode(59, L"AT-FENSTER"));
        auto* presets = host.GetMain()->FindSubPac<T_Pac_ALU_Vorbelegung>();
        ASSERT_NE(presets, nullptr);
        auto* page = presets->FindSubPac<T_Pac_ALU_VorbelegungAnschluss>();
        ASSERT_TRUE(page && page->GetView());
        auto* view = dynamic_cast<T_Pac_View_ALU_VorbelegungAnschluss*>(page->GetView());
        ASSERT_NE(view, nullptr);
        auto* button = Peer<QPushButton>(view->GetChooseButton(c.button));
        ASSERT_TRUE(button && button->isVisible());
        const QString held = button->text();
        if (c.code) {
            EXPECT_EQ(held, QString::fromUtf8(c.code));
        }
        ASSERT_FALSE(held.isEmpty());
        const std::vector<std::string> before = Tables();
        QStringList selected;
        Run({Untouched(&selected)}, [&] { QTest::mouseClick(button, Qt::LeftButton); });
        EXPECT_EQ(selected, QStringList{held}) << "the chooser opens on the code held";
        EXPECT_EQ(button->text(), held);
        LeaveUnchanged(before);
    }
}

// A connector code's condition holding two profile entries: one entry changed through its dialog
// is updated in place, keeping its key and its row, and nothing else is written: not the other
// entry, not the condition's attributes, not the other condition.
TEST_F(DesktopUntouchedOk, AChangedNestedRowIsUpdatedInPlace) {
    T_Error err;
    // A second entry of the first condition, after the demo's one.
    ASSERT_TRUE(env->WorkSpace().Execute(
        "INSERT INTO ALU_VERBINDERKZ_PROFIL (ID, BEDINGUNG_ID, REIHENFOLGE, PROFIL_ID, GESETZT, WINKEL_AB, WINKEL_BIS, EINHEIT, ZUORDNUNG, "
        "AKTIV, LAGE, EIGENE_LAENGE, LAENGE, FORMEL, ONLINE) SELECT 990000001, p.BEDINGUNG_ID, 1, z.ID, 1, 0, 180, 0, 2, 1, 0, 0, 0, '', '' "
        "FROM ALU_VERBINDERKZ_PROFIL p, ALU_PROFILEALLG z WHERE p.REIHENFOLGE = 0 AND z.KURZBEZ = 'ZP-ABDECK' AND p.BEDINGUNG_ID = "
        "(SELECT ID FROM ALU_VERBINDERKZ_BEDINGUNG WHERE BEZEICHNUNG = 'Innen weiß')",
        {}, err));
    // Every write of a nested row is noted.
    ASSERT_TRUE(env->WorkSpace().Execute("CREATE TABLE TEST_WRITES (WHAT TEXT, ROW_ID INTEGER)", {}, err));
    for (const char* table : {"ALU_VERBINDERKZ_PROFIL", "ALU_VERBINDERKZ_ATTRIBUT"})
        for (auto [what, row] : {std::pair{"INSERT", "NEW"}, {"UPDATE", "NEW"}, {"DELETE", "OLD"}})
            ASSERT_TRUE(env->WorkSpace().Execute(std::string("CREATE TRIGGER TEST_") + what + "_" + table + " AFTER " + what + " ON " + table +
                                                     " BEGIN INSERT INTO TEST_WRITES VALUES ('" + what + " " + table + "', " + row + ".ID); END",
                                                 {}, err));
    auto writes = [&] {
        std::vector<T_Row> rows;
        EXPECT_TRUE(env->WorkSpace().Query(
            "SELECT w.WHAT, COALESCE(p.BEDINGUNG_ID = (SELECT ID FROM ALU_VERBINDERKZ_BEDINGUNG WHERE BEZEICHNUNG = 'Innen weiß') "
            "AND p.REIHENFOLGE = 0, 0) FROM TEST_WRITES w LEFT JOIN ALU_VERBINDERKZ_PROFIL p ON p.ID = w.ROW_ID ORDER BY w.rowid",
            {}, rows, err));
        std::vector<std::string> out;
        for (const T_Row& r : rows)
            out.push_back(std::get<T_LStringW>(r.at(0)).ToUtf8() + (std::get<int64_t>(r.at(1)) ? " (the entry changed)" : ""));
        return out;
    };
    const std::vector<std::string> before = Tables();
    const int64_t changed = [&] {
        std::vector<T_Row> rows;
        EXPECT_TRUE(env->WorkSpace().Query("SELECT ID FROM ALU_VERBINDERKZ_PROFIL WHERE WINKEL_BIS = 360 AND BEDINGUNG_ID = "
                                           "(SELECT ID FROM ALU_VERBINDERKZ_BEDINGUNG WHERE BEZEICHNUNG = 'Innen weiß')",
                                           {}, rows, err));
        return rows.size() == 1 ? std::get<int64_t>(rows[0].at(0)) : int64_t(0);
    }();
    ASSERT_NE(changed, 0);
    // In the entry's dialog the user sets the angle's upper bound from 360 to 270.
    auto change = [](QWidget* w) {
        QDialog* dlg = Dialog(w);
        if (!dlg || !Shows(dlg, "VB-ECK")) return false;
        for (QLineEdit* e : dlg->findChildren<QLineEdit*>())
            if (e->isVisible() && e->text() == "360") {
                e->setFocus();
                e->selectAll();
                QTest::keyClicks(e, "270");
                QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                return true;
            }
        return false;
    };
    Run({OpenRow("Innen weiß"), OpenRow("VB-ECK"), change, OkOn("Innen weiß"), OkOn("VK-ECK")}, [&] { Open(32, L"", "VK-ECK"); });
    std::vector<std::string> after = Tables();
    std::erase_if(after, [](const std::string& l) { return l.starts_with("TEST_WRITES:"); });
    const std::string diff = DumpDiff(before, after);
    // One row changed, under its key, in one field: the line it was and the line it is.
    ASSERT_EQ(std::count(diff.begin(), diff.end(), '\n'), 2) << diff;
    EXPECT_NE(diff.find("- ALU_VERBINDERKZ_PROFIL:" + std::to_string(changed) + "|"), std::string::npos) << diff;
    EXPECT_NE(diff.find("+ ALU_VERBINDERKZ_PROFIL:" + std::to_string(changed) + "|"), std::string::npos) << diff;
    EXPECT_NE(diff.find("|270|"), std::string::npos) << diff;
    EXPECT_EQ(writes(), std::vector<std::string>{"UPDATE ALU_VERBINDERKZ_PROFIL (the entry changed)"}) << "only the changed row is written";
}

// A coupling row's corner-connection buttons: the chooser opens on the code the row holds (one
// below the list's first row, one of no kind at all), and the row and the system confirmed as
// shown write nothing.
TEST_F(DesktopUntouchedOk, ACouplingRowsCornerChoosersOpenOnTheCodeHeld) {
    T_Error err;
    ASSERT_TRUE(env->WorkSpace().Execute("UPDATE ALU_KOPPTAB_KOPPLUNG SET VERBINDUNG_LU = 'SL2', VERBINDUNG_RO = 'XX-9'", {}, err));
    Open(57, L"", "KS-MUSTER");
    const std::vector<std::string> before = Tables();
    for (const char* code : {"SL2", "XX-9"}) {
        SCOPED_TRACE(code);
        QStringList selected;
        // The coupling table lists the row with its codes.
        Run({ClickButtonOn(code), Untouched(&selected, code), OkOn(code)}, [&] { DoubleClickRow(code); });
        EXPECT_EQ(selected, QStringList{code}) << "the chooser opens on the code held";
    }
    bool asked = false;
    T_User yes({Confirm(&asked)});
    ClickNode(KindNode(27, L"AT-FENSTER"));
    Settle();
    EXPECT_EQ(DumpDiff(before, Tables()), "");
}

// The presets' finishes tab: the finish-table buttons and, in glass-product mode, the muntin
// colour buttons open their chooser on what the button holds (a table or colour of the list, no
// table: the no-entry row, a key or colour the list does not have: no row), an untouched OK leaves
// the button as it was, and leaving the presets asks nothing and writes nothing.
TEST_F(DesktopUntouchedOk, ThePresetsFinishChoosersOpenOnWhatIsHeld) {
    using V = T_Pac_View_ALU_VorbelegungAusf;
    const struct {
        int button;
        const char* set;  // the preset row's column set before the presets are shown; null: the demo's
        bool glassProducts;
        QString expected;  // the row the chooser opens on; "=": the button's number
    } cases[] = {
        {V::ID_DICHTUNG, nullptr, false, "="},                                        // the demo's seal table
        {V::ID_SONDERTEIL, "AUSF_SONDERTEIL_ID = NULL", false, Text(L"TST_KeinEintrag")},  // none held
        {V::ID_DICHTUNG, "AUSF_DICHTUNG_ID = 987654321", false, {}},                   // a key of no table
        {V::ID_SPROSSE5, "SPROSSE_TYP5 = 'SF-TIEFSCHWARZ'", true, "SF-TIEFSCHWARZ"},   // below the first colour
        {V::ID_SPROSSE6, "SPROSSE_TYP6 = 'XX-9'", true, {}},                           // a colour of no list
    };
    T_TSTUserSettings& us = T_TSTUserSettings::GetUserSettings();
    // The mode as the settings file gave it, back after the test however it ends.
    std::unique_ptr<T_TSTUserSettings, std::function<void(T_TSTUserSettings*)>> restore(
        &us, [glass = us.IsGlasprodukt()](T_TSTUserSettings* u) { u->SetGlasprodukt(glass); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        T_Error err;
        if (c.set) {
            ASSERT_TRUE(env->WorkSpace().Execute(std::string("UPDATE ALU_VORBELEG_AUSF SET ") + c.set, {}, err));
        }
        us.SetGlasprodukt(c.glassProducts);
        QPushButton* button = PresetsFinishButton(c.button);
        ASSERT_NE(button, nullptr);
        const QString held = button->text();
        const QString expected = c.expected == "=" ? held.section(" | ", 0, 0) : c.expected;
        const std::vector<std::string> before = Tables();
        QStringList selected;
        Run({Untouched(&selected)}, [&] { QTest::mouseClick(button, Qt::LeftButton); });
        EXPECT_EQ(selected, expected.isEmpty() ? QStringList{} : QStringList{expected}) << "the chooser opens on what is held";
        EXPECT_EQ(button->text(), held);
        LeaveUnchanged(before);
    }
}

// The choose buttons of the finish, coater and processing dialogs open their chooser on what the
// record holds (a row below the list's first; none held: the no-entry row), an untouched OK leaves
// the button as it was, and the dialogs confirmed and the page left ask nothing and write nothing.
TEST_F(DesktopUntouchedOk, RecordDialogChoosersOpenOnWhatIsHeld) {
    // Colours below the colour list's first row.
    ASSERT_NO_FATAL_FAILURE(Execute({"UPDATE ALU_BESCHICHTER_AUSFPAL SET SYSTEMFARBE_BASISKEY = 'SF-TIEFSCHWARZ'",
                                     "UPDATE ALU_AUSFUEHRUNGTAB SET SYSFARBE_INNEN_ID = (SELECT ID FROM ALU_SYSTEMFARBE WHERE KURZBEZ = "
                                     "'SF-TIEFSCHWARZ') WHERE TABELLENART = 1",
                                     "UPDATE ALU_AUSFPALTECH SET SYSTEMFARBE_ID = (SELECT ID FROM ALU_SYSTEMFARBE WHERE KURZBEZ = "
                                     "'SF-TIEFSCHWARZ')"}));
    T_Error err;
    auto first = [&](const char* sql) {
        std::vector<T_Row> rows;
        EXPECT_TRUE(env->WorkSpace().Query(sql, {}, rows, err));
        if (rows.empty()) return QString();
        if (auto* n = std::get_if<int64_t>(&rows[0].at(0))) return QString::number(*n);
        return ToQt(std::get<T_LStringW>(rows[0].at(0)));
    };
    const QString table = first("SELECT AUSFNR FROM ALU_AUSFUEHRUNGTAB WHERE TABELLENART = 1 ORDER BY AUSFNR");
    const QString palette = first("SELECT ATTRIBUT FROM ALU_AUSFPALTECH ORDER BY ATTRIBUT");
    ASSERT_FALSE(table.isEmpty());
    ASSERT_FALSE(palette.isEmpty());
    const QString none = Text(L"TST_KeinEintrag");
    const struct {
        const char* what;
        int kind;
        const wchar_t* owner;  // the coater or manufacturer; null: the demo's manufacturer and group
        QString record;        // the page's row the user double-clicks
        QString nested;        // the record dialog's row the user double-clicks; empty: none
        QString button;        // the choose button, which shows what is held
    } cases[] = {
        {"processing system", 37, nullptr, "BS-ENTW", {}, "FRAESEN"},
        {"macro", 36, nullptr, "M-ENTW", {}, "FRAESEN"},
        {"condition value", 28, nullptr, "OBERFLAECHE", QString::fromUtf8("weiß"), "FARBE-INNEN"},
        {"coater's palette entry", 5, L"MUSTERPULVER", "WEISS-MATT", {}, "SF-TIEFSCHWARZ"},
        {"coater's finish variant", 5, L"MUSTERPULVER", "WEISS-MATT", "PULVER", none},
        {"two-coloured finish table", 22, L"ALUMUSTER", table, {}, "SF-TIEFSCHWARZ"},
        {"finish palette", 13, L"ALUMUSTER", palette, {}, "SF-TIEFSCHWARZ"},
    };
    auto* baum = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    ASSERT_TRUE(baum && baum->GetView());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClickNode(baum->GetView()->FindeKnoten(c.owner ? ALU_ExpListItemData(c.kind, c.owner, {}, {})
                                                       : ALU_ExpListItemData(c.kind, L"ALUMUSTER", L"AT-FENSTER", L"")));
        const std::vector<std::string> before = Tables();
        QStringList selected;
        bool kept = false;
        std::vector<T_User::Step> steps;
        if (!c.nested.isEmpty()) steps.push_back(OpenRow(c.nested));
        QPointer<QDialog> on;
        steps.push_back(ClickButtonOn(c.button, &on));
        steps.push_back(Untouched(&selected, c.button));
        // Back in the dialog the button is on: it still shows what it held.
        steps.push_back(OkOn(&on, [&](QDialog* dlg) { kept = Shows(dlg, c.button); }));
        if (!c.nested.isEmpty()) steps.push_back(OkOn(c.record));
        Run(steps, [&] {
            auto [list, row] = RowOnTheRight(c.record);
            ASSERT_NE(list, nullptr) << c.record.toStdString();
            DoubleClickViewRow(list, row);
        });
        ExpectHeldAndLeave(selected, c.button, kept, before);
    }
}

// A processing filter's macro chooser opens on the macro the filter applies (M-ENTW, the list's
// first row, when the list's own choice is its second), and the filter and the system confirmed as shown write nothing.
TEST_F(DesktopUntouchedOk, AFiltersMacroChooserOpensOnTheMacroHeld) {
    ASSERT_NO_FATAL_FAILURE(Execute({"UPDATE ALU_BEARBEITUNGSMAKRO SET (BEZUG_ID, BEARBKENNUNG_ID) = (SELECT BEZUG_ID, BEARBKENNUNG_ID FROM "
                                     "ALU_BEARBEITUNGSMAKRO WHERE KURZBEZ = 'M-ENTW') WHERE KURZBEZ = 'M-BESCHLAG'"}));
    auto* baum = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    ASSERT_TRUE(baum && baum->GetView());
    ClickNode(baum->GetView()->FindeKnoten(ALU_ExpListItemData(37, L"ALUMUSTER", L"AT-FENSTER", L"")));
    const std::vector<std::string> before = Tables();
    QStringList selected;
    bool kept = false;
    QPointer<QDialog> on;
    Run({OpenRow("Schlitz ab 60 mm"), ClickButtonOn("M-ENTW", &on), Untouched(&selected, "M-ENTW"),
         OkOn(&on, [&](QDialog* dlg) { kept = Shows(dlg, "M-ENTW"); }), OkOn("BS-ENTW")},
        [&] {
            auto [list, row] = RowOnTheRight("BS-ENTW");
            ASSERT_NE(list, nullptr);
            DoubleClickViewRow(list, row);
        });
    ExpectHeldAndLeave(selected, "M-ENTW", kept, before);
}

// A coater's finish variant and its price pair holding groups the lists do not offer (another
// tool wrote them): the boxes select nothing, and the dialogs confirmed untouched keep the groups.
TEST_F(DesktopUntouchedOk, GroupsNotOfferedStayAsStoredThroughTheCoatersDialogs) {
    ASSERT_NO_FATAL_FAILURE(Execute({"UPDATE ALU_BESCHICHTER_AUSFVARIANTE SET PREISGRUPPE_ID = 987654321",
                                     "UPDATE ALU_BESCHICHTER_AUSFPAAR SET PREISGRUPPE_ID = 987654321, RABATTGRUPPE_ID = 987654322"}));
    auto* baum = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    ASSERT_TRUE(baum && baum->GetView());
    ClickNode(baum->GetView()->FindeKnoten(ALU_ExpListItemData(5, L"MUSTERPULVER", {}, {})));
    const std::vector<std::string> before = Tables();
    // The shown group boxes of a dialog (not the operators, not the print text's language) and the
    // entry each has selected.
    auto selected = [](QDialog* dlg) {
        std::vector<int> rows;
        for (QComboBox* c : dlg->findChildren<QComboBox*>())
            if (c->isVisible() && c->findText(Text(L"IE_QUERY_COMP_OPS_EQUAL")) < 0 && c->findText(Text(L"TST_SPRACHE_DE")) < 0)
                rows.push_back(c->currentIndex());
        return rows;
    };
    QPointer<QDialog> variante;
    std::vector<int> imVariante, imPaar;
    Run({OpenRow("PULVER"),
         [&](QWidget* w) {
             QDialog* dlg = Dialog(w);
             if (!dlg || !Shows(dlg, "PULVER")) return false;
             variante = dlg;
             imVariante = selected(dlg);
             for (QTreeView* v : dlg->findChildren<QTreeView*>())
                 if (v->isVisible() && v->model()->rowCount() > 0) {
                     QTimer::singleShot(0, v, [v] { DoubleClickViewRow(v, 0); });
                     return true;
                 }
             return false;
         },
         [&](QWidget* w) {
             QDialog* dlg = Dialog(w);
             if (!dlg || dlg == variante || Shows(dlg, "WEISS-MATT")) return false;
             imPaar = selected(dlg);
             QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
             return true;
         },
         OkOn(&variante, [](QDialog*) {}), OkOn("WEISS-MATT")},
        [&] {
            auto [list, row] = RowOnTheRight("WEISS-MATT");
            ASSERT_NE(list, nullptr);
            DoubleClickViewRow(list, row);
        });
    EXPECT_EQ(imVariante, std::vector<int>{-1}) << "the variant's price group box selects nothing";
    EXPECT_EQ(imPaar, (std::vector<int>{-1, -1})) << "the pair's boxes select nothing";
    LeaveUnchanged(before);
}

// A main profile's finish-group row: its glazing-table chooser opens on the table the row holds
// (below the list's first), and the row confirmed as shown and the profile left write nothing.
TEST_F(DesktopUntouchedOk, AProfileFinishGroupRowsGlazingChooserOpensOnTheTableHeld) {
    ASSERT_NO_FATAL_FAILURE(Execute({"UPDATE ALU_VGLASTABALLG SET TYP = 1",
                                     "INSERT INTO ALU_VGLASTABALLG (ID, PROFILGRUPPE_ID, KURZBEZ, BEZEICHNUNG, TYP, AKTIV) SELECT 990000002, "
                                     "PROFILGRUPPE_ID, 'VT-10', 'Verglasung 10 mm', 1, 1 FROM ALU_VGLASTABALLG WHERE KURZBEZ = 'VT-65'",
                                     "UPDATE ALU_PROFAUSFGRUPPENTAB SET VGLASTAB_ID = (SELECT ID FROM ALU_VGLASTABALLG WHERE KURZBEZ = 'VT-65')"}));
    OpenMainProfile(L"AT65-100");
    const std::vector<std::string> before = Tables();
    QStringList selected;
    bool kept = false;
    QPointer<QDialog> on;
    Run({ClickButtonOn("VT-65", &on), Untouched(&selected, "VT-65"), OkOn(&on, [&](QDialog* dlg) { kept = Shows(dlg, "VT-65"); })},
        [&] { DoubleClickRow("STANDARD"); });
    ExpectHeldAndLeave(selected, "VT-65", kept, before);
}

// A profile's finish redirection to a table: the target chooser opens on the table targeted (below
// the list's first), and the redirection confirmed as shown and the profile left write nothing.
TEST_F(DesktopUntouchedOk, ARedirectionsTargetChooserOpensOnTheTableHeld) {
    ASSERT_NO_FATAL_FAILURE(Execute({"UPDATE ALU_PROFAUSFUMLEITUNG SET ART = 1, ZIELAUSF_ID = (SELECT ID FROM ALU_AUSFUEHRUNGTAB WHERE "
                                     "TABELLENART = 1 AND AUSFNR = 1002)"}));
    OpenMainProfile(L"AT65-250");
    // The user chooses the tab of the finish groups and its redirections button.
    ASSERT_NE(TabListing("STANDARD").first, nullptr);
    QPushButton* redirections = ShownButton(L"TST_BEFEHL_1953");
    ASSERT_TRUE(redirections && redirections->isEnabled());
    const std::vector<std::string> before = Tables();
    // In the list of redirections the user double-clicks the one row.
    auto openRow = [](QWidget* w) {
        QDialog* dlg = Dialog(w);
        QTreeView* list = dlg ? dlg->findChild<QTreeView*>() : nullptr;
        if (!list || !list->isVisible() || list->model()->rowCount() != 1) return false;
        QTimer::singleShot(0, list, [list] { DoubleClickViewRow(list, 0); });
        return true;
    };
    auto close = [](QWidget* w) {
        QDialog* dlg = Dialog(w);
        if (!dlg) return false;
        QTest::keyClick(dlg, Qt::Key_Escape);
        return true;
    };
    QStringList selected;
    bool kept = false;
    QPointer<QDialog> on;
    const QString target = QString::fromUtf8("1002 Anthrazit");
    Run({openRow, ClickButtonOn(target, &on), Untouched(&selected, target), OkOn(&on, [&](QDialog* dlg) { kept = Shows(dlg, target); }),
         close},
        [&] { QTest::mouseClick(redirections, Qt::LeftButton); });
    ExpectHeldAndLeave(selected, "1002", kept, before);
}

// The take-over of finish-group rows: its group chooser opens again on the group the user chose
// (not the list's first), an untouched OK keeps it, and the take-over cancelled writes nothing.
TEST_F(DesktopUntouchedOk, TheFinishGroupTakeOverReopensOnTheGroupChosen) {
    ASSERT_NO_FATAL_FAILURE(AddSecondFinishGroup());
    OpenMainProfile(L"AT65-100");
    QPushButton* takeOver = TakeOverOf("STANDARD");
    ASSERT_NE(takeOver, nullptr);
    const std::vector<std::string> before = Tables();
    QPointer<QDialog> on;
    // The user chooses ZWEIFARBIG in the chooser.
    auto choose = [&](QWidget* w) {
        QDialog* dlg = Dialog(w);
        QTreeView* rows = dlg && dlg != on ? dlg->findChild<QTreeView*>() : nullptr;
        if (!rows || !rows->isVisible()) return false;
        const int r = RowOf(rows, "ZWEIFARBIG");
        EXPECT_GE(r, 0);
        if (r >= 0) ClickRow(rows, r);
        QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
        return true;
    };
    QStringList selected;
    bool kept = false;
    auto cancel = CancelOn(&on, [&](QDialog* dlg) { kept = Shows(dlg, "ZWEIFARBIG"); });
    // The group button shows no group yet.
    Run({ClickButtonOn(Text(L"TST_KeinEintrag"), &on), choose, ClickButtonOn("ZWEIFARBIG"), Untouched(&selected, "ZWEIFARBIG"), cancel},
        [&] { QTest::mouseClick(takeOver, Qt::LeftButton); });
    ExpectHeldAndLeave(selected, "ZWEIFARBIG", kept, before);
}

// The take-over of finish-group rows and of price-group rows opened for the first time: the
// group chooser selects no row (the lists have no no-entry row here), so an OK there tells the
// user to choose one and stays; the group then chosen is what the take-over shows, and the
// take-over cancelled writes nothing.
TEST_F(DesktopUntouchedOk, TheGroupTakeOversFirstOpenOnNoGroup) {
    ASSERT_NO_FATAL_FAILURE(AddSecondFinishGroup());
    const struct {
        const char* what;
        QString row;     // the tab's row the user takes over
        QString choice;  // the group the user then chooses
    } cases[] = {{"finish groups", "STANDARD", "ZWEIFARBIG"}, {"price groups", "PG-2F-A", "PG-2F-B"}};
    OpenMainProfile(L"AT65-100");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QPushButton* takeOver = TakeOverOf(c.row);
        ASSERT_NE(takeOver, nullptr);
        const std::vector<std::string> before = Tables();
        QPointer<QDialog> on;
        T_FirstChoice first;
        bool kept = false;
        std::vector<T_User::Step> steps{// In the take-over the user presses its group button.
                                        [&](QWidget* w) {
                                            QDialog* dlg = Dialog(w);
                                            if (!dlg) return false;
                                            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                                                if (b->isVisible() && !qobject_cast<QDialogButtonBox*>(b->parentWidget())) {
                                                    on = dlg;
                                                    QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
                                                    return true;
                                                }
                                            return false;
                                        }};
        // The chooser's first opening: OK without choosing, then the user chooses a group.
        for (T_User::Step& s : first.Steps(&on, [&](QTreeView* groups) { return RowOf(groups, c.choice); })) steps.push_back(std::move(s));
        steps.push_back(CancelOn(&on, [&](QDialog* dlg) { kept = Shows(dlg, c.choice); }));
        Run(std::move(steps), [&] { QTest::mouseClick(takeOver, Qt::LeftButton); });
        CloseModals();
        first.Expect();
        EXPECT_TRUE(kept) << "the group chosen is the take-over's";
        EXPECT_EQ(DumpDiff(before, Tables()), "");
    }
}

// The finish-group change of a main profile, from the profile list's context menu: its glazing
// chooser opens on the table given (none yet: the no-entry row), an untouched OK leaves none
// given, and the change cancelled writes nothing.
TEST_F(DesktopUntouchedOk, TheFinishGroupChangesGlazingChooserOpensOnTheTableGiven) {
    ASSERT_NO_FATAL_FAILURE(Execute({"UPDATE ALU_VGLASTABALLG SET TYP = 1"}));
    ClickNode(KindNode(43, L"AT-FENSTER"));
    // Plain names: the menu's lambda below takes them (no structured binding for clang).
    const auto found = RowOnTheRight("AT65-100");
    QTreeView* const list = found.first;
    const int row = found.second;
    ASSERT_NE(list, nullptr);
    ClickRow(list, row);
    const std::vector<std::string> before = Tables();
    const QString none = Text(L"TST_KeinEintrag");
    auto command = [](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu) return false;
        for (QAction* a : menu->actions())
            if (a->data().toInt() == 1240) {
                menu->setActiveAction(a);
                QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu, Qt::Key_Return); });
                return true;
            }
        ADD_FAILURE() << "no finish-group change in the menu";
        menu->close();
        return true;
    };
    // The glazing table's button: the one beside its box.
    QPointer<QDialog> on;
    QPointer<QPushButton> glazing;
    auto click = [&](QWidget* w) {
        QDialog* dlg = Dialog(w);
        if (!dlg) return false;
        on = dlg;
        for (QCheckBox* l : dlg->findChildren<QCheckBox*>()) {
            if (!l->isVisible() || l->text().remove('&') != Text(L"TST_VERGLASUNGSTABELLE").remove('&')) continue;
            const int y = l->mapTo(dlg, QPoint(0, l->height() / 2)).y();
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->isVisible() && b->text() == none && std::abs(b->mapTo(dlg, QPoint(0, b->height() / 2)).y() - y) < b->height()) glazing = b;
        }
        EXPECT_FALSE(glazing.isNull()) << "the dialog offers the glazing table";
        if (glazing) QTimer::singleShot(0, glazing, [b = glazing] { QTest::mouseClick(b, Qt::LeftButton); });
        else QTest::keyClick(dlg, Qt::Key_Escape);
        return true;
    };
    QStringList selected;
    bool kept = false;
    auto cancel = CancelOn(&on, [&](QDialog*) { kept = glazing && glazing->text() == none; });
    Run({command, click, Untouched(&selected, none), cancel}, [&] {
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &e);
    });
    ExpectHeldAndLeave(selected, none, kept, before);
}

// In the processing system's code chooser the user takes another row: the system stores it. An OK
// with no row selected tells what is expected and keeps the chooser open.
TEST_F(DesktopUntouchedOk, AProcessingCodeChosenIsStoredAndAnOkWithoutRowIsTold) {
    auto stored = [&] {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(env->WorkSpace().Query("SELECT k.KURZBEZ FROM ALU_BEARBEITUNGSSYSTEM s JOIN ALU_SYSTEMVORPALOB k ON k.ID = "
                                           "s.BEARBKENNUNG_ID WHERE s.KURZBEZ = 'BS-ENTW'",
                                           {}, rows, err));
        return rows.size() == 1 ? ToQt(std::get<T_LStringW>(rows[0].at(0))) : QString();
    };
    ClickNode(KindNode(37, L"AT-FENSTER"));
    ASSERT_EQ(stored(), "FRAESEN");
    auto open = [&] {
        auto [list, row] = RowOnTheRight("BS-ENTW");
        ASSERT_NE(list, nullptr);
        DoubleClickViewRow(list, row);
    };
    // The chooser: the user clears the selection (a control click on the row held) and presses OK.
    QTreeView* rows = nullptr;
    auto unselect = [&](QWidget* w) {
        QDialog* dlg = Dialog(w);
        rows = dlg ? dlg->findChild<QTreeView*>() : nullptr;
        if (!rows || !rows->isVisible() || Shows(dlg, "FRAESEN")) return false;
        const QModelIndex held = rows->selectionModel()->selectedRows(0).value(0);
        EXPECT_TRUE(held.isValid());
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::ControlModifier, rows->visualRect(held).center());
        EXPECT_TRUE(rows->selectionModel()->selectedRows(0).isEmpty());
        QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
        return true;
    };
    QString told;
    // The chooser still open after the note: the user cancels it, then the system's dialog.
    auto cancel = [&](QWidget* w) {
        QDialog* dlg = Dialog(w);
        if (!dlg || !rows || !dlg->isAncestorOf(rows)) return false;
        QTest::keyClick(dlg, Qt::Key_Escape);
        return true;
    };
    QPointer<QDialog> on;
    const std::vector<std::string> before = Tables();
    // The note the OK brings, answered; a chooser still open without one for a while is none.
    int waited = 0;
    auto note = [&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            told = box->text();
            box->button(QMessageBox::Ok)->click();
            return true;
        }
        return ++waited > 20;
    };
    Run({ClickButtonOn("FRAESEN", &on), unselect, note, cancel, CancelOn(&on)}, open);
    EXPECT_EQ(told, Text(L"TST_MSG_EINTRAG_WAEHLEN"));
    EXPECT_EQ(DumpDiff(before, Tables()), "");

    // The user chooses BOHREN and confirms both dialogs.
    auto choose = [](QWidget* w) {
        QDialog* dlg = Dialog(w);
        QTreeView* list = dlg ? dlg->findChild<QTreeView*>() : nullptr;
        if (!list || !list->isVisible() || Shows(dlg, "FRAESEN")) return false;
        const int r = RowOf(list, "BOHREN");
        EXPECT_GE(r, 0);
        if (r >= 0) ClickRow(list, r);
        QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
        return true;
    };
    Run({ClickButtonOn("FRAESEN", &on), choose, OkOn(&on, [](QDialog* dlg) { EXPECT_TRUE(Shows(dlg, "BOHREN")); })}, open);
    EXPECT_EQ(stored(), "BOHREN");
}

// The choosers of a rebate's seal rows, of a reference-table entry's finish tables, of a glazing
// row's profiles and of the presets' roller-shutter strip open on what is held (a listed value on its row, none on the
// no-entry row, a value the list lacks on no row); an untouched OK leaves
// the button as it was, and leaving asks nothing and writes nothing.
TEST_F(DesktopUntouchedOk, TheSealReferenceGlazingAndStripChoosersOpenOnWhatIsHeld) {
    T_Error err;
    // The presets' strips come from the catalogue's maker STANDARD: the one held below the first.
    ASSERT_TRUE(env->WorkSpace().Execute("INSERT INTO ALU_ROLLLADENHERSTELLER (ID, NAME) VALUES (990000101, 'STANDARD')", {}, err));
    ASSERT_TRUE(env->WorkSpace().Execute("INSERT INTO ALU_ROLLLADENAUSFUEHRUNG (ID, HERSTELLER_ID, ART, CODE, BEZEICHNUNG) VALUES "
                                         "(990000102, 990000101, 'R', '0000', 'Leiste weiß'), "
                                         "(990000103, 990000101, 'R', '0001', 'Rollladenleiste Standard'), "
                                         "(990000104, 990000101, 'R', '0002', 'Leiste grau')",
                                         {}, err));
    // A second glazing bead, listed before the one the glazing row holds.
    ASSERT_TRUE(env->WorkSpace().Execute("INSERT INTO ALU_PROFILEALLG (ID, PROFILGRUPPE_ID, KURZBEZ, BEZEICHNUNG, PROFILART, AKTIV) "
                                         "SELECT 990000105, PROFILGRUPPE_ID, 'GL-20', 'Glasleiste 20 mm', PROFILART, AKTIV "
                                         "FROM ALU_PROFILEALLG WHERE KURZBEZ = 'GL-24'",
                                         {}, err));
    // Reaching a chooser: run gets the steps up to it, those after it and the gesture.
    // (the chooser is the dialog that does not show opener: the row dialog's value).
    using Run3 = std::function<void(std::vector<T_User::Step>, std::vector<T_User::Step>, const std::function<void()>&, const QString& opener)>;
    using Reach = std::function<void(const Run3&)>;
    auto rebate = [this](const char* row, const char* held) -> Reach {
        return [this, row, held](const Run3& run) {
            Open(27, L"", "FZ-20");
            const QString shown = QString::fromUtf8(held);
            run({ClickButtonOn(shown)}, {OkOn(shown)}, [this, row] { DoubleClickRow(QString::fromUtf8(row)); }, shown);
        };
    };
    auto reference = [this](int button) -> Reach {
        return [this, button](const Run3& run) {
            ClickNode(Node(TGetResource().GetText(L"TST_Verweistabelle_2-farbige_Ausfuehrungen")));
            auto [list, r] = RowOnTheRight("1001");
            ASSERT_NE(list, nullptr) << [this] {
                std::string shown;
                for (QTreeView* v : desktop->Window()->findChildren<QTreeView*>())
                    if (v->isVisible() && v->model() && v->model()->rowCount() > 0)
                        shown += v->model()->index(0, 0).data().toString().toStdString() + "|";
                return shown;
            }();
            DoubleClickViewRow(list, r);
            auto* entry = host.GetMain()->FindSubPac<T_Pac_ALU_SerVerweisTabelleBearbeitenNewRolll>();
            ASSERT_TRUE(entry && entry->GetView());
            auto* b = Peer<QPushButton>(entry->GetView()->GetWidget(button));
            ASSERT_TRUE(b && b->isVisible());
            run({}, {}, [b] { QTest::mouseClick(b, Qt::LeftButton); }, {});
        };
    };
    // The glazing table VT-65 opened from its list, its variant TROCKEN's rows, the row dialog of
    // the first row and there the button showing the profile.
    auto glazingRows = [this]() -> QTreeView* {
        ClickNode(KindNode(40, L"AT-FENSTER"));
        auto [list, r] = RowOnTheRight("VT-65");
        if (!list) return nullptr;
        DoubleClickViewRow(list, r);
        auto* tree = host.GetMain()->FindSubPac<T_Pac_ALU_VerglTabTree>();
        T_TreeView* tv = tree && tree->GetView() ? tree->GetView()->GetAktiveTreeView() : nullptr;
        T_TreeItem* variant = tv ? tv->FindFirst([](const T_TreeItem& i) { return i.GetText() == T_LStringW(L"TROCKEN"); }) : nullptr;
        if (!variant) return nullptr;
        ClickTreeItem(tv, variant);
        auto* page = host.GetMain()->FindSubPac<T_Pac_ALU_VerglTab>();
        auto* rows = page && page->GetView() ? Peer<QTreeView>(page->GetView()->GetListe()) : nullptr;
        return rows && rows->isVisible() && rows->model()->rowCount() > 0 ? rows : nullptr;
    };
    // The bulk change of the first row's data: its first choose button (holding none), and the
    // dialog cancelled after the chooser with that button still empty.
    const Reach bulkChange = [glazingRows](const Run3& run) {
        QTreeView* rows = glazingRows();
        ASSERT_NE(rows, nullptr);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(rows->model()->index(0, 0)).center());
        Settle();
        // A choose button shows the no-entry text for none.
        auto emptyButton = [](QDialog* dlg) -> QPushButton* {
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->isVisible() && b->isEnabled() && b->text() == Text(L"TST_KeinEintrag")) return b;
            return nullptr;
        };
        // The user ticks the first field to change and clicks its choose button.
        auto choose = [emptyButton](QWidget* w) {
            QDialog* dlg = Dialog(w);
            QCheckBox* box = dlg ? dlg->findChild<QCheckBox*>() : nullptr;
            QPushButton* b = dlg ? emptyButton(dlg) : nullptr;
            if (!box || !b || !box->isVisible() || dlg->findChild<QTreeView*>()) return false;
            if (!box->isChecked()) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
            QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
            return true;
        };
        auto cancel = [emptyButton](QWidget* w) {
            QDialog* dlg = Dialog(w);
            if (!dlg || dlg->findChild<QTreeView*>()) return false;
            EXPECT_NE(emptyButton(dlg), nullptr) << "the button still holds none";
            QTimer::singleShot(0, dlg, [dlg] { dlg->reject(); });
            return true;
        };
        // The user chooses the command from the row's context menu.
        auto command = [](QWidget* w) {
            auto* menu = qobject_cast<QMenu*>(w);
            if (!menu) return false;
            for (QAction* a : menu->actions())
                if (a->data().toInt() == 1246 && a->isEnabled())
                    QTimer::singleShot(0, menu, [menu, a] {
                        menu->setActiveAction(a);
                        QTest::keyClick(menu, Qt::Key_Return);
                    });
            return true;
        };
        const QRect first = rows->visualRect(rows->model()->index(0, 0));
        run({command, choose}, {cancel}, [rows, first] {
            QContextMenuEvent e(QContextMenuEvent::Mouse, first.center(), rows->viewport()->mapToGlobal(first.center()));
            QApplication::sendEvent(rows->viewport(), &e);
        }, {});
    };
    auto glazingRow = [this](const char* held) -> Reach {
        return [this, held](const Run3& run) {
            ClickNode(KindNode(40, L"AT-FENSTER"));
            auto [list, r] = RowOnTheRight("VT-65");
            ASSERT_NE(list, nullptr);
            DoubleClickViewRow(list, r);
            auto* tree = host.GetMain()->FindSubPac<T_Pac_ALU_VerglTabTree>();
            ASSERT_TRUE(tree && tree->GetView());
            T_TreeView* tv = tree->GetView()->GetAktiveTreeView();
            T_TreeItem* variant = tv ? tv->FindFirst([](const T_TreeItem& i) { return i.GetText() == T_LStringW(L"TROCKEN"); }) : nullptr;
            ClickTreeItem(tv, variant);
            auto* page = host.GetMain()->FindSubPac<T_Pac_ALU_VerglTab>();
            auto* rows = page && page->GetView() ? Peer<QTreeView>(page->GetView()->GetListe()) : nullptr;
            ASSERT_TRUE(rows && rows->isVisible() && rows->model()->rowCount() > 0);
            const QString shown = QString::fromUtf8(held);
            run({ClickButtonOn(shown)}, {OkOn(shown)}, [rows] { DoubleClickViewRow(rows, 0); }, shown);
        };
    };
    const Reach strip = [this](const Run3& run) {
        QPushButton* b = PresetsFinishButton(T_Pac_View_ALU_VorbelegungAusf::ID_ROLLADENLEISTE);
        ASSERT_NE(b, nullptr);
        run({}, {}, [b] { QTest::mouseClick(b, Qt::LeftButton); }, {});
    };
    const struct {
        const char* what;
        const char* set;  // run before
        Reach reach;
        QStringList expected;  // the rows selected when the chooser opens
        int leave;             // the kind of the node the user leaves for (from the rebates: the presets)
    } cases[] = {
        {"a seal profile of the group", nullptr, rebate("Flügel außen", "DI-AUSSEN"), {"DI-AUSSEN"}, 59},
        {"a seal code of no profile", nullptr, rebate("Anschlag außen", "AD-5"), {}, 59},
        {"a finish table held", nullptr, reference(20), {"2001"}, 27},
        {"no finish table held", nullptr, reference(22), {Text(L"TST_KeinEintrag")}, 27},
        {"a glazing row's bead", nullptr, glazingRow("GL-24"), {"GL-24"}, 27},
        {"a glazing row's seal", nullptr, glazingRow("DI-AUSSEN"), {"DI-AUSSEN"}, 27},
        {"a bulk change's bead, none held", nullptr, bulkChange, {Text(L"TST_KeinEintrag")}, 27},
        {"the strip held", nullptr, strip, {"0001"}, 27},
        {"a strip the catalogue lacks", "UPDATE ALU_VORBELEG_AUSF SET ROLLADENLEISTE = '0042'", strip, {}, 27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.set) {
            ASSERT_TRUE(env->WorkSpace().Execute(c.set, {}, err));
        }
        c.reach([&](std::vector<T_User::Step> steps, std::vector<T_User::Step> after, const std::function<void()>& gesture,
                           const QString& opener) {
            const std::vector<std::string> before = Tables();
            QStringList selected;
            steps.push_back(Untouched(&selected, opener));
            steps.insert(steps.end(), after.begin(), after.end());
            Run(std::move(steps), gesture);
            EXPECT_EQ(selected, c.expected) << "the chooser opens on what is held";
            LeaveUnchanged(before, c.leave);
        });
    }
}

// A rebate's seal row given another seal profile through its chooser stores it: the frame row
// that names no profile (AD-5) gets the group's seal profile, and nothing else is written.
TEST_F(DesktopUntouchedOk, ARebatesSealRowStoresTheProfileChosen) {
    Open(27, L"", "FZ-20");
    const std::vector<std::string> before = Tables();
    bool found = false;
    auto choose = [&](QWidget* w) {
        QDialog* dlg = Dialog(w);
        QTreeView* rows = dlg ? dlg->findChild<QTreeView*>() : nullptr;
        if (!rows || !rows->isVisible() || Shows(dlg, "AD-5")) return false;
        // The user clicks the row of DI-AUSSEN and presses OK.
        for (int r = 0; r < rows->model()->rowCount() && !found; ++r) {
            const QModelIndex i = rows->model()->index(r, 0);
            if (i.data().toString() != "DI-AUSSEN") continue;
            found = true;
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(i).center());
        }
        QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
        return true;
    };
    Run({ClickButtonOn("AD-5"), choose, OkOn("DI-AUSSEN")}, [&] { DoubleClickRow("Anschlag außen"); });
    EXPECT_TRUE(found) << "the chooser lists DI-AUSSEN";
    const std::string diff = DumpDiff(before, Tables());
    EXPECT_EQ(std::count(diff.begin(), diff.end(), '\n'), 2) << diff;
    EXPECT_NE(diff.find("- ALU_FALZKZBLDFALZDICHT:"), std::string::npos) << diff;
    EXPECT_NE(diff.find("+ ALU_FALZKZBLDFALZDICHT:"), std::string::npos) << diff;
    EXPECT_NE(diff.find("|'DI-AUSSEN'|"), std::string::npos) << diff;
}
