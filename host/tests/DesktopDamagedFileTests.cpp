#include "host/tests/DesktopTestSupport.h"
#include "host/tests/SqliteFileSupport.h"
#include <fstream>
#include <sstream>

// Files of the program's own making, damaged afterwards or given to the wrong command: each is
// refused through the menu with its reason in words, and the catalogue stays as it was. The
// same files undamaged are taken, as they always were.

namespace fs = std::filesystem;

namespace {
enum class T_Made { Backup, Package, Text };

struct T_DamagedCase {
    const char* name;
    T_Made made;
    int command;        // the import that is given the file
    const char* sql;    // run on the file made (nullptr: the file as it is)
    const char* key;    // the refusal
    const char* where;  // the refusal's value after the file's name, or "" where it names the file alone
                        // (nullptr: a table, a record and a field it names, not checked here)
};

void PrintTo(const T_DamagedCase& c, std::ostream* os) { *os << c.name; }

const char* const kNoUtf8 =
    "UPDATE ALU_HERSTELLER SET BEZEICHNUNG = CAST(x'c328fffe' AS TEXT) WHERE ID = (SELECT min(ID) FROM ALU_HERSTELLER)";
const char* const kNoManufacturer = "UPDATE ALU_PROFILGRUPPEN SET HERSTELLER_ID = 424242";
const char* const kNullCharacter =
    "UPDATE ALU_HERSTELLER SET BEZEICHNUNG = CAST(x'41004200' AS TEXT) WHERE ID = (SELECT min(ID) FROM ALU_HERSTELLER)";

const T_DamagedCase kDamaged[] = {
    {"BackupWithoutItsProfileTable", T_Made::Backup, 1293, "DROP TABLE ALU_PROFILEALLG", "TST_IMPORT_TABELLE_FEHLT", ", ALU_PROFILEALLG"},
    {"BackupWhoseGroupsNameNoManufacturer", T_Made::Backup, 1293, kNoManufacturer, "TST_IMPORT_OHNE_BESITZER", nullptr},
    {"BackupWithTextThatIsNoUtf8", T_Made::Backup, 1293, kNoUtf8, "TST_IMPORT_FELD_KEIN_UTF8", nullptr},
    {"BackupWithANullCharacter", T_Made::Backup, 1293, kNullCharacter, "TST_IMPORT_FELD_NULLZEICHEN", nullptr},
    {"BackupOfANewerVersion", T_Made::Backup, 1293, "PRAGMA user_version = 99", "TST_MSG_DB_ZU_NEU", ""},
    {"PackageGivenToTheImport", T_Made::Package, 1293, nullptr, "TST_IMPORT_IST_DATENPAKET", ""},
    {"BackupGivenToThePackageInstall", T_Made::Backup, 1275, nullptr, "TST_DATENPAKET_IST_KATALOG", ""},
    {"PackageWithoutItsProfileTable", T_Made::Package, 1275, "DROP TABLE ALU_PROFILEALLG", "TST_IMPORT_TABELLE_FEHLT", ", ALU_PROFILEALLG"},
    {"PackageWhoseGroupsNameNoManufacturer", T_Made::Package, 1275, kNoManufacturer, "TST_IMPORT_OHNE_BESITZER", nullptr},
    {"PackageWithTextThatIsNoUtf8", T_Made::Package, 1275, kNoUtf8, "TST_IMPORT_FELD_KEIN_UTF8", nullptr},
    {"PackageWithANullCharacter", T_Made::Package, 1275, kNullCharacter, "TST_IMPORT_FELD_NULLZEICHEN", nullptr},
    {"PackageOfANewerVersion", T_Made::Package, 1275, "PRAGMA user_version = 99", "TST_MSG_DB_ZU_NEU", ""},
    {"TextOfAnUnknownVersion", T_Made::Text, 1251, "99", "TST_IMPORT_VERSION_UNBEKANNT", ""},
    {"TextOfAVersionThatIsNoNumber", T_Made::Text, 1251, "\"1\"", "TST_IMPORT_VERSION_UNBEKANNT", ""},
};

// The files undamaged: each import asks before it replaces anything.
struct T_OwnCase {
    const char* name;
    T_Made made;
    int command;
    const char* asks;
};
void PrintTo(const T_OwnCase& c, std::ostream* os) { *os << c.name; }
const T_OwnCase kOwn[] = {{"Backup", T_Made::Backup, 1293, "TST_IMPORT_ERSETZT_ALLES"},
                          {"Package", T_Made::Package, 1275, "TST_DATENPAKET_ERSETZEN"},
                          {"Text", T_Made::Text, 1251, "TST_IMPORT_ERSETZT_ALLES"},
                          {"TextWithoutItsVersion", T_Made::Text, 1251, "TST_IMPORT_ERSETZT_ALLES"}};

// The text file with another version than the one it was written with.
void PutVersion(const fs::path& file, const std::string& version) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    const std::string written = "\"version\": 1\n}";
    const size_t at = text.rfind(written);
    ASSERT_NE(at, std::string::npos) << "the export names its version last";
    text.replace(at, written.size(), "\"version\": " + version + "\n}");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

class DesktopDamagedFiles : public DesktopProgram {
protected:
    // The file as the user makes it: the binary export, the data package of all manufacturers or
    // the text export, from the Tools menu.
    fs::path Make(T_Made made) {
        const char* names[] = {"katalog.pxdb", "paket.pxpaket", "katalog.json"};
        const int commands[] = {1294, 1274, 1252};
        const fs::path file = env->Folder() / names[static_cast<int>(made)];
        QString said;
        T_User user({PickFile(file), Press(QMessageBox::Ok, &said)});
        Trigger(commands[static_cast<int>(made)]);
        EXPECT_TRUE(user.Done()) << "the export tells that it wrote the file";
        EXPECT_TRUE(fs::exists(file)) << said.toStdString();
        return file;
    }
    // The user's steps up to the file: the whole-catalogue imports ask for a backup first.
    static std::vector<T_User::Step> ToTheFile(int command, const fs::path& file) {
        std::vector<T_User::Step> steps;
        if (command != 1275) steps.push_back(NoBackup());
        steps.push_back(PickFile(file));
        return steps;
    }
};
class DesktopDamagedFile : public DesktopDamagedFiles, public ::testing::WithParamInterface<T_DamagedCase> {};
class DesktopOwnFile : public DesktopDamagedFiles, public ::testing::WithParamInterface<T_OwnCase> {};
}  // namespace

TEST_P(DesktopDamagedFile, IsRefusedWithItsReasonAndNothingChanges) {
    const T_DamagedCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    const fs::path file = Make(c.made);
    ASSERT_TRUE(fs::exists(file));
    if (c.made == T_Made::Text) {
        ASSERT_NO_FATAL_FAILURE(PutVersion(file, c.sql));
    } else if (c.sql) {
        std::string failure;
        ASSERT_TRUE(SqliteRun(file, c.sql, failure)) << failure;
    }
    const std::vector<std::string> before = TablesButKeySource(*env);

    QString said;
    std::vector<T_User::Step> steps = ToTheFile(c.command, file);
    steps.push_back(Press(QMessageBox::Ok, &said));
    T_User user(steps);
    Trigger(c.command);
    ASSERT_TRUE(user.Done()) << "the file is refused with a message; the box said: " << said.toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing is asked after the refusal";
    const QString text = ToQt(TGetResource().GetText(T_LStringW::FromUtf8(c.key)));
    if (c.where) {
        const T_LStringW value = T_LStringW::FromUtf8(file.string() + c.where);
        EXPECT_EQ(said, ToQt(TGetResource().GetText(T_LStringW::FromUtf8(c.key), value)));
    } else {
        // Table, record and field follow the text before the value.
        EXPECT_TRUE(said.startsWith(text.section(QStringLiteral("@(1)"), 0, 0))) << said.toStdString();
    }
    EXPECT_EQ(DumpDiff(before, TablesButKeySource(*env)), "") << "a refused file changes nothing";
}

TEST_P(DesktopOwnFile, IsTakenAsBefore) {
    const T_OwnCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    const fs::path file = Make(c.made);
    ASSERT_TRUE(fs::exists(file));
    // Files written before the version was named are of the first.
    if (std::string_view(c.name) == "TextWithoutItsVersion") {
        std::ifstream in(file, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        std::string text = all.str();
        const size_t at = text.rfind(",\n \"version\": 1");
        ASSERT_NE(at, std::string::npos);
        text.erase(at, std::string(",\n \"version\": 1").size());
        in.close();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    const std::vector<std::string> before = TablesButKeySource(*env);
    QString asked;
    std::vector<T_User::Step> steps = ToTheFile(c.command, file);
    steps.push_back(Press(QMessageBox::No, &asked));
    T_User user(steps);
    Trigger(c.command);
    ASSERT_TRUE(user.Done()) << "the file is read and the import asks before it replaces anything";
    const QString question = ToQt(TGetResource().GetText(T_LStringW::FromUtf8(c.asks)));
    EXPECT_TRUE(asked.startsWith(question.section(QStringLiteral("@(1)"), 0, 0))) << asked.toStdString();
    EXPECT_EQ(DumpDiff(before, TablesButKeySource(*env)), "") << "declined, nothing changes";
}

INSTANTIATE_TEST_SUITE_P(Files, DesktopDamagedFile, ::testing::ValuesIn(kDamaged),
                         [](const ::testing::TestParamInfo<T_DamagedCase>& i) { return std::string(i.param.name); });
INSTANTIATE_TEST_SUITE_P(Files, DesktopOwnFile, ::testing::ValuesIn(kOwn),
                         [](const ::testing::TestParamInfo<T_OwnCase>& i) { return std::string(i.param.name); });

namespace {
// Every null (or 0) a link column holds, over the declared tables; a catalogue's or, with file,
// a package file's.
int64_t NullLinks(IWorkSpace* ws, const fs::path& file = {}) {
    int64_t n = 0;
    for (const T_TableDef* def : AllTableDefs())
        for (size_t i = 0; i < def->fields.size(); ++i) {
            const T_FieldDef& f = def->fields[i];
            if (static_cast<int>(i) == def->keyIndex || f.type != T_FieldType::Id) continue;
            const std::string sql = std::string("SELECT count(*) FROM \"") + def->table + "\" WHERE \"" + f.column + "\" IS NULL OR \"" +
                                    f.column + "\" = 0";
            if (ws) {
                std::vector<T_Row> rows;
                T_Error err;
                if (ws->Query(sql, {}, rows, err) && !rows.empty())
                    if (const auto* c = std::get_if<int64_t>(&rows[0][0])) n += *c;
            } else {
                n += std::max<int64_t>(0, SqliteNumber(file, sql));
            }
        }
    return n;
}

// A table of the package whose rows no declared field names: a row of it may lose its key.
const T_TableDef* NamedByNone(const fs::path& package) {
    for (const T_TableDef* def : AllTableDefs()) {
        if (def->keyIndex < 0 || SqliteNumber(package, std::string("SELECT count(*) FROM \"") + def->table + "\"") <= 0) continue;
        bool named = false;
        for (const T_TableDef* other : AllTableDefs())
            for (const T_FieldDef& f : other->fields) named = named || (f.refTable && std::string_view(f.refTable) == def->name);
        if (!named) return def;
    }
    return nullptr;
}
}  // namespace

// A package row under the key 0 (a file made elsewhere): the install gives it a new key as every
// other row, and points no link at it: a null link stays null (a map of old keys that took null
// for a key pointed every empty link of the package at that row).
TEST_F(DesktopDamagedFiles, APackageRowUnderTheKeyZeroComesInAndEveryNullLinkStaysNull) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    const fs::path file = Make(T_Made::Package);
    ASSERT_TRUE(fs::exists(file));
    const T_TableDef* leaf = NamedByNone(file);
    ASSERT_NE(leaf, nullptr);
    const std::string table = std::string("\"") + leaf->table + "\"", key = std::string("\"") + leaf->fields[static_cast<size_t>(leaf->keyIndex)].column + "\"";
    std::string failure;
    ASSERT_TRUE(SqliteRun(file, "UPDATE " + table + " SET " + key + " = 0 WHERE " + key + " = (SELECT min(" + key + ") FROM " + table + ")", failure))
        << failure;
    ASSERT_EQ(SqliteNumber(file, "SELECT count(*) FROM " + table + " WHERE " + key + " = 0"), 1) << leaf->table;
    const int64_t nullsInFile = NullLinks(nullptr, file);
    ASSERT_GT(nullsInFile, 100) << "the package holds empty links";
    IWorkSpace* ws = &env->WorkSpace();
    const int64_t nullsBefore = NullLinks(ws);
    const int64_t rowsBefore = SqliteNumber(file, "SELECT count(*) FROM " + table);

    QString asked, done;
    T_User user({PickFile(file), Press(QMessageBox::Yes, &asked), Press(QMessageBox::Ok, &done)});
    Trigger(1275);
    ASSERT_TRUE(user.Done()) << asked.toStdString() << " / " << done.toStdString();
    EXPECT_EQ(done, ToQt(TGetResource().GetText(L"TST_DATENPAKET_EINGESPIELT", T_LStringW::FromUtf8(file.string()))));
    EXPECT_EQ(NullLinks(ws), nullsBefore) << "every empty link of the package came in empty";
    std::vector<T_Row> rows;
    T_Error err;
    ASSERT_TRUE(ws->Query("SELECT count(*), sum(" + key + " = 0) FROM " + table, {}, rows, err)) << ErrorText(err).ToUtf8();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<int64_t>(rows[0][0]), rowsBefore) << leaf->table << ": the row of key 0 came in too";
    EXPECT_EQ(std::get<int64_t>(rows[0][1]), 0) << "under a key of its own";
}
