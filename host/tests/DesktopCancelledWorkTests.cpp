#include "host/tests/DesktopTestSupport.h"
#include "platform/core/ProfApplication.h"
#include "platform/data/SqliteWorkSpace.h"
#include <sqlite3.h>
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
