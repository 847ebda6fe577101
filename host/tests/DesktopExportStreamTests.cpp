#include "host/tests/DesktopTestSupport.h"
#include "host/tests/CancelSupport.h"
#include "platform/testsupport/Sanitizers.h"
#include "platform/business/shell/MainModel.h"
#include "platform/core/ProfApplication.h"
#include "platform/data/DataTools.h"
#include "platform/data/SqliteWorkSpace.h"
#include "host/tests/SqliteFileSupport.h"
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <sqlite3.h>
#include <chrono>
#include <cstring>
#include <sys/resource.h>
#include <fstream>
#include <sstream>
#include <thread>

// The data package and the exports from a date in the real window: written as their rows are
// read, under a progress dialog whose Cancel keeps the file that was there; and the counts the
// export and the import tell, in the user's language.

namespace fs = std::filesystem;

namespace {
// How the user starts one of the exports: the command, whether it asks a date window first,
// whether it writes the text form, and the kind of the selection tree's node whose menu offers
// it (0: the window's menu).
struct T_ExportCase {
    const char* name;
    int command;
    bool fromDate;
    bool text;
    int kind;
};

void PrintTo(const T_ExportCase& c, std::ostream* os) { *os << c.name; }

const T_ExportCase kExports[] = {{"DataPackage", 1274, false, false, 0},        {"TextFromADate", 1332, true, true, 0},
                                 {"BinaryFromADate", 1333, true, false, 0},     {"ManufacturerPackage", 1256, false, false, 7},
                                 {"ProfileGroupText", 1296, false, true, 10},   {"WebShop", 1331, false, true, 10}};
// The whole text export writes under the same dialog.
const T_ExportCase kCancelled[] = {{"DataPackage", 1274, false, false, 0},    {"TextFromADate", 1332, true, true, 0},
                                   {"BinaryFromADate", 1333, true, false, 0}, {"WholeText", 1252, false, true, 0},
                                   {"ManufacturerText", 1295, false, true, 7}, {"ProfileGroupPackage", 1254, false, false, 10},
                                   {"WebShop", 1331, false, true, 10}};

std::string FileName(const T_ExportCase& c, const std::string& stem) { return stem + (c.text ? ".json" : ".pxpaket"); }

// In the date window the user types a from date long past and confirms.
T_User::Step FromADate() {
    return [](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        if (!dlg || qobject_cast<QMessageBox*>(w) || qobject_cast<QFileDialog*>(w)) return false;
        QLineEdit* from = nullptr;
        for (QLineEdit* e : dlg->findChildren<QLineEdit*>())
            if (e->isVisible() && (!from || e->mapTo(dlg, QPoint(0, 0)).y() < from->mapTo(dlg, QPoint(0, 0)).y())) from = e;
        if (!from) return false;
        from->setFocus();
        QTest::keyClicks(from, QStringLiteral("2020-01-01"));
        ClickOk(dlg);
        return true;
    };
}

// The user picks a file that is there already and says yes to replacing it once the step has
// returned.
T_User::Step PickExistingFile(const fs::path& file) {
    return [file](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        auto* name = dlg ? dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name) return false;
        name->setText(QString::fromStdString(file.string()));
        QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
        return true;
    };
}

// A count written with that separator between each three digits.
QString Grouped(int64_t n, QChar separator) {
    QString digits = QString::number(n), out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

class DesktopExport : public DesktopProgram, public ::testing::WithParamInterface<T_ExportCase> {
protected:
    // The user starts the export: from the window's menu, or from the menu of the node chosen
    // before; the steps answer what it asks until the user is done.
    void StartExport(const T_ExportCase& c, T_User& user) {
        if (c.kind == 0) return Trigger(c.command);
        RightClickSelectedNode();
        Until([&] { return user.Done() && !QApplication::activeModalWidget(); });
    }
    // The steps of an export: from the node's menu first its command, then a date window's.
    static std::vector<T_User::Step> FirstSteps(const T_ExportCase& c) {
        std::vector<T_User::Step> steps;
        if (c.kind) steps.push_back(TakeMenuCommand(c.command));
        if (c.fromDate) steps.push_back(FromADate());
        return steps;
    }
};
class DesktopExportCancelled : public DesktopExport {};
}  // namespace

// 20,000 profile groups with long picture names go out in a package or from a date without being
// held: the peak grows by a part of the file (held as rows first, it took four to five times it).
TEST_P(DesktopExport, ALargeCatalogueGoesOutWithoutItsRowsHeld) {
    const T_ExportCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    // The rows go to the manufacturer whose node the tree shows first, so that the node of a
    // tree's export holds them: as profile groups of it, or as profiles of its first group.
    ASSERT_NO_FATAL_FAILURE(ClickKind(c.kind == 10 ? 10 : 7));
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    ASSERT_NE(uc, nullptr);
    const bool profiles = c.kind == 10;
    const T_ID owner = profiles ? uc->GibIDAktiveProfilgruppe() : uc->GibIDAktiverHersteller();
    ASSERT_FALSE(owner.IsNull());
    T_Error err;
    IWorkSpace& ws = env->WorkSpace();
    ASSERT_TRUE(ws.Execute(std::string("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) ") +
                               (profiles ? "INSERT INTO ALU_PROFILEALLG (ID, PROFILGRUPPE_ID, KURZBEZ, ONLINE) "
                                         : "INSERT INTO ALU_PROFILGRUPPEN (ID, HERSTELLER_ID, KURZBEZ, BILDRESOURCE) ") +
                               "SELECT 5000000 + i, ?1, 'G' || i, ?2 FROM n",
                           {T_Value(owner), T_LStringW::FromUtf8(std::string(2000, 'p'))}, err))
        << ErrorText(err).ToUtf8();
    const fs::path file = env->Folder() / FileName(c, "gross");
    QString said;
    std::vector<T_User::Step> steps = FirstSteps(c);
    steps.push_back(PickFile(file));
    steps.push_back(Press(QMessageBox::Ok, &said));
    // Under the sanitizers the export takes more than the ten seconds a user usually waits.
    T_User user(steps, 6000);
    struct rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    StartExport(c, user);
    getrusage(RUSAGE_SELF, &after);
    ASSERT_TRUE(user.Done());
    const long fileKiB = static_cast<long>(fs::file_size(file) / 1024);
    ASSERT_GT(fileKiB, 38 * 1024);
    if (c.text) {
        EXPECT_NE(FileContent(file).find("\"Kurzbezeichnung\": \"G20000\""), std::string::npos);
    } else {
        const std::string table = profiles ? "ALU_PROFILEALLG" : "ALU_PROFILGRUPPEN";
        EXPECT_EQ(SqliteNumber(file, "SELECT COUNT(*) FROM " + table + " WHERE ID > 5000000"), 20000);
    }
    // Under AddressSanitizer freed memory stays in its quarantine, under ThreadSanitizer touched memory
    // has its shadow: the peak says nothing there.
    if (!kAddressSanitizer && !kThreadSanitizer) {
        // The catalogue's page cache (up to 32 MiB) fills as the rows are read: half the file.
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, fileKiB / 2) << "kilobytes more at the peak, file " << fileKiB;
    }
}

// The export writes under a progress dialog with Cancel; cancelled, the file that was there is as
// it was, nothing is left beside it and nothing is told.
TEST_P(DesktopExportCancelled, ACancelKeepsTheFileThatWasThere) {
    const T_ExportCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    const fs::path folder = env->Folder() / "ziel";
    fs::create_directories(folder);
    const fs::path file = folder / FileName(c, "katalog");
    {
        std::ofstream old(file, std::ios::binary);
        old << "vorher";
    }
    // The export's first read on its worker waits until the user has seen the dialog.
    auto* ws = dynamic_cast<T_SqliteWorkSpace*>(TGetProfApplication().GetWorkSpace());
    ASSERT_NE(ws, nullptr);
    const std::thread::id window = std::this_thread::get_id();
    T_Hold hold;
    ws->SetStatementHook([&](const std::string& sql, int result) {
        if (result == -1 && std::this_thread::get_id() != window && sql.rfind("SELECT", 0) == 0) hold.Wait();
        return SQLITE_OK;
    });
    bool cancel = false;
    QString title, replace;
    if (c.kind) {
        ASSERT_NO_FATAL_FAILURE(ClickKind(c.kind));
    }
    std::vector<T_User::Step> steps = FirstSteps(c);
    steps.push_back(PickExistingFile(file));
    steps.push_back(Press(QMessageBox::Yes, &replace));
    steps.push_back([&](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        if (!dlg || !dlg->findChild<QProgressBar*>() || !dlg->isVisible()) return false;
        title = dlg->windowTitle();
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->isVisible()) {
                cancel = true;
                b->click();
            }
        hold.Release();
        return true;
    });
    T_User user(steps);
    StartExport(c, user);
    hold.Release();
    ws->SetStatementHook(nullptr);
    ASSERT_TRUE(user.Done()) << "the export shows a progress dialog";
    EXPECT_EQ(title, ToQt(TGetResource().GetText(L"TST_EXPORT_SCHREIBT")));
    EXPECT_TRUE(cancel) << "the dialog offers Cancel";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a cancel tells nothing";
    EXPECT_EQ(FileContent(file), "vorher");
    std::vector<std::string> there;
    for (const auto& e : fs::directory_iterator(folder)) there.push_back(e.path().filename().string());
    EXPECT_EQ(there, std::vector<std::string>{file.filename().string()}) << "nothing is left beside the file";
}

INSTANTIATE_TEST_SUITE_P(Exports, DesktopExport, ::testing::ValuesIn(kExports),
                         [](const ::testing::TestParamInfo<T_ExportCase>& i) { return std::string(i.param.name); });
INSTANTIATE_TEST_SUITE_P(Exports, DesktopExportCancelled, ::testing::ValuesIn(kCancelled),
                         [](const ::testing::TestParamInfo<T_ExportCase>& i) { return std::string(i.param.name); });

namespace {
// While it lives, every row of that table a statement hands out off the window's thread takes a
// quarter of a millisecond more, as on a slow disk: a statement over a part of 5,000 rows takes
// more than a second.
class T_SlowRows {
public:
    T_SlowRows(T_SqliteWorkSpace& ws, std::string table) : m_ws(ws), m_table(std::move(table)), m_window(std::this_thread::get_id()) {
        auto lock = m_ws.Lock();
        sqlite3_trace_v2(m_ws.Handle(), SQLITE_TRACE_ROW, &T_SlowRows::Row, this);
    }
    ~T_SlowRows() {
        auto lock = m_ws.Lock();
        sqlite3_trace_v2(m_ws.Handle(), 0, nullptr, nullptr);
    }
    T_SlowRows(const T_SlowRows&) = delete;
    T_SlowRows& operator=(const T_SlowRows&) = delete;

private:
    static int Row(unsigned, void* context, void* statement, void*) {
        auto* self = static_cast<T_SlowRows*>(context);
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        if (std::this_thread::get_id() != self->m_window && sql && std::strstr(sql, self->m_table.c_str()))
            std::this_thread::sleep_for(std::chrono::microseconds(250));
        return 0;
    }
    T_SqliteWorkSpace& m_ws;
    const std::string m_table;
    const std::thread::id m_window;
};
class DesktopExportCancelInAStep : public DesktopExport {};
const T_ExportCase kGathering[] = {{"TextFromADate", 1332, true, true, 0}, {"BinaryFromADate", 1333, true, false, 0}};
}  // namespace

// An export from a date first gathers the rows changed since, a part of rows per statement, before
// it counts a row: a Cancel pressed then ends it within half a second, inside the statement. The file that was there
// stands as it was, nothing is left beside it or in the private temporary folder, nothing is
// told and no row changed.
TEST_P(DesktopExportCancelInAStep, EndsWithinHalfASecondAndLeavesTheFile) {
    const T_ExportCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    // 15,000 profile groups changed now, read slowly: their gathering takes seconds.
    T_Error err;
    IWorkSpace& ws = env->WorkSpace();
    ASSERT_TRUE(ws.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 15000) "
                           "INSERT INTO ALU_PROFILGRUPPEN (ID, HERSTELLER_ID, KURZBEZ, BEZEICHNUNG) "
                           "SELECT 5000000 + i, (SELECT min(ID) FROM ALU_HERSTELLER), 'G' || i, 'Gruppe ' || i FROM n",
                           {}, err))
        << ErrorText(err).ToUtf8();
    const fs::path folder = env->Folder() / "ziel";
    fs::create_directories(folder);
    const fs::path file = folder / FileName(c, "katalog");
    {
        std::ofstream old(file, std::ios::binary);
        old << "vorher";
    }
    const std::vector<std::string> before = TablesButKeySource(*env);
    const fs::path temp(GetTempVerzeichnis().ToUtf8());
    const int tempBefore = FilesStartingWith(temp, "paket");

    const QString title = ToQt(TGetResource().GetText(L"TST_EXPORT_SCHREIBT"));
    QElapsedTimer pressed;
    qint64 closedAfter = -1;
    QString shown, replace;
    std::vector<T_User::Step> steps = FirstSteps(c);
    steps.push_back(PickExistingFile(file));
    steps.push_back(Press(QMessageBox::Yes, &replace));
    steps.push_back([&](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        if (!dlg || dlg->windowTitle() != title || !dlg->findChild<QProgressBar*>() || !dlg->isVisible()) return false;
        if (auto* label = dlg->findChild<QLabel*>()) shown = label->text();
        PressCancelTimed(dlg, pressed, closedAfter);
        return true;
    });
    T_User user(steps, 1500);
    {
        auto* sqlite = dynamic_cast<T_SqliteWorkSpace*>(&ws);
        ASSERT_NE(sqlite, nullptr);
        T_SlowRows slow(*sqlite, "ALU_PROFILGRUPPEN");
        StartExport(c, user);
    }
    ASSERT_TRUE(user.Done()) << "the export shows its progress dialog";
    ASSERT_TRUE(pressed.isValid()) << "Cancel was pressed";
    std::printf("cancelled at \"%s\", the dialog closed %lld ms after the press\n", shown.toUtf8().constData(),
                static_cast<long long>(closedAfter));
    EXPECT_GE(closedAfter, 0) << "the dialog closed";
    EXPECT_LT(closedAfter, 500) << "the Cancel ended the export at \"" << shown.toStdString() << "\"";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a cancel tells nothing";
    EXPECT_EQ(FileContent(file), "vorher");
    std::vector<std::string> there;
    for (const auto& e : fs::directory_iterator(folder)) there.push_back(e.path().filename().string());
    EXPECT_EQ(there, std::vector<std::string>{file.filename().string()}) << "nothing is left beside the file";
    EXPECT_EQ(FilesStartingWith(temp, "paket"), tempBefore) << "the package's private file is gone";
    EXPECT_EQ(DumpDiff(before, TablesButKeySource(*env)), "") << "an export changes no row";
}

INSTANTIATE_TEST_SUITE_P(ExportSteps, DesktopExportCancelInAStep, ::testing::ValuesIn(kGathering),
                         [](const ::testing::TestParamInfo<T_ExportCase>& i) { return std::string(i.param.name); });

namespace {
struct T_LanguageCase {
    const char* language;
    QChar separator;
};
void PrintTo(const T_LanguageCase& c, std::ostream* os) { *os << c.language; }
class DesktopCounts : public DesktopProgram, public ::testing::WithParamInterface<T_LanguageCase> {
protected:
    void SetUp() override { OpenIn(GetParam().language); }
    // 1,500 manufacturers more, their short names the stem and a number.
    void AddManufacturers(const std::string& stem) {
        T_Error err;
        ASSERT_TRUE(env->WorkSpace().Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
                                             "INSERT INTO ALU_HERSTELLER (ID, KURZBEZ) SELECT 5000000 + i, ?1 || i FROM n",
                                             {T_LStringW::FromUtf8(stem)}, err))
            << ErrorText(err).ToUtf8();
    }
};
}  // namespace

// The import asks whether the file's records are to replace the master data with their count
// written with the thousands separator of the user's language.
TEST_P(DesktopCounts, TheImportCountsTheFilesRecordsWithTheLanguagesSeparator) {
    const QChar sep = GetParam().separator;
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    ASSERT_NO_FATAL_FAILURE(AddManufacturers("H"));
    T_Error err;
    T_RecordList rows;
    ASSERT_TRUE(ALU_ReadAllRows(env->WorkSpace(), rows, err)) << ErrorText(err).ToUtf8();
    const int64_t n = static_cast<int64_t>(rows.size());
    rows.clear();
    const fs::path file = env->Folder() / "katalog.json";
    QString said;
    T_User out({PickFile(file), Press(QMessageBox::Ok, &said)});
    Trigger(1252);
    ASSERT_TRUE(out.Done());
    const QString total = Grouped(n, sep);
    QString asked, done;
    T_User in({NoBackup(), PickFile(file), Press(QMessageBox::No, &asked)});
    Trigger(1251);
    ASSERT_TRUE(in.Done());
    EXPECT_EQ(asked.toStdString(), ToQt(TGetResource().GetText(L"TST_IMPORT_ERSETZT_ALLES", T_LStringW(total.toStdWString()))).toStdString());
    EXPECT_TRUE(asked.contains(total)) << asked.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, DesktopCounts, ::testing::Values(T_LanguageCase{"de", QChar('.')}, T_LanguageCase{"en", QChar(',')}),
                         [](const ::testing::TestParamInfo<T_LanguageCase>& i) { return std::string(i.param.language); });

namespace {
class DesktopExportWalk : public DesktopCounts {};
}  // namespace

// Before a data package is written, the keys of its rows and of what they own are walked: the
// progress dialog counts the rows found so far, with the separator of the user's language, and
// its Cancel ends the walk within a moment: the file that was there and the master data stay as
// they were. (Told nothing while it walked, the dialog said "0 / 0", and the walk went on to its
// end after a Cancel.)
TEST_P(DesktopExportWalk, TheWalkCountsTheRowsFoundAndEndsAtCancel) {
    const QChar sep = GetParam().separator;
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    ASSERT_NO_FATAL_FAILURE(AddManufacturers("W"));
    const fs::path folder = env->Folder() / "ziel";
    fs::create_directories(folder);
    const fs::path file = folder / "katalog.pxpaket";
    {
        std::ofstream old(file, std::ios::binary);
        old << "vorher";
    }
    const std::vector<std::string> before = TablesButKeySource(*env);
    // Each manufacturer the package holds is looked for as the walk comes to it, and each adds
    // at least itself to what was found: the walk is held at the 1,200th, after more than a
    // thousand rows were found; the statements it runs after the Cancel are counted.
    auto* ws = dynamic_cast<T_SqliteWorkSpace*>(TGetProfApplication().GetWorkSpace());
    ASSERT_NE(ws, nullptr);
    const std::thread::id window = std::this_thread::get_id();
    T_Hold hold;
    std::atomic<int> looked{0}, afterCancel{0};
    std::atomic<bool> cancelled{false};
    ws->SetStatementHook([&](const std::string& sql, int result) {
        if (result != -1 || std::this_thread::get_id() == window || sql.rfind("SELECT", 0) != 0) return SQLITE_OK;
        if (cancelled) ++afterCancel;
        else if (sql.find("count(*)") != std::string::npos && sql.find("ALU_HERSTELLER") != std::string::npos && ++looked == 1200)
            hold.Wait();
        return SQLITE_OK;
    });
    QString replace, label;
    int64_t found = 0;
    T_User user({PickExistingFile(file), Press(QMessageBox::Yes, &replace), [&](QWidget* w) {
                     auto* dlg = qobject_cast<QDialog*>(w);
                     if (!dlg || !dlg->findChild<QProgressBar*>() || !dlg->isVisible() || looked < 1200) return false;
                     // The label as the held walk left it.
                     for (QLabel* l : dlg->findChildren<QLabel*>()) label = l->text();
                     found = QString(label).remove(QRegularExpression(QStringLiteral("[^0-9]"))).toLongLong();
                     if (found < 1199) return false;
                     cancelled = true;
                     for (QPushButton* b : dlg->findChildren<QPushButton*>())
                         if (b->isVisible()) b->click();
                     hold.Release();
                     return true;
                 }});
    Trigger(1274);
    hold.Release();
    ws->SetStatementHook(nullptr);
    ASSERT_TRUE(user.Done()) << "the walk's dialog counts the rows found; it said: " << label.toStdString();
    EXPECT_EQ(label.toStdString(), ToQt(TGetResource().GetText(L"TST_EXPORT_SAMMELT_ZEILEN", LanguageCountText(found))).toStdString());
    EXPECT_TRUE(label.contains(Grouped(found, sep))) << label.toStdString();
    EXPECT_LT(afterCancel, 50) << "statements the walk ran after the Cancel";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a cancel tells nothing";
    EXPECT_EQ(FileContent(file), "vorher");
    std::vector<std::string> there;
    for (const auto& e : fs::directory_iterator(folder)) there.push_back(e.path().filename().string());
    EXPECT_EQ(there, std::vector<std::string>{file.filename().string()}) << "nothing is left beside the file";
    EXPECT_EQ(DumpDiff(before, TablesButKeySource(*env)), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, DesktopExportWalk, ::testing::Values(T_LanguageCase{"de", QChar('.')}, T_LanguageCase{"en", QChar(',')}),
                         [](const ::testing::TestParamInfo<T_LanguageCase>& i) { return std::string(i.param.language); });

namespace {
// While it lives, every write to a file under the folder takes that much longer, as on a slow
// disk, and with full a number of writes the disk is full after so many: it is the file layer
// of the connections opened meanwhile (the catalogue's own, opened before, keeps its own).
class T_SlowWrites {
public:
    T_SlowWrites(const fs::path& folder, std::chrono::microseconds each, int full = 0) {
        s_folder = folder.string();
        s_each = each;
        s_full = full;
        s_writes = 0;
        s_real = sqlite3_vfs_find(nullptr);
        m_vfs = *s_real;
        m_vfs.pNext = nullptr;
        m_vfs.zName = "langsam";
        m_vfs.szOsFile = static_cast<int>(sizeof(T_File)) + s_real->szOsFile;
        m_vfs.xOpen = &Open;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~T_SlowWrites() { sqlite3_vfs_unregister(&m_vfs); }
    T_SlowWrites(const T_SlowWrites&) = delete;
    T_SlowWrites& operator=(const T_SlowWrites&) = delete;

private:
    struct T_File {
        sqlite3_file base;
        sqlite3_file* real;
        bool slow;
    };
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<T_File*>(f)->real; }
    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        auto* file = reinterpret_cast<T_File*>(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        file->real->pMethods = nullptr;
        file->slow = name && std::string_view(name).starts_with(s_folder);
        const int rc = s_real->xOpen(s_real, name, file->real, flags, outFlags);
        // The file's methods are there whenever the real ones are, also after a failed open.
        file->base.pMethods = file->real->pMethods ? &kMethods : nullptr;
        return rc;
    }
    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), p, n, at); }
    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
        if (reinterpret_cast<T_File*>(f)->slow) {
            if (s_full > 0 && ++s_writes > s_full) return SQLITE_FULL;
            std::this_thread::sleep_for(s_each);
        }
        return Real(f)->pMethods->xWrite(Real(f), p, n, at);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 n) { return Real(f)->pMethods->xTruncate(Real(f), n); }
    static int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* n) { return Real(f)->pMethods->xFileSize(Real(f), n); }
    static int LockIt(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
    static int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
    static int Reserved(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
    static int Control(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
    static int Sector(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int Device(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
    static int ShmMap(sqlite3_file* f, int i, int n, int w, void volatile** p) { return Real(f)->pMethods->xShmMap(Real(f), i, n, w, p); }
    static int ShmLock(sqlite3_file* f, int o, int n, int fl) { return Real(f)->pMethods->xShmLock(Real(f), o, n, fl); }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int d) { return Real(f)->pMethods->xShmUnmap(Real(f), d); }
    static int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** p) { return Real(f)->pMethods->xFetch(Real(f), at, n, p); }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), at, p); }
    static constexpr sqlite3_io_methods kMethods = {3,      &Close,   &Read,    &Write,   &Truncate,   &Sync,     &FileSize,
                                                   &LockIt, &Unlock,  &Reserved, &Control, &Sector,     &Device,   &ShmMap,
                                                   &ShmLock, &ShmBarrier, &ShmUnmap, &Fetch, &Unfetch};
    static inline std::string s_folder;
    static inline std::chrono::microseconds s_each{0};
    static inline int s_full = 0;
    static inline std::atomic<int> s_writes{0};
    static inline sqlite3_vfs* s_real = nullptr;
    sqlite3_vfs m_vfs{};
};

// A timer of the window that counts its turns and the longest wait between two.
class T_Turns {
public:
    T_Turns() {
        QObject::connect(&m_clock, &QTimer::timeout, [this] {
            ++turns;
            if (m_since.isValid()) longest = std::max(longest, m_since.elapsed());
            m_since.start();
        });
        m_clock.start(10);
    }
    void Stop() { m_clock.stop(); }
    int turns = 0;
    qint64 longest = 0;

private:
    QTimer m_clock;
    QElapsedTimer m_since;
};

// The whole binary export of a catalogue of 16 MB to a slow disk: the copy takes seconds.
class DesktopWholeBinaryExport : public DesktopProgram {
protected:
    void Prepare() {
        ASSERT_NO_FATAL_FAILURE(StartWithAccess());
        T_Error err;
        ASSERT_TRUE(env->WorkSpace().Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
                                             "INSERT INTO ALU_PROFILGRUPPEN (ID, HERSTELLER_ID, KURZBEZ, BILDRESOURCE) "
                                             "SELECT 5000000 + i, (SELECT min(ID) FROM ALU_HERSTELLER), 'G' || i, ?1 || i FROM n",
                                             {T_LStringW::FromUtf8(std::string(3900, 'b'))}, err))
            << ErrorText(err).ToUtf8();
        std::vector<T_Row> rows;
        ASSERT_TRUE(env->WorkSpace().Query("PRAGMA page_count", {}, rows, err)) << ErrorText(err).ToUtf8();
        pages = std::get<int64_t>(rows.at(0).at(0));
        ASSERT_GT(pages, 4000);
        source = fs::path(env->WorkSpace().GetPath().ToUtf8());
        folder = env->Folder() / "ziel";
        fs::create_directories(folder);
        file = folder / "katalog.pxdb";
        std::ofstream old(file, std::ios::binary);
        old << "vorher";
        for (const auto& e : fs::directory_iterator(GetTempVerzeichnis().ToUtf8())) tempBefore.insert(e.path().filename().string());
    }
    // What the folder of the file holds.
    std::vector<std::string> InFolder() const {
        std::vector<std::string> there;
        for (const auto& e : fs::directory_iterator(folder)) there.push_back(e.path().filename().string());
        return there;
    }
    // What the private temporary folder holds that it did not hold before.
    std::vector<std::string> NewInTemp() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(GetTempVerzeichnis().ToUtf8()))
            if (!tempBefore.count(e.path().filename().string())) out.push_back(e.path().filename().string());
        return out;
    }
    // The progress dialog of the export as the user sees it: its label tells the pages copied
    // out of the catalogue's pages.
    bool IsTheDialog(QWidget* w, QString& label) const {
        auto* dlg = qobject_cast<QDialog*>(w);
        if (!dlg || dlg->windowTitle() != ToQt(TGetResource().GetText(L"TST_EXPORT_SCHREIBT")) || !dlg->findChild<QProgressBar*>() ||
            !dlg->isVisible())
            return false;
        if (auto* l = dlg->findChild<QLabel*>()) label = l->text();
        return true;
    }
    // The label tells the pages done of the catalogue's pages.
    void ExpectPagesCounted(const QString& label) const {
        const QString done = label.section(QStringLiteral(" / "), 0, 0).remove(QRegularExpression(QStringLiteral("[^0-9]")));
        ASSERT_FALSE(done.isEmpty()) << label.toStdString();
        EXPECT_EQ(label.toStdString(),
                  ToQt(T_JobStep::Text(L"TST_EXPORT_KOPIERT_SEITEN", LanguageCountText(done.toLongLong()) + L" / " + LanguageCountText(pages)))
                      .toStdString());
    }
    int64_t pages = 0;
    fs::path source, folder, file;
    std::set<std::string> tempBefore;
};
}  // namespace

// The copy goes on a worker under the progress dialog, which counts the pages: the window's
// timers keep firing meanwhile. Its Cancel closes the dialog within half a second; the file
// that was there is as it was, nothing is left beside it or in the private temporary folder,
// nothing is told.
TEST_F(DesktopWholeBinaryExport, CancelEndsTheCopyWithinHalfASecondAndKeepsTheFile) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const std::vector<std::string> before = TablesButKeySource(*env);
    int turnsAtDialog = -1;
    T_Turns window;
    QElapsedTimer pressed;
    qint64 closedAfter = -1;
    QString replace, label;
    T_User user({PickExistingFile(file), Press(QMessageBox::Yes, &replace), [&](QWidget* w) {
                     if (!IsTheDialog(w, label)) return false;
                     turnsAtDialog = window.turns;
                     PressCancelTimed(w, pressed, closedAfter);
                     return true;
                 }});
    {
        T_SlowWrites slow(folder, std::chrono::microseconds(600));
        Trigger(1294);
    }
    window.Stop();
    std::printf("the dialog said \"%s\" after %d turns of the window's timer, closed %lld ms after the Cancel; "
                "the timer waited %lld ms at most\n",
                label.toUtf8().constData(), turnsAtDialog, static_cast<long long>(closedAfter), static_cast<long long>(window.longest));
    EXPECT_LT(window.longest, 1000) << "the window's timer waited for the copy";
    ASSERT_TRUE(user.Done()) << "the copy shows its progress dialog";
    ASSERT_NO_FATAL_FAILURE(ExpectPagesCounted(label));
    EXPECT_GE(turnsAtDialog, 10) << "the window's timer fired while the copy ran";
    ASSERT_TRUE(pressed.isValid()) << "the dialog offers Cancel";
    EXPECT_GE(closedAfter, 0) << "the dialog closed";
    EXPECT_LT(closedAfter, 500) << "the Cancel ended the copy";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a cancel tells nothing";
    EXPECT_EQ(FileContent(file), "vorher");
    EXPECT_EQ(InFolder(), std::vector<std::string>{file.filename().string()}) << "nothing is left beside the file";
    EXPECT_EQ(NewInTemp(), std::vector<std::string>{}) << "the private temporary folder is as it was";
    EXPECT_EQ(DumpDiff(before, TablesButKeySource(*env)), "") << "an export changes no row";
}

// Left to its end, the copy replaces the file the user chose with a database equal to the
// catalogue, nothing beside it, and says so.
TEST_F(DesktopWholeBinaryExport, TheFinishedCopyIsTheCatalogue) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    int turnsAtDialog = -1;
    T_Turns window;
    QString replace, label, said;
    T_User user({PickExistingFile(file), Press(QMessageBox::Yes, &replace),
                 [&](QWidget* w) {
                     if (!IsTheDialog(w, label)) return false;
                     turnsAtDialog = window.turns;
                     return true;
                 },
                 Press(QMessageBox::Ok, &said)},
                1000);
    {
        T_SlowWrites slow(folder, std::chrono::microseconds(300));
        Trigger(1294);
    }
    window.Stop();
    std::printf("the dialog said \"%s\" after %d turns of the window's timer, which waited %lld ms at most\n",
                label.toUtf8().constData(), turnsAtDialog, static_cast<long long>(window.longest));
    EXPECT_LT(window.longest, 1000) << "the window's timer waited for the copy";
    ASSERT_TRUE(user.Done()) << "the copy shows its progress dialog, then says it is done";
    ASSERT_NO_FATAL_FAILURE(ExpectPagesCounted(label));
    EXPECT_GE(turnsAtDialog, 10) << "the window's timer fired while the copy ran";
    EXPECT_EQ(said.toStdString(), ToQt(TGetResource().GetText(L"TST_EXPORT_FERTIG", T_LStringW::FromUtf8(file.string()))).toStdString());
    EXPECT_EQ(InFolder(), std::vector<std::string>{file.filename().string()}) << "nothing is left beside the file";
    EXPECT_EQ(NewInTemp(), std::vector<std::string>{});
    const std::vector<std::string> copy = SqliteDump(file), catalogue = SqliteDump(source);
    ASSERT_GT(catalogue.size(), 4000u);
    EXPECT_EQ(DumpDiff(catalogue, copy), "");
}

// The disk fills in the middle of the copy: the user is told the disk is full, and the file that
// was there is as it was, nothing beside it, no row changed.
TEST_F(DesktopWholeBinaryExport, ADiskFullKeepsTheFileAndSaysSo) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const std::vector<std::string> before = TablesButKeySource(*env);
    QString replace, label, said;
    T_User user({PickExistingFile(file), Press(QMessageBox::Yes, &replace), [&](QWidget* w) { return IsTheDialog(w, label); },
                 Press(QMessageBox::Ok, &said)});
    {
        T_SlowWrites slow(folder, std::chrono::microseconds(600), 2000);
        Trigger(1294);
    }
    ASSERT_TRUE(user.Done()) << "the copy shows its progress dialog, then the failure";
    EXPECT_TRUE(said.contains(ToQt(TGetResource().GetText(L"TDI32_DISK_FULL")))) << said.toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(FileContent(file), "vorher");
    EXPECT_EQ(InFolder(), std::vector<std::string>{file.filename().string()}) << "nothing is left beside the file";
    EXPECT_EQ(NewInTemp(), std::vector<std::string>{});
    EXPECT_EQ(DumpDiff(before, TablesButKeySource(*env)), "") << "an export changes no row";
}
