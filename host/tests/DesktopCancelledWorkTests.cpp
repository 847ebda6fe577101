#include "host/tests/DesktopTestSupport.h"
#include "host/tests/CancelSupport.h"
#include "host/tests/SqliteFileSupport.h"
#include "platform/core/ProfApplication.h"
#include "platform/data/SqliteWorkSpace.h"
#include "platform/framework/BackgroundJob.h"
#include <sqlite3.h>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

// What the status bar tells after an import or export that wrote nothing: a cancel or a
// refusal is no save, and the catalogue's file stands as it was.

namespace fs = std::filesystem;

namespace {
QString Status(QMainWindow* w) { return w->statusBar()->currentMessage(); }
QString Saved() { return ToQt(TGetResource().GetText(L"TST_STATUS_GESPEICHERT")); }
QString NothingSaved() { return ToQt(TGetResource().GetText(L"TST_STATUS_NICHTS_GESPEICHERT")); }

// The user presses Cancel in the progress dialog once it shows; then released.
T_User::Step CancelProgress(const std::function<void()>& then) {
    return [then](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        if (!dlg || !dlg->findChild<QProgressBar*>() || !dlg->isVisible()) return false;
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->isVisible()) b->click();
        then();
        return true;
    };
}
}  // namespace

// After a save, exported, then the import of that file cancelled in its progress dialog: the
// status line no longer says "Saved." but that nothing was saved, and no row changed (the key
// source reserves its block of keys as any write does).
TEST_F(DesktopProgram, ACancelledImportTellsThatNothingWasSaved) {
    ASSERT_TRUE(desktop->Start());
    Settle();
    QMainWindow* window = desktop->Window();
    ClickNode(Node(L"ALUMUSTER"));
    TakeAccess();
    {
        const bool binary = false;
        QLineEdit* line = ShownLine(binary ? QStringLiteral("Alumuster Eins") : QStringLiteral("Alumuster Systeme GmbH"));
        ASSERT_NE(line, nullptr);
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, binary ? QStringLiteral("Alumuster Zwei") : QStringLiteral("Alumuster Eins"));
        QTest::keyClick(line, Qt::Key_S, Qt::ControlModifier);
        Settle();
        ASSERT_EQ(Status(window), Saved());
        const fs::path file = env->Folder() / (binary ? "katalog.pxdb" : "katalog.json");
        const std::vector<std::string> before = TablesButKeySource(*env);
        QString said;
        T_User exportieren({PickFile(file), Press(QMessageBox::Ok, &said)});
        Trigger(binary ? 1294 : 1252);
        ASSERT_TRUE(exportieren.Done());
        EXPECT_EQ(DumpDiff(before, TablesButKeySource(*env)), "") << "an export writes no row";

        // The write waits at its first insert until the user has pressed Cancel.
        auto* ws = dynamic_cast<T_SqliteWorkSpace*>(TGetProfApplication().GetWorkSpace());
        ASSERT_NE(ws, nullptr);
        T_Hold hold;
        ws->SetStatementHook([&](const std::string& sql, int result) {
            if (result == -1 && sql.rfind("INSERT", 0) == 0) hold.Wait();
            return SQLITE_OK;
        });
        QString replaces;
        T_User abbrechen({NoBackup(), PickFile(file), Press(QMessageBox::Yes, &replaces), CancelProgress([&] { hold.Release(); })});
        Trigger(binary ? 1293 : 1251);
        hold.Release();
        ws->SetStatementHook(nullptr);
        ASSERT_TRUE(abbrechen.Done()) << "the import asks, and its writing shows a progress dialog";
        EXPECT_EQ(Status(window), NothingSaved()) << "a cancelled import saved nothing";
        EXPECT_EQ(DumpDiff(before, TablesButKeySource(*env)), "") << "cancelled, the file stands as it was";
    }
}

// A large file's import cancelled while the file is still read: the read ends, nothing is asked
// and nothing changed, the status line says so and the read's private copy is gone.
TEST_F(DesktopProgram, AnImportCancelledWhileItsFileIsReadAsksNothingAndChangesNothing) {
    ASSERT_TRUE(desktop->Start());
    Settle();
    QMainWindow* window = desktop->Window();
    TakeAccess();
    IWorkSpace& ws = env->WorkSpace();
    T_Error err;
    ASSERT_TRUE(ws.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                           "INSERT INTO ALU_HERSTELLER (ID, KURZBEZ, BILDRESOURCE) SELECT 5000000 + i, 'H' || i, ?1 FROM n",
                           {T_LStringW::FromUtf8(std::string(500, 'p'))}, err))
        << ErrorText(err).ToUtf8();
    const fs::path file = env->Folder() / "gross.json";
    QString said;
    T_User out({PickFile(file), Press(QMessageBox::Ok, &said)});
    Trigger(1252);
    ASSERT_TRUE(out.Done());
    ASSERT_GT(fs::file_size(file), 50u << 20);
    ASSERT_TRUE(ws.Execute("DELETE FROM ALU_HERSTELLER WHERE ID > 5000000", {}, err)) << ErrorText(err).ToUtf8();
    const std::vector<std::string> before = TablesButKeySource(*env);
    const fs::path temp(GetTempVerzeichnis().ToUtf8());
    auto copies = [&temp] { return FilesStartingWith(temp, "import"); };
    const int copiesBefore = copies();

    bool offered = false;
    QString asked;
    T_User user({NoBackup(), PickFile(file), [&](QWidget* w) {
                     auto* dlg = qobject_cast<QDialog*>(w);
                     if (!dlg || !dlg->findChild<QProgressBar*>() || !dlg->isVisible()) return false;
                     for (QPushButton* b : dlg->findChildren<QPushButton*>())
                         if (b->isVisible() && b->isEnabled()) {
                             offered = true;
                             b->click();
                         }
                     return true;
                 }});
    // Whatever else the import asks is answered No (and noted).
    T_User question({[&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || box->text() == ToQt(TGetResource().GetText(L"TST_SICHERUNG_VOR_AENDERUNG")) || !box->button(QMessageBox::No)) return false;
        asked = box->text();
        box->button(QMessageBox::No)->click();
        return true;
    }});
    Trigger(1251);
    ASSERT_TRUE(user.Done()) << "the reading shows its progress dialog";
    EXPECT_TRUE(offered) << "the reading's progress dialog offers its Cancel";
    EXPECT_EQ(asked.toStdString(), "") << "a cancelled read asks nothing more";
    EXPECT_EQ(Status(window), NothingSaved());
    EXPECT_EQ(DumpDiff(before, TablesButKeySource(*env)), "") << "cancelled, the file stands as it was";
    EXPECT_EQ(copies(), copiesBefore) << "the read's copy of the file is gone";
}

namespace {
// Where a long step of the binary import or the package install is cancelled: the command, the
// progress dialog the user presses Cancel in (by its title) and the rows the catalogue is given
// to make that step take seconds.
struct T_StopCase {
    const char* name;
    int command;
    const wchar_t* dialogKey;
    enum Rows { TimesInTheFile, GroupsOfTheReplaced } rows;
    int count;
};
void PrintTo(const T_StopCase& c, std::ostream* os) { *os << c.name; }

const T_StopCase kStops[] = {
    // Every formula of the file is read as the editors read it, row by row.
    {"ImportWhileTheFilesFormulasAreChecked", 1293, L"TST_IMPORT_LIEST", T_StopCase::TimesInTheFile, 200000},
    // What the manufacturer replaced owns here is walked row by row.
    {"InstallWhileTheReplacedRowsAreWalked", 1275, L"TST_DATENPAKET_VERGLEICHT", T_StopCase::GroupsOfTheReplaced, 80000},
};

class DesktopCancelInAStep : public DesktopProgram, public ::testing::WithParamInterface<T_StopCase> {};
}  // namespace

// The Cancel takes effect inside the long step it is pressed in, not only after it: the dialog
// closes within half a second, nothing was saved (the status line says so), no row changed and
// the file's private copy is gone.
TEST_P(DesktopCancelInAStep, EndsWithinHalfASecondAndChangesNothing) {
    const T_StopCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    QMainWindow* window = desktop->Window();
    IWorkSpace& ws = env->WorkSpace();
    T_Error err;
    const bool install = c.command == 1275;
    const fs::path file = env->Folder() / (install ? "paket.pxpaket" : "katalog.pxdb");
    auto make = [&] {
        QString said;
        T_User user({PickFile(file), Press(QMessageBox::Ok, &said)}, 1500);
        Trigger(install ? 1274 : 1294);
        ASSERT_TRUE(user.Done()) << said.toStdString();
        ASSERT_TRUE(fs::exists(file));
    };
    ASSERT_NO_FATAL_FAILURE(make());
    const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(c.count) + ") ";
    if (c.rows == T_StopCase::TimesInTheFile) {
        // The catalogue's file with a machining time and its formula many times over.
        std::string failure;
        ASSERT_TRUE(SqliteRun(file, numbers + "INSERT INTO ALU_PROFZEITEN (ID, PROFIL_ID, VARIANTE_ID, PLATZ, ZEIT, FORMEL) "
                                              "SELECT 5000000 + i, t.PROFIL_ID, t.VARIANTE_ID, t.PLATZ, t.ZEIT, t.FORMEL FROM n, "
                                              "(SELECT * FROM ALU_PROFZEITEN WHERE FORMEL <> '' ORDER BY ID LIMIT 1) t",
                              failure))
            << failure;
        ASSERT_GT(SqliteNumber(file, "SELECT count(*) FROM ALU_PROFZEITEN"), c.count) << "a time with a formula was there to be copied";
    } else {
        // The package of the demo's manufacturers; here the first of them owns many groups more.
        ASSERT_TRUE(ws.Execute(numbers + "INSERT INTO ALU_PROFILGRUPPEN (ID, HERSTELLER_ID, KURZBEZ, BEZEICHNUNG) "
                                         "SELECT 5000000 + i, (SELECT min(ID) FROM ALU_HERSTELLER), 'G' || i, 'Gruppe ' || i FROM n",
                               {}, err))
            << ErrorText(err).ToUtf8();
    }
    const std::vector<std::string> before = TablesButKeySource(*env);
    const fs::path temp(GetTempVerzeichnis().ToUtf8());
    auto copies = [&temp] { return FilesStartingWith(temp, "lesen"); };
    const int copiesBefore = copies();

    const QString title = ToQt(TGetResource().GetText(c.dialogKey));
    QElapsedTimer pressed;
    qint64 closedAfter = -1;
    QString shown;
    std::vector<T_User::Step> steps;
    if (!install) steps.push_back(NoBackup());
    steps.push_back(PickFile(file));
    steps.push_back([&](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        if (!dlg || dlg->windowTitle() != title || !dlg->findChild<QProgressBar*>() || !dlg->isVisible()) return false;
        if (auto* label = dlg->findChild<QLabel*>()) shown = label->text();
        PressCancelTimed(dlg, pressed, closedAfter);
        return true;
    });
    // Whatever else is asked is answered No (and noted).
    QString other;
    T_User elsewhere({[&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->button(QMessageBox::No) || box->text() == ToQt(TGetResource().GetText(L"TST_SICHERUNG_VOR_AENDERUNG")))
            return false;
        other = box->text();
        box->button(QMessageBox::No)->click();
        return true;
    }}, 1500);
    T_User user(steps, 1500);
    Trigger(c.command);
    ASSERT_TRUE(user.Done()) << "the step's progress dialog shows and offers its Cancel; asked: " << other.toStdString();
    ASSERT_TRUE(pressed.isValid()) << "Cancel was pressed";
    std::printf("cancelled at \"%s\", the dialog closed %lld ms after the press\n", shown.toUtf8().constData(),
                static_cast<long long>(closedAfter));
    EXPECT_GE(closedAfter, 0) << "the dialog closed";
    EXPECT_LT(closedAfter, 500) << "the Cancel ended the step at \"" << shown.toStdString() << "\"";
    EXPECT_EQ(other.toStdString(), "") << "a cancel asks nothing more";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Status(window), NothingSaved());
    EXPECT_EQ(DumpDiff(before, TablesButKeySource(*env)), "") << "cancelled, the catalogue stands as it was";
    EXPECT_EQ(copies(), copiesBefore) << "the file's private copy is gone";
}

INSTANTIATE_TEST_SUITE_P(Steps, DesktopCancelInAStep, ::testing::ValuesIn(kStops), [](const auto& info) { return std::string(info.param.name); });
