#include "host/tests/DesktopTestSupport.h"
#include "platform/core/ProfApplication.h"
#include "platform/data/SqliteWorkSpace.h"
#include "platform/testsupport/FaultInjection.h"
#include <sqlite3.h>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

// Long work in the real window: the start's upkeep and the import show that they work, and a
// file that is no master data is refused from its first bytes.

namespace fs = std::filesystem;

namespace {
// The bytes this process has read from files so far.
int64_t BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    int64_t n = 0;
    while (io >> key >> n)
        if (key == "rchar:") return n;
    return -1;
}

std::string Dump(IWorkSpace& ws, const std::string& sql) {
    std::vector<T_Row> rows;
    T_Error err;
    if (!ws.Query(sql, {}, rows, err)) return "failed: " + ErrorText(err).ToUtf8();
    std::string out;
    for (const T_Row& row : rows) {
        for (const T_Value& v : row) out += ValueToText(v).ToUtf8() + "|";
        out += "\n";
    }
    return out;
}

// A progress dialog the user sees: its label and whether it offers Cancel.
struct T_SeenProgress {
    bool seen = false;
    QString label;
    bool cancel = false;
    T_User::Step Look(const std::function<void()>& then = {}) {
        return [this, then](QWidget* w) {
            auto* dlg = qobject_cast<QDialog*>(w);
            if (!dlg || !dlg->findChild<QProgressBar*>() || !dlg->isVisible()) return false;
            seen = true;
            if (auto* l = dlg->findChild<QLabel*>()) label = l->text();
            for (QPushButton* b : dlg->findChildren<QPushButton*>()) cancel = cancel || b->isVisible();
            if (then) then();
            return true;
        };
    }
};

}  // namespace

// A file of another kind given to the JSON import is refused with the message of such a file,
// after its first bytes: the rest of it is not read, and the catalogue stays as it was.
TEST_F(DesktopProgram, TheJsonImportRefusesAFileOfAnotherKindFromItsFirstBytes) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    const std::string manufacturers = "SELECT ID, KURZBEZ, BEZEICHNUNG FROM ALU_HERSTELLER ORDER BY ID";
    const std::string before = Dump(env->WorkSpace(), manufacturers);
    constexpr size_t kSize = 4u << 20;
    // A raw control character in a text is a damaged file, as a text cut short is: only bytes the
    // parser names as no UTF-8 are told as a wrong encoding.
    struct Case { const char* name; std::string head; const wchar_t* says; };
    for (const Case& c : {Case{"zeros", "", L"TST_DATEI_BESCHAEDIGT_ODER_FREMD"}, Case{"pdf", "%PDF-1.4\n", L"TST_DATEI_BESCHAEDIGT_ODER_FREMD"},
                          Case{"an object of zeros", "{", L"TST_DATEI_BESCHAEDIGT_ODER_FREMD"},
                          Case{"a text of zeros", "{\"format\": \"", L"TST_DATEI_BESCHAEDIGT_ODER_FREMD"}}) {
        SCOPED_TRACE(c.name);
        const fs::path file = env->Folder() / "fremd.json";
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << c.head << std::string(kSize - c.head.size(), '\0');
        }
        QString said;
        T_User user({NoBackup(), PickFile(file), Press(QMessageBox::Ok, &said)});
        const int64_t from = BytesRead();
        const auto started = std::chrono::steady_clock::now();
        Trigger(1251);
        const int64_t read = BytesRead() - from;
        ASSERT_TRUE(user.Done()) << "the import takes the file and says why it refuses it";
        EXPECT_EQ(said, ToQt(TGetResource().GetText(c.says, T_LStringW::FromUtf8(file.string()))));
        EXPECT_LT(read, static_cast<int64_t>(kSize / 4)) << "bytes read for a file of " << kSize;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        EXPECT_EQ(Dump(env->WorkSpace(), manufacturers), before);
    }
}

// The import writes under a progress dialog that offers Cancel; cancelled, every row stands as
// it was. Then imported, the catalogue holds the file's rows.
TEST_F(DesktopProgram, TheImportWritesUnderAProgressDialogAndACancelKeepsTheCatalogue) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    const fs::path file = env->Folder() / "katalog.json";
    QString said;
    T_User exportieren({PickFile(file), Press(QMessageBox::Ok, &said)});
    Trigger(1252);
    ASSERT_TRUE(exportieren.Done());
    const std::string manufacturers = "SELECT KURZBEZ, BEZEICHNUNG FROM ALU_HERSTELLER ORDER BY KURZBEZ";
    const std::string before = Dump(env->WorkSpace(), manufacturers);
    ASSERT_NE(before.find("ALUMUSTER"), std::string::npos);
    T_Error err;
    ASSERT_TRUE(env->WorkSpace().Execute("UPDATE ALU_HERSTELLER SET BEZEICHNUNG = 'nach dem Export' WHERE KURZBEZ = 'ALUMUSTER'", {}, err));
    const std::string changed = Dump(env->WorkSpace(), manufacturers);
    ASSERT_NE(changed, before);

    // The write waits at its first insert until the user has seen the dialog and pressed Cancel.
    auto* ws = dynamic_cast<T_SqliteWorkSpace*>(TGetProfApplication().GetWorkSpace());
    ASSERT_NE(ws, nullptr);
    T_Hold hold;  // only the first insert waits
    ws->SetStatementHook([&](const std::string& sql, int result) {
        if (result == -1 && sql.rfind("INSERT", 0) == 0) hold.Wait();
        return SQLITE_OK;
    });
    auto release = [&] { hold.Release(); };
    T_SeenProgress progress;
    QString replaces;
    T_User abbrechen({NoBackup(), PickFile(file), Press(QMessageBox::Yes, &replaces), progress.Look([&] {
                          for (QPushButton* b : QApplication::activeModalWidget()->findChildren<QPushButton*>())
                              if (b->isVisible()) b->click();
                          release();
                      })});
    Trigger(1251);
    release();
    ws->SetStatementHook(nullptr);
    ASSERT_TRUE(abbrechen.Done()) << "the import asks, and its writing shows a progress dialog";
    EXPECT_TRUE(progress.cancel) << "the dialog offers Cancel";
    EXPECT_EQ(Dump(env->WorkSpace(), manufacturers), changed) << "cancelled, the catalogue stands as it was";

    QString done;
    T_User importieren({NoBackup(), PickFile(file), Press(QMessageBox::Yes, &replaces), Press(QMessageBox::Ok, &done)});
    Trigger(1251);
    ASSERT_TRUE(importieren.Done());
    EXPECT_EQ(done, ToQt(TGetResource().GetText(L"TST_IMPORT_FERTIG", T_LStringW::FromUtf8(file.string()))));
    EXPECT_EQ(Dump(env->WorkSpace(), manufacturers), before);
}

// The binary import reads its file under the same progress dialog (a file of a million rows
// takes seconds to copy and read); declined afterwards, the catalogue stands as it was.
TEST_F(DesktopProgram, TheBinaryImportReadsUnderAProgressDialog) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    const fs::path file = env->Folder() / "katalog.pxdb";
    QString said;
    T_User exportieren({PickFile(file), Press(QMessageBox::Ok, &said)});
    Trigger(1294);
    ASSERT_TRUE(exportieren.Done());
    ASSERT_TRUE(fs::exists(file));
    const std::string manufacturers = "SELECT ID, KURZBEZ, BEZEICHNUNG FROM ALU_HERSTELLER ORDER BY ID";
    const std::string before = Dump(env->WorkSpace(), manufacturers);

    // The read waits at its first statement on another file than the program's until the user
    // has seen the dialog (on the window's thread it would wait for nobody).
    const std::thread::id window = std::this_thread::get_id();
    const std::string own = options.database.filename().string();
    T_Hold hold;
    T_StatementLog statements([&](const T_StatementLog::Entry& e) {
        if (std::this_thread::get_id() != window && fs::path(e.file).filename() != own) hold.Wait();
    });
    T_SeenProgress progress;
    QString replaces;
    T_User importieren({NoBackup(), PickFile(file), progress.Look([&] { hold.Release(); }), Press(QMessageBox::No, &replaces)});
    const auto started = std::chrono::steady_clock::now();
    Trigger(1293);
    ASSERT_TRUE(importieren.Done()) << "the read shows a progress dialog, then the import asks";
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(progress.label, ToQt(TGetResource().GetText(L"TST_IMPORT_LIEST")));
    EXPECT_TRUE(replaces.contains(ToQt(TGetResource().GetText(L"TST_IMPORT_ERSETZT_ALLES")).section(QLatin1String("@("), 0, 0)))
        << replaces.toStdString();
    EXPECT_EQ(Dump(env->WorkSpace(), manufacturers), before) << "declined, nothing changed";
}

// A file the program made once and another tool changed since: the short names of every
// profile left unfolded, as a tool that knows nothing of the folded column leaves them.
class DesktopOnAFileAnotherToolWrote : public DesktopProgram {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PrepareCatalogue());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(options.database.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "UPDATE ALU_PROFILEALLG SET KURZBEZ_FOLD = ''", nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
        // Every connection the program opens from here on tells its statements to the test.
        statements = std::make_unique<T_StatementLog>([this](const T_StatementLog::Entry& e) {
            std::function<void(const T_StatementLog::Entry&)> each;
            {
                std::lock_guard<std::mutex> l(m_eachMutex);
                each = m_each;
            }
            if (each) each(e);
        });
        ASSERT_NO_FATAL_FAILURE(OpenPrepared());
    }
    void TearDown() override {
        DesktopProgram::TearDown();
        statements.reset();
    }
    // Told of each statement of the program's connections, on the thread that runs it.
    void OnStatement(std::function<void(const T_StatementLog::Entry&)> each) {
        std::lock_guard<std::mutex> l(m_eachMutex);
        m_each = std::move(each);
    }
    std::unique_ptr<T_StatementLog> statements;
private:
    std::mutex m_eachMutex;
    std::function<void(const T_StatementLog::Entry&)> m_each;
};

// The start folds those rows under a progress dialog that names the work (and offers no Cancel
// it could not keep), the window shown afterwards. The window's first refresh, which comes while
// the dialog waits, must not wait behind the folding: else the dialog never shows.
TEST_F(DesktopOnAFileAnotherToolWrote, TheStartsUpkeepShowsItsProgress) {
    auto* ws = dynamic_cast<T_SqliteWorkSpace*>(TGetProfApplication().GetWorkSpace());
    ASSERT_NE(ws, nullptr);
    ASSERT_NE(Dump(*ws, "SELECT count(*) FROM ALU_PROFILEALLG WHERE KURZBEZ_FOLD = ''"), "0|\n");
    // The folding, on whichever connection, waits until the user has seen the dialog.
    T_Hold hold;
    OnStatement([&](const T_StatementLog::Entry& e) {
        if (e.sql.rfind("UPDATE", 0) == 0 && e.sql.find("PX_FOLD(") != std::string::npos) hold.Wait();
    });
    T_SeenProgress progress;
    T_User user({progress.Look([&] { hold.Release(); })});
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(desktop->Start());
    OnStatement(nullptr);
    EXPECT_TRUE(user.Done()) << "the upkeep shows a progress dialog";
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << "the folding waited for a dialog never shown";
    EXPECT_EQ(progress.label, ToQt(TGetResource().GetText(L"TST_DB_WIRD_AUFBEREITET")));
    EXPECT_FALSE(progress.cancel) << "no Cancel that would do nothing";
    EXPECT_EQ(Dump(*ws, "SELECT count(*) FROM ALU_PROFILEALLG WHERE KURZBEZ_FOLD = ''"), "0|\n") << "every row is folded";
    EXPECT_TRUE(desktop->Window()->isVisible());
}

// A series' Save as reads the series and the rows it takes along in the copy's job, on its
// worker inside its transaction: the window is not held while a large series is read. The copy
// holds what the source holds.
TEST_F(DesktopProgram, ASeriesSaveAsReadsItsRowsOnTheCopysJobWorker) {
    StartWithAccess();
    auto* ws = dynamic_cast<T_SqliteWorkSpace*>(TGetProfApplication().GetWorkSpace());
    ASSERT_NE(ws, nullptr);
    auto count = [&](const std::string& sql, const T_Value& v) {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(ws->Query(sql, {v}, rows, err)) << ErrorText(err).ToUtf8();
        return rows.empty() ? int64_t(-1) : std::get<int64_t>(rows[0][0]);
    };
    const std::string zulassungen = "SELECT count(*) FROM ALU_SERZULPROF WHERE SERIE_ID = (SELECT ID FROM ALU_SERIENALLG WHERE KURZBEZ = ?)";
    const int64_t held = count(zulassungen, T_Value(T_LStringW(L"AT 65")));
    ASSERT_GT(held, 0) << "the source permits profiles";
    auto* baum = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    ASSERT_TRUE(baum && baum->GetView());
    ClickNode(baum->GetView()->FindeKnoten(ALU_ExpListItemData(61, L"ALUMUSTER", L"AT-FENSTER", L"AT 65")));
    QAction* saveAs = MenuAction(desktop->Window(), 1212);
    ASSERT_TRUE(saveAs && saveAs->isEnabled());

    // Every statement from here on with the thread it ran on.
    std::mutex mu;
    std::vector<std::pair<std::string, std::thread::id>> statements;
    ws->SetStatementHook([&](const std::string& sql, int result) {
        if (result == -1) {
            std::lock_guard<std::mutex> l(mu);
            statements.push_back({sql, std::this_thread::get_id()});
        }
        return SQLITE_OK;
    });
    T_User user({TypeAndOk(2, [&](const std::vector<QLineEdit*>& e) { TypeInto(e[0], QStringLiteral("AT 65W")); })});
    saveAs->trigger();
    Settle();
    CloseModals();
    ws->SetStatementHook(nullptr);
    ASSERT_TRUE(user.Done());
    EXPECT_EQ(count(zulassungen, T_Value(T_LStringW(L"AT 65W"))), held) << "the copy permits what its source permits";

    // The copy's reads: those of the permitted profiles before the copy's first row went in.
    const std::thread::id window = std::this_thread::get_id();
    std::thread::id writer;
    size_t reads = 0, onWindow = 0;
    for (const auto& [sql, thread] : statements) {
        if (sql.rfind("INSERT", 0) == 0 && sql.find("ALU_SERIENALLG") != std::string::npos) {
            writer = thread;
            break;
        }
        if (sql.rfind("SELECT", 0) != 0 || sql.find("ALU_SERZULPROF") == std::string::npos) continue;
        ++reads;
        onWindow += thread == window;
    }
    ASSERT_NE(writer, std::thread::id()) << "the copy was written";
    EXPECT_NE(writer, window) << "the copy is written on its job's worker";
    EXPECT_GT(reads, 0u) << "the copy read the permitted profiles";
    EXPECT_EQ(onWindow, 0u) << "of " << reads << " reads of the permitted profiles, these ran on the window's thread";
}
