#include "host/tests/DesktopTestSupport.h"
#include "host/tests/GlazingPages.h"
#include "host/tests/LoeschDump.h"
#include "platform/core/ProfApplication.h"
#include "platform/data/SqliteWorkSpace.h"
#include <sqlite3.h>
#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QTreeView>

// The bulk change of a glazing table's rows, as the user runs it from the rows page of a
// variant: ticked fields are written into every chosen row, a ticked field without a value is
// cleared there, under a progress dialog whose Cancel leaves every row as it was.

namespace {

using ALU_LoeschDump::One;
using ALU_LoeschDump::Sql;

QString Q(const wchar_t* key) { return ToQt(TGetResource().GetText(key)); }

// The seven fields: the tick box, the column and the choose button (0: the identifier's box).
struct T_Feld {
    int haken;
    const char* spalte;
    int knopf;
};
const T_Feld kFelder[] = {{1, "GLASLEISTE_INN_ID", 2},  {3, "DICHTUNG_INN_ID", 4},   {5, "GLASLEISTE_AUS_ID", 6},
                          {7, "DICHTUNG_AUS_ID", 8},    {9, "GLASFALZLEISTE_ID", 10}, {14, "GLASFALZDAEMMUNG_ID", 13},
                          {11, "VERGLASUNGSKENNUNG_ID", 0}};

class DesktopGlazingBulk : public DesktopInGerman {
protected:
    // The rows of the table VT-65 by variant and thickness, each field by its key ("-": none).
    std::string Zeilen() {
        std::string cols;
        for (const T_Feld& f : kFelder) cols += std::string(cols.empty() ? "" : " || '|' || ") + "CASE WHEN IFNULL(z." + f.spalte + ", 0) = 0 THEN '-' ELSE z." + f.spalte + " END";
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(env->WorkSpace().Query("SELECT v.KURZBEZ || ' ' || z.GLASDICKE || ': ' || " + cols +
                                               " FROM ALU_VGLASTAB z JOIN ALU_VGLASVARALLG v ON v.ID = z.VGLASVAR_ID"
                                               " JOIN ALU_VGLASTABALLG t ON t.ID = z.VGLASTAB_ID WHERE t.KURZBEZ = 'VT-65'"
                                               " ORDER BY v.KURZBEZ, z.GLASDICKE",
                                           {}, rows, err));
        std::string out;
        for (const T_Row& r : rows) out += ALU_LoeschDump::Text(r[0]) + "\n";
        return out;
    }
    // The rows page of the variant TROCKEN of VT-65, opened from the list by a double click.
    QTreeView* ZeilenSeite() {
        ClickNode(KindNode(40, L"AT-FENSTER"));
        auto* pac = host.GetMain()->FindSubPac<T_Pac_ALU_ListeVglastabelle>();
        T_ListView* list = pac && pac->GetView() ? pac->GetView()->GetListe() : nullptr;
        if (!list || list->FindRowByText(0, L"VT-65") < 0) return nullptr;
        DoubleClickViewRow(Peer<QTreeView>(list), list->FindRowByText(0, L"VT-65"));
        T_Pac_View_ALU_VerglTabTree* tree = GlazingTreeOf(host.GetMain());
        T_TreeView* tv = tree ? tree->GetAktiveTreeView() : nullptr;
        T_TreeItem* variant = tv ? tv->FindFirst([](const T_TreeItem& i) { return i.GetText() == T_LStringW(L"TROCKEN"); }) : nullptr;
        if (!variant) return nullptr;
        ClickTreeItem(tv, variant);
        T_Pac_View_ALU_VerglTab* page = GlazingRowsOf(host.GetMain());
        return page ? Peer<QTreeView>(page->GetListe()) : nullptr;
    }
    // The dialog's widget of the panel id.
    template <class W> W* Im(QWidget* dlg, int id) {
        for (W* w : dlg->findChildren<W*>())
            if (T_Widget* m = desktop->Renderer().ModelOf(w); m && m->GetId() == id) return w;
        return nullptr;
    }
    // The user selects every row of the page and takes the bulk change from its context menu.
    void AendernAufAllen(QTreeView* rows) {
        const int last = rows->model()->rowCount() - 1;
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(rows->model()->index(0, 0)).center());
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::ShiftModifier, rows->visualRect(rows->model()->index(last, 0)).center());
        Settle();
        const QPoint at = rows->visualRect(rows->model()->index(0, 0)).center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, rows->viewport()->mapToGlobal(at));
        QApplication::sendEvent(rows->viewport(), &e);
    }
    // The user ticks the boxes; each choose button then still shows no entry.
    T_User::Step Ankreuzen(std::vector<int> haken, QPointer<QDialog>* dlg) {
        return [this, haken, dlg](QWidget* w) {
            auto* d = ComponentDialog(w);
            if (!d || d->windowTitle() != Q(L"TST_VERGLTABELLEN_DATEN_AENDERN")) return false;
            *dlg = d;
            for (int id : haken) {
                QCheckBox* box = Im<QCheckBox>(d, id);
                EXPECT_NE(box, nullptr) << "tick box " << id;
                if (box && !box->isChecked()) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
                EXPECT_TRUE(box && box->isChecked()) << "tick box " << id;
            }
            for (const T_Feld& f : kFelder)
                if (QPushButton* b = f.knopf ? Im<QPushButton>(d, f.knopf) : nullptr) {
                    EXPECT_EQ(b->text(), Q(L"TST_KeinEintrag")) << "button " << f.knopf;
                }
            QComboBox* kennung = Im<QComboBox>(d, 12);
            EXPECT_TRUE(kennung && kennung->currentText() == Q(L"TST_KeinEintrag"));
            return true;
        };
    }
    // The user clicks a choose button of the dialog.
    T_User::Step Waehlen(QPointer<QDialog>* dlg, int knopf) {
        return [this, dlg, knopf](QWidget* w) {
            if (w != *dlg) return false;
            QPushButton* b = Im<QPushButton>(w, knopf);
            EXPECT_NE(b, nullptr);
            if (b) QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
            return true;
        };
    }
    // In the chooser the user clicks the row of the short name and confirms.
    static T_User::Step Nimm(const QString& kurz, QPointer<QDialog>* dlg) {
        return [kurz, dlg](QWidget* w) {
            auto* chooser = ComponentDialog(w);
            if (!chooser || chooser == *dlg) return false;
            QTreeView* list = ShownList(chooser);
            const int row = list ? RowOf(list, kurz) : -1;
            EXPECT_GE(row, 0) << "the chooser lists " << kurz.toStdString();
            if (row >= 0) ClickRow(list, row);
            QTimer::singleShot(0, chooser, [chooser] { ClickOk(chooser); });
            return true;
        };
    }
    // The user presses OK in the dialog.
    static T_User::Step Ok(QPointer<QDialog>* dlg) {
        return [dlg](QWidget* w) {
            if (w != *dlg) return false;
            QTimer::singleShot(0, w, [w] { ClickOk(w); });
            return true;
        };
    }
    // The user presses Cancel in the progress dialog once it shows (not in the dialog it runs
    // from, which holds a progress bar of its own); then released.
    static T_User::Step Abbrechen(QPointer<QDialog>* von, bool* offered, const std::function<void()>& then) {
        return [von, offered, then](QWidget* w) {
            auto* dlg = qobject_cast<QDialog*>(w);
            if (!dlg || dlg == *von || !dlg->findChild<QProgressBar*>() || !dlg->isVisible()) return false;
            for (QPushButton* b : dlg->findChildren<QPushButton*>())
                if (b->isVisible() && b->isEnabled()) {
                    *offered = true;
                    b->click();
                }
            then();
            return true;
        };
    }
    // The box that tells why the dialog stays (not the one about the log).
    static T_User::Step Grund(QString* said) {
        return [said](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || box->text().startsWith(LogNichtGezeigt())) return false;
            *said = box->text();
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->accept();
            return true;
        };
    }
    static QString LogNichtGezeigt() { return Q(L"TST_PROTOKOLL_NICHT_GEZEIGT").section(QStringLiteral("@(1)"), 0, 0); }
};

}  // namespace

// Every field of the rows holds a value; the user selects the three rows of TROCKEN, ticks all
// seven fields and leaves their values empty. The first run is cancelled in its progress
// dialog: every row stays as it was, and the dialog says so and stays. OK again clears the seven
// fields in the three rows, and only there.
TEST_F(DesktopGlazingBulk, TickedFieldsWithoutAValueAreClearedInEveryChosenRowAndACancelKeepsThem) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    TakeAccess();
    IWorkSpace& ws = env->WorkSpace();
    const std::string profil = One(ws, "SELECT ID FROM ALU_PROFILEALLG WHERE KURZBEZ = 'GL-24'");
    ASSERT_FALSE(profil.empty());
    std::string set;
    for (const T_Feld& f : kFelder)
        if (f.knopf) set += (set.empty() ? "" : ", ") + std::string(f.spalte) + " = " + profil;
    Sql(ws, "UPDATE ALU_VGLASTAB SET " + set + " WHERE VGLASTAB_ID = (SELECT ID FROM ALU_VGLASTABALLG WHERE KURZBEZ = 'VT-65')");
    const std::string vorher = Zeilen();
    ASSERT_EQ(std::count(vorher.begin(), vorher.end(), '\n'), 5) << vorher;
    ASSERT_EQ(vorher.find("-"), std::string::npos) << "every field holds a value\n" << vorher;

    QTreeView* rows = ZeilenSeite();
    ASSERT_TRUE(rows && rows->isVisible());
    ASSERT_EQ(rows->model()->rowCount(), 3);
    // The log of each run: no viewer shows it here, and the user confirms the box that says so.
    QTimer logBox;
    QObject::connect(&logBox, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->text().startsWith(LogNichtGezeigt())) box->accept();
    });
    logBox.start(50);
    // The write waits at its first update of the rows until the user has pressed Cancel.
    auto* sqlite = dynamic_cast<T_SqliteWorkSpace*>(TGetProfApplication().GetWorkSpace());
    ASSERT_NE(sqlite, nullptr);
    T_Hold hold;
    sqlite->SetStatementHook([&](const std::string& sql, int result) {
        if (result == -1 && sql.rfind("UPDATE", 0) == 0 && sql.find("ALU_VGLASTAB") != std::string::npos) hold.Wait();
        return SQLITE_OK;
    });
    std::vector<int> alle;
    for (const T_Feld& f : kFelder) alle.push_back(f.haken);
    QPointer<QDialog> dlg;
    bool offered = false;
    QString said;
    T_User user({TakeMenuCommand(1246), Ankreuzen(alle, &dlg), Ok(&dlg), Abbrechen(&dlg, &offered, [&] { hold.Release(); }), Grund(&said),
                 [&](QWidget* w) {
                     if (w != dlg) return false;
                     // Cancelled, nothing changed; the dialog is still open with its choices.
                     EXPECT_EQ(Zeilen(), vorher) << "a cancelled run changes no row";
                     QTimer::singleShot(0, w, [w] { ClickOk(w); });
                     return true;
                 }},
                600);
    AendernAufAllen(rows);
    Until([&] { return user.Done() && !QApplication::activeModalWidget(); });
    hold.Release();
    sqlite->SetStatementHook(nullptr);
    for (int i = 0; i < 20 && QApplication::activeModalWidget(); ++i) Settle();
    CloseModals();
    ASSERT_TRUE(user.Done()) << "the dialog, its progress and the reason of the cancel";
    EXPECT_TRUE(offered) << "the progress dialog offers Cancel";
    EXPECT_EQ(said, Q(L"TST_JOB_ABGEBROCHEN"));
    // The three rows of TROCKEN lost every value; the two of NASS keep theirs.
    std::string erwartet;
    for (const char* nass : {"NASS 24.0", "NASS 36.0"}) {
        const std::string line = nass;
        const size_t at = vorher.find(line);
        ASSERT_NE(at, std::string::npos) << vorher;
        erwartet += vorher.substr(at, vorher.find('\n', at) - at + 1);
    }
    for (const char* line : {"TROCKEN 24.0", "TROCKEN 28.0", "TROCKEN 32.0"}) erwartet += std::string(line) + ": -|-|-|-|-|-|-\n";
    EXPECT_EQ(Zeilen(), erwartet);
    // The page shows the rows emptied.
    ASSERT_EQ(rows->model()->rowCount(), 3);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(rows->model()->index(r, 1).data().toString().toStdString(), Q(L"TST_KeinEintrag").toStdString()) << r;
}

// A value chosen for one ticked field is written into every chosen row; the value chosen on a
// button whose box is not ticked, and every other field, stay as they were.
TEST_F(DesktopGlazingBulk, AChosenValueIsWrittenIntoEveryChosenRowAndNothingElse) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    TakeAccess();
    IWorkSpace& ws = env->WorkSpace();
    const std::string bead = One(ws, "SELECT ID FROM ALU_PROFILEALLG WHERE KURZBEZ = 'GL-24'");
    ASSERT_FALSE(bead.empty());
    const std::string vorher = Zeilen();
    QTreeView* rows = ZeilenSeite();
    ASSERT_TRUE(rows && rows->isVisible());
    QTimer logBox;
    QObject::connect(&logBox, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->text().startsWith(LogNichtGezeigt())) box->accept();
    });
    logBox.start(50);
    QPointer<QDialog> dlg;
    // The outer glazing bead ticked and chosen; the inner one chosen, its box left empty.
    T_User user({TakeMenuCommand(1246), Ankreuzen({5}, &dlg), Waehlen(&dlg, 6), Nimm(QStringLiteral("GL-24"), &dlg), Waehlen(&dlg, 2),
                 Nimm(QStringLiteral("GL-24"), &dlg), Ok(&dlg)},
                600);
    AendernAufAllen(rows);
    Until([&] { return user.Done() && !QApplication::activeModalWidget(); });
    for (int i = 0; i < 20 && QApplication::activeModalWidget(); ++i) Settle();
    CloseModals();
    ASSERT_TRUE(user.Done()) << "the dialog and its choosers";
    // Only the outer glazing bead (the third field) of the three rows of TROCKEN changed.
    std::string erwartet;
    size_t from = 0;
    for (size_t end; (end = vorher.find('\n', from)) != std::string::npos; from = end + 1) {
        std::string line = vorher.substr(from, end - from);
        if (line.rfind("TROCKEN", 0) == 0) {
            std::vector<std::string> teile;
            const size_t colon = line.find(": ");
            std::string rest = line.substr(colon + 2);
            for (size_t a = 0, b; a <= rest.size(); a = b + 1) {
                b = rest.find('|', a);
                if (b == std::string::npos) b = rest.size();
                teile.push_back(rest.substr(a, b - a));
            }
            ASSERT_EQ(teile.size(), 7u) << line;
            teile[2] = bead;
            line = line.substr(0, colon + 2);
            for (size_t i = 0; i < teile.size(); ++i) line += (i ? "|" : "") + teile[i];
        }
        erwartet += line + "\n";
    }
    ASSERT_NE(erwartet, vorher);
    EXPECT_EQ(Zeilen(), erwartet);
}
