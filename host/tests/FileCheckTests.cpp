// A start on a file that needs the walk over every page (no clean close recorded): the window
// shows before the walk has ended, and nothing is written until it has passed.
#include "host/tests/DesktopTestSupport.h"
#include "platform/data/SqliteWorkSpace.h"
#include <sqlite3.h>
#include <fstream>
#include <QElapsedTimer>

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& file) {
    std::ifstream f(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The manufacturer's designation as stored.
T_LStringW Designation(const wchar_t* kurz) {
    std::vector<T_Row> rows;
    T_Error err;
    IWorkSpace* ws = TGetProfApplication().GetWorkSpace();
    if (!ws || !ws->Query("SELECT BEZEICHNUNG FROM ALU_HERSTELLER WHERE KURZBEZ = ?", {T_Value(T_LStringW(kurz))}, rows, err) ||
        rows.empty())
        return L"?";
    const T_LStringW* s = std::get_if<T_LStringW>(&rows[0][0]);
    return s ? *s : T_LStringW();
}

// The demo catalogue made by a first start, then left as after a crash: no clean close recorded.
class LaterFileCheck : public DesktopProgram {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PrepareCatalogue());
        fs::remove(env->Folder() / "closed-files");
    }
    void TearDown() override {
        release = true;
        T_SqliteWorkSpace::SetPageWalkHook({});
        DesktopProgram::TearDown();
    }
    // The program started on the file, the window shown.
    void StartDesktop() {
        std::string error;
        ASSERT_TRUE(host.Open(options, error)) << error;
        ASSERT_FALSE(host.IsNewDatabase());
        desktop = std::make_unique<T_Desktop>(host);
        ASSERT_TRUE(desktop->Start());
        Settle();
    }
    T_SqliteWorkSpace* WorkSpace() { return dynamic_cast<T_SqliteWorkSpace*>(TGetProfApplication().GetWorkSpace()); }
    std::atomic<bool> release{false}, walking{false};
};

}  // namespace

TEST_F(LaterFileCheck, AWriteAskedForWhileTheFileIsWalkedWaitsForTheWalkUnderTheProgressDialog) {
    T_SqliteWorkSpace::SetPageWalkHook([this] {
        walking = true;
        for (int i = 0; i < 3000 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    StartDesktop();
    for (int i = 0; i < 500 && !walking; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(walking);
    ASSERT_NE(WorkSpace(), nullptr);
    EXPECT_FALSE(WorkSpace()->IsWritableNow()) << "the window is shown before the walk has ended";
    EXPECT_TRUE(desktop->Window()->isVisible());
    ASSERT_NE(Node(L"ALUMUSTER"), nullptr) << "the tree is read meanwhile";
    ClickNode(Node(L"ALUMUSTER"));
    ASSERT_NE(ShownLine(QStringLiteral("Alumuster Systeme GmbH")), nullptr) << "the manufacturer's page is read meanwhile";

    // The user asks for the edit access (a write): the progress dialog shows until the walk has passed.
    bool waitedUnderTheDialog = false;
    T_User user({[&](QWidget* w) {
        if (!w->findChild<QProgressBar*>()) return false;
        waitedUnderTheDialog = !WorkSpace()->IsWritableNow();
        release = true;
        return true;
    }});
    TakeAccess();
    EXPECT_TRUE(user.Done());
    EXPECT_TRUE(waitedUnderTheDialog);
    EXPECT_TRUE(WorkSpace()->IsWritableNow());

    desktop->Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(desktop->Window()));
    QLineEdit* line = ShownLine(QStringLiteral("Alumuster Systeme GmbH"));
    ASSERT_NE(line, nullptr);
    line->setFocus();
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("Alumuster Nach Pruefung"));
    Settle();
    QTest::keyClick(line, Qt::Key_S, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Designation(L"ALUMUSTER"), T_LStringW(L"Alumuster Nach Pruefung"));
}

TEST_F(LaterFileCheck, ADamagedPageFoundByTheWalkRefusesTheWriteWithItsMessageAndLosesNothing) {
    // A page the first window never reads: the root of the machining times.
    const fs::path db = options.database;
    int page = 0, size = 0;
    {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(h, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_schema "
                                        "WHERE name = 'ALU_PROFZEITEN'", -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        page = sqlite3_column_int(st, 0);
        size = sqlite3_column_int(st, 1);
        sqlite3_finalize(st);
        sqlite3_close(h);
    }
    ASSERT_GT(page, 1);
    {
        std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(page - 1) * size);
        for (int i = 0; i < size; ++i) f.put(static_cast<char>(i * 7 + 3));
    }
    const std::string before = Bytes(db);

    StartDesktop();
    ASSERT_NE(Node(L"ALUMUSTER"), nullptr) << "the cheap checks pass: the window shows the tree";
    const T_LStringW stored = Designation(L"ALUMUSTER");
    ClickNode(Node(L"ALUMUSTER"));

    // Asking for the edit access: the walk's refusal, as a whole check at the start gives it.
    QString said;
    T_User user({[&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        said = box->text();
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : QTest::keyClick(box, Qt::Key_Escape);
        return true;
    }});
    QAction* access = Action(1214);
    ASSERT_NE(access, nullptr);
    for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
    access->trigger();
    Settle();
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(said, ToQt(TGetResource().GetText(L"TDI32_DB_BESCHAEDIGT", T_LStringW::FromUtf8(db.string()))));
    EXPECT_FALSE(TGetProfUserManager().IsExclusiveAccess());

    // A write that gets past the access (a tool's own transaction) is refused the same way.
    T_Error err;
    T_LockList locks;
    IWorkSpace* ws = TGetProfApplication().GetWorkSpace();
    ASSERT_TRUE(ws->Begin(locks, err));
    ASSERT_TRUE(ws->Execute("UPDATE ALU_HERSTELLER SET BEZEICHNUNG = 'Verloren' WHERE KURZBEZ = 'ALUMUSTER'", {}, err));
    EXPECT_FALSE(ws->Commit(err));
    EXPECT_NE(ErrorText(err).ToUtf8().find(TGetResource().GetText(L"TDI32_DB_BESCHAEDIGT", T_LStringW::FromUtf8(db.string())).ToUtf8()),
              std::string::npos);
    EXPECT_EQ(Designation(L"ALUMUSTER"), stored);
    EXPECT_TRUE(Bytes(db) == before) << "the file keeps every byte";
}

TEST_F(LaterFileCheck, AFileWithoutTheMarkOfAFinishedFirstStartShowsTheWindowAtOnceWhileItIsWalkedAndTakesTheMarkAfter) {
    // As an earlier version or another tool leaves a catalogue: data, but no mark.
    const fs::path db = options.database;
    auto marks = [&db] {
        sqlite3* h = nullptr;
        int n = -1;
        if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(h, "SELECT count(*) FROM PX_FIRST_START", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                n = sqlite3_column_int(st, 0);
            sqlite3_finalize(st);
        }
        sqlite3_close(h);
        return n;
    };
    {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(h, "DROP TABLE PX_FIRST_START", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(h);
    }
    ASSERT_EQ(marks(), -1);
    // The walk of a file that takes five seconds to walk.
    T_SqliteWorkSpace::SetPageWalkHook([this] {
        walking = true;
        for (int i = 0; i < 500 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    QElapsedTimer started;
    started.start();
    ASSERT_NO_FATAL_FAILURE(StartDesktop());
    const qint64 shownAfter = started.elapsed();
    EXPECT_TRUE(desktop->Window()->isVisible());
    EXPECT_LT(shownAfter, 2000) << "nothing was shown for " << shownAfter << " ms";
    EXPECT_FALSE(WorkSpace()->IsWritableNow()) << "the walk still runs behind the window";
    ASSERT_NE(Node(L"ALUMUSTER"), nullptr);

    release = true;
    T_Error err;
    ASSERT_TRUE(WorkSpace()->AwaitWritable(err)) << ErrorText(err).ToUtf8();
    desktop.reset();
    host.StopModule();
    EXPECT_EQ(marks(), 1) << "the catalogue is marked once its walk has passed";
}
