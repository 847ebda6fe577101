#include "host/tests/DesktopTestSupport.h"
#include "platform/testsupport/Sanitizers.h"
#include "platform/core/ProfApplication.h"
#include "platform/data/DataTools.h"
#include "platform/data/SqliteWorkSpace.h"
#include <sqlite3.h>
#include <sys/resource.h>
#include <fstream>
#include <sstream>
#include <thread>

// The data package and the exports from a date in the real window: written as their rows are
// read, under a progress dialog whose Cancel keeps the file that was there; and the counts the
// export and the import tell, in the user's language.

namespace fs = std::filesystem;

namespace {
// How the user starts one of the exports: the command, and whether it asks a date window first.
struct T_ExportCase {
    const char* name;
    int command;
    bool fromDate;
};

void PrintTo(const T_ExportCase& c, std::ostream* os) { *os << c.name; }

const T_ExportCase kExports[] = {{"DataPackage", 1274, false}, {"TextFromADate", 1332, true}, {"BinaryFromADate", 1333, true}};
// The whole text export writes under the same dialog.
const T_ExportCase kCancelled[] = {{"DataPackage", 1274, false}, {"TextFromADate", 1332, true}, {"BinaryFromADate", 1333, true},
                                   {"WholeText", 1252, false}};

std::string FileName(const T_ExportCase& c, const std::string& stem) {
    return stem + (c.command == 1332 || c.command == 1252 ? ".json" : ".pxpaket");
}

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

class DesktopExport : public DesktopProgram, public ::testing::WithParamInterface<T_ExportCase> {};
class DesktopExportCancelled : public DesktopExport {};
}  // namespace

// 20,000 profile groups with long picture names go out in a package or from a date without being
// held: the peak grows by a part of the file (held as rows first, it took four to five times it).
TEST_P(DesktopExport, ALargeCatalogueGoesOutWithoutItsRowsHeld) {
    const T_ExportCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    T_Error err;
    IWorkSpace& ws = env->WorkSpace();
    ASSERT_TRUE(ws.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                           "INSERT INTO ALU_PROFILGRUPPEN (ID, HERSTELLER_ID, KURZBEZ, BILDRESOURCE) "
                           "SELECT 5000000 + i, (SELECT MIN(ID) FROM ALU_HERSTELLER), 'G' || i, ?1 FROM n",
                           {T_LStringW::FromUtf8(std::string(2000, 'p'))}, err))
        << ErrorText(err).ToUtf8();
    const fs::path file = env->Folder() / FileName(c, "gross");
    QString said;
    std::vector<T_User::Step> steps;
    if (c.fromDate) steps.push_back(FromADate());
    steps.push_back(PickFile(file));
    steps.push_back(Press(QMessageBox::Ok, &said));
    T_User user(steps);
    struct rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    Trigger(c.command);
    getrusage(RUSAGE_SELF, &after);
    ASSERT_TRUE(user.Done());
    const long fileKiB = static_cast<long>(fs::file_size(file) / 1024);
    ASSERT_GT(fileKiB, 38 * 1024);
    if (c.command == 1332) {
        EXPECT_NE(FileContent(file).find("\"Kurzbezeichnung\": \"G20000\""), std::string::npos);
    } else {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM ALU_PROFILGRUPPEN WHERE ID > 5000000", -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int64(st, 0), 20000);
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    // Under AddressSanitizer freed memory stays in its quarantine: the peak says nothing there.
    if (!kAddressSanitizer) {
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
    std::vector<T_User::Step> steps;
    if (c.fromDate) steps.push_back(FromADate());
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
    Trigger(c.command);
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
struct T_LanguageCase {
    const char* language;
    QChar separator;
};
void PrintTo(const T_LanguageCase& c, std::ostream* os) { *os << c.language; }
class DesktopCounts : public DesktopProgram, public ::testing::WithParamInterface<T_LanguageCase> {
protected:
    void SetUp() override { OpenIn(GetParam().language); }
};
}  // namespace

// The import asks whether the file's records are to replace the master data with their count
// written with the thousands separator of the user's language.
TEST_P(DesktopCounts, TheImportCountsTheFilesRecordsWithTheLanguagesSeparator) {
    const QChar sep = GetParam().separator;
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    T_Error err;
    ASSERT_TRUE(env->WorkSpace().Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
                                         "INSERT INTO ALU_HERSTELLER (ID, KURZBEZ) SELECT 5000000 + i, 'H' || i FROM n",
                                         {}, err))
        << ErrorText(err).ToUtf8();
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
