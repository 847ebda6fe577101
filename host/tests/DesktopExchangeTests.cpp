// Before Qt, whose keyword macros would meet the kinds' member names.
#include "module/thermal/UfKombiListe.h"
#include "host/tests/DesktopTestSupport.h"
#include "platform/testsupport/Sanitizers.h"
#include "platform/core/ProfApplication.h"
#include "platform/data/DataTools.h"
#include "platform/data/SqliteWorkSpace.h"
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sys/resource.h>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

// The whole master data as a JSON file in the real window: the file is the JSON library's own
// document of the rows, written as the rows are read (its Cancel: DesktopExportStreamTests.cpp);
// what it holds comes back whole.

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {
std::string Base64(const std::vector<uint8_t>& in) {
    static const char* const digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < in.size(); i += 3) {
        const size_t n = std::min<size_t>(3, in.size() - i);
        uint32_t v = static_cast<uint32_t>(in[i]) << 16;
        if (n > 1) v |= static_cast<uint32_t>(in[i + 1]) << 8;
        if (n > 2) v |= in[i + 2];
        for (size_t k = 0; k < 4; ++k) out += k <= n ? digits[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

// The document the JSON library prints of the rows, an indent of one: every table by name, its
// rows in key order, each row's fields by name and its time of change where it has one.
std::string LibraryDocument(IWorkSpace& ws) {
    T_RecordList rows;
    T_Error err;
    if (!ALU_ReadAllRows(ws, rows, err)) return "failed: " + ErrorText(err).ToUtf8();
    json doc = {{"format", "pexum"}, {"version", 1}, {"tables", json::object()}};
    for (const auto& r : rows) {
        json row = json::object();
        for (int i = 0; i < r->GetFieldCount(); ++i) {
            const T_Value& v = r->Get(i);
            json& f = row[r->Def().fields[static_cast<size_t>(i)].name];
            if (auto* id = std::get_if<T_ID>(&v)) f = id->GetValue();
            else if (auto* n = std::get_if<int32_t>(&v)) f = *n;
            else if (auto* l = std::get_if<int64_t>(&v)) f = *l;
            else if (auto* d = std::get_if<double>(&v)) f = *d;
            else if (auto* b = std::get_if<bool>(&v)) f = *b;
            else if (auto* s = std::get_if<T_LStringW>(&v)) f = s->ToUtf8();
            else if (auto* blob = std::get_if<std::vector<uint8_t>>(&v)) f = Base64(*blob);
            else f = nullptr;
        }
        if (r->GetChangeDate() > 0) row[kChangeColumn] = r->GetChangeDate();
        doc["tables"][r->Def().name].push_back(row);
    }
    return doc.dump(1);
}

// The file's rows with every key and link written as the table and place of the row it names,
// so that the same rows under other keys read alike.
std::string WithoutKeys(const std::string& text) {
    json doc = json::parse(text);
    std::map<int64_t, std::string> place;
    for (auto& [table, rows] : doc["tables"].items()) {
        const T_TableDef* def = FindTableDef(table);
        if (!def || def->keyIndex < 0) continue;
        for (size_t i = 0; i < rows.size(); ++i) place[rows[i][def->fields[static_cast<size_t>(def->keyIndex)].name].get<int64_t>()] = table + "#" + std::to_string(i);
    }
    for (auto& [table, rows] : doc["tables"].items()) {
        const T_TableDef* def = FindTableDef(table);
        if (!def) continue;
        for (auto& row : rows)
            for (const T_FieldDef& f : def->fields) {
                if (f.type != T_FieldType::Id || !row.contains(f.name) || !row[f.name].is_number_integer()) continue;
                auto it = place.find(row[f.name].get<int64_t>());
                if (it != place.end()) row[f.name] = it->second;
            }
    }
    return doc.dump(1);
}


}  // namespace

// The export's file is, byte for byte, what the JSON library prints of the rows: texts with
// quotes, backslashes, control characters and letters beyond ASCII, pictures, fractions large and
// small, rows with and without a time of change.
TEST_F(DesktopProgram, TheJsonExportIsTheLibrarysDocumentOfTheRows) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    T_Error err;
    IWorkSpace& ws = env->WorkSpace();
    ASSERT_TRUE(ws.Execute("INSERT INTO ALU_HERSTELLER (ID, KURZBEZ, BEZEICHNUNG, BILD, GEAENDERT_AM) VALUES (9000001, ?1, ?2, ?3, 0)",
                           {T_LStringW(L"ZEICHEN"), T_LStringW(L"\"Anführung\" \\ Tab\t Zeile\n \x01 Ä€ \U0001F600 /"),
                            std::vector<uint8_t>{0, 1, 2, 250, 255}},
                           err))
        << ErrorText(err).ToUtf8();
    ASSERT_TRUE(ws.Execute("INSERT INTO ALU_BESCHICHTER (ID, KURZBEZ) VALUES (9000002, 'BRUCH')", {}, err)) << ErrorText(err).ToUtf8();
    int64_t key = 9000010;
    for (double d : {0.1, 12.0, -0.0, 1e20, 99.99, -100000.0, 1.0 / 3.0, 5e-324}) {
        ASSERT_TRUE(ws.Execute("INSERT INTO ALU_BESCHICHTER_RABATT (ID, BESCHICHTER_ID, KURZBEZ, PROZENT) VALUES (?1, 9000002, 'R', ?2)",
                               {key++, d}, err))
            << ErrorText(err).ToUtf8();
    }
    const fs::path file = env->Folder() / "katalog.json";
    QString said;
    T_User user({PickFile(file), Press(QMessageBox::Ok, &said)});
    Trigger(1252);
    ASSERT_TRUE(user.Done());
    EXPECT_EQ(said, ToQt(TGetResource().GetText(L"TST_EXPORT_FERTIG", T_LStringW::FromUtf8(file.string()))));
    const std::string written = FileContent(file);
    const std::string expected = LibraryDocument(ws);
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected) << "first difference at byte "
                                     << std::mismatch(written.begin(), written.end(), expected.begin()).first - written.begin();
}

// The demo exported, imported and exported again gives the same rows: only their keys are new.
TEST_F(DesktopProgram, TheDemoExportedAndImportedComesBackWhole) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    const fs::path first = env->Folder() / "erst.json", again = env->Folder() / "wieder.json";
    QString said;
    T_User out({PickFile(first), Press(QMessageBox::Ok, &said)});
    Trigger(1252);
    ASSERT_TRUE(out.Done());
    QString replaces, done;
    T_User in({NoBackup(), PickFile(first), Press(QMessageBox::Yes, &replaces), Press(QMessageBox::Ok, &done)});
    Trigger(1251);
    ASSERT_TRUE(in.Done());
    EXPECT_EQ(done, ToQt(TGetResource().GetText(L"TST_IMPORT_FERTIG", T_LStringW::FromUtf8(first.string()))));
    T_User outAgain({PickFile(again), Press(QMessageBox::Ok, &said)});
    Trigger(1252);
    ASSERT_TRUE(outAgain.Done());
    const std::string a = FileContent(first), b = FileContent(again);
    ASSERT_GT(a.size(), 10000u);
    EXPECT_NE(a, b) << "the import gives the rows new keys";
    EXPECT_TRUE(WithoutKeys(a) == WithoutKeys(b)) << "the rows came back as they went";
}

// A catalogue of 20,000 manufacturers with long picture names goes out without being held: the
// export's peak grows by a small part of the file (held as rows, a document and its text, it took
// several times the file).
TEST_F(DesktopProgram, TheJsonExportOfALargeCatalogueHoldsNoDocument) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    T_Error err;
    ASSERT_TRUE(env->WorkSpace().Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                                         "INSERT INTO ALU_HERSTELLER (ID, KURZBEZ, BILDRESOURCE) SELECT 5000000 + i, 'H' || i, ?1 FROM n",
                                         {T_LStringW::FromUtf8(std::string(2000, 'p'))}, err))
        << ErrorText(err).ToUtf8();
    const fs::path file = env->Folder() / "gross.json";
    QString said;
    T_User user({PickFile(file), Press(QMessageBox::Ok, &said)});
    struct rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    Trigger(1252);
    getrusage(RUSAGE_SELF, &after);
    ASSERT_TRUE(user.Done());
    const long fileKiB = static_cast<long>(fs::file_size(file) / 1024);
    ASSERT_GT(fileKiB, 40 * 1024);
    EXPECT_NE(FileContent(file).find("\"Kurzbezeichnung\": \"H20000\""), std::string::npos);
    // Under AddressSanitizer freed memory stays in its quarantine, under ThreadSanitizer touched memory
    // has its shadow: the peak says nothing there.
    if (!kAddressSanitizer && !kThreadSanitizer) {
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, fileKiB / 4) << "kilobytes more at the peak, file " << fileKiB;
    }
}

namespace {
// The Uf combination of that short name in a file's document.
json& Kombination(json& doc, const std::string& kurz) {
    for (json& row : doc["tables"]["UfProfilkombination"])
        if (row["Kurzbezeichnung"] == kurz) return row;
    static json none;
    ADD_FAILURE() << "no combination " << kurz;
    return none;
}
}  // namespace

// A file of an earlier version wrote the any and none entries of the Uf lists as the texts it
// showed. After its import every such search string is the editor's again (the list shows the
// entry's text, not the old string); a string that names neither, the order score and every
// other row stay as the file had them.
TEST_F(DesktopProgram, AnImportWritesTheUfSearchStringsOfAnyAndNoneAsTheEditorDoes) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    const fs::path first = env->Folder() / "erst.json", alt = env->Folder() / "alt.json", again = env->Folder() / "wieder.json";
    QString said;
    T_User out({PickFile(first), Press(QMessageBox::Ok, &said)});
    Trigger(1252);
    ASSERT_TRUE(out.Done());
    json doc = json::parse(FileContent(first));
    ASSERT_EQ(Kombination(doc, "UF-RF-24")["SuchString_Right1"], "|ID(20)_Ohne|");
    ASSERT_EQ(Kombination(doc, "UF-KOPP")["SuchString_Left1"], "|ID(10)_Beliebig|");
    ASSERT_EQ(Kombination(doc, "UF-RF-FIB")["SuchString_Left1"], "|AT65-100|");
    json old = doc;
    Kombination(old, "UF-RF-24")["SuchString_Right1"] = "|ohne|";
    Kombination(old, "UF-RF-24")["SuchString_Right2"] = "|OHNE|";
    Kombination(old, "UF-RF-24")["Reihenfolge"] = 99;
    Kombination(old, "UF-KOPP")["SuchString_Left1"] = "|Beliebig|";
    Kombination(old, "UF-RF-FIB")["SuchString_Left1"] = "|AT65-ALT|";
    {
        std::ofstream f(alt, std::ios::binary);
        f << old.dump(1);
    }
    QString replaces, done;
    T_User in({NoBackup(), PickFile(alt), Press(QMessageBox::Yes, &replaces), Press(QMessageBox::Ok, &done)});
    Trigger(1251);
    ASSERT_TRUE(in.Done());
    EXPECT_EQ(done, ToQt(TGetResource().GetText(L"TST_IMPORT_FERTIG", T_LStringW::FromUtf8(alt.string()))));

    // The kind-1 list shows the none entry's text in UF-RF-24's Right1 and Right2 columns.
    ASSERT_NO_FATAL_FAILURE(ClickKind(72));
    auto* view = AnyView<T_Pac_View_ALU_ListeUfProfilkombination>();
    ASSERT_NE(view, nullptr);
    T_ListView* list = view->Get<T_ListView>(T_Pac_View_ALU_ListeUfProfilkombination::ID_LISTE);
    auto* qtList = Peer<QTreeView>(list);
    ASSERT_NE(qtList, nullptr);
    const int row = list->FindRowByText(0, L"UF-RF-24");
    ASSERT_GE(row, 0);
    const std::string ohne = TGetResource().GetText(L"ALU_OHNE").ToUtf8();
    for (int col : {5, 6}) EXPECT_EQ(qtList->model()->index(row, col).data().toString().toStdString(), ohne) << "column " << col;

    T_User outAgain({PickFile(again), Press(QMessageBox::Ok, &said)});
    Trigger(1252);
    ASSERT_TRUE(outAgain.Done());
    json got = json::parse(FileContent(again));
    json want = old;
    Kombination(want, "UF-RF-24")["SuchString_Right1"] = "|ID(20)_Ohne|";
    Kombination(want, "UF-RF-24")["SuchString_Right2"] = "|ID(20)_Ohne|";
    Kombination(want, "UF-KOPP")["SuchString_Left1"] = "|ID(10)_Beliebig|";
    EXPECT_EQ(Kombination(got, "UF-RF-24")["Reihenfolge"], 99);
    EXPECT_EQ(Kombination(got, "UF-RF-FIB")["SuchString_Left1"], "|AT65-ALT|");
    // The two rows written again carry the time of that write; nothing else differs.
    for (const char* kurz : {"UF-RF-24", "UF-KOPP"}) {
        Kombination(want, kurz).erase(kChangeColumn);
        Kombination(got, kurz).erase(kChangeColumn);
    }
    EXPECT_TRUE(WithoutKeys(want.dump(1)) == WithoutKeys(got.dump(1))) << "only the any and none strings were written";
}

// Thousands of keys side by side and thousands alike in all their low 32 bits, each group naming
// a manufacturer far from it in the file: after the import every link names the row it named.
TEST_F(DesktopProgram, AnImportOfKeysSideBySideAndAlikeInTheirLowBitsKeepsEveryLink) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    const fs::path first = env->Folder() / "erst.json", many = env->Folder() / "viele.json", again = env->Folder() / "wieder.json";
    QString said;
    T_User out({PickFile(first), Press(QMessageBox::Ok, &said)});
    Trigger(1252);
    ASSERT_TRUE(out.Done());
    json doc = json::parse(FileContent(first));
    json& makers = doc["tables"]["Hersteller"];
    json& groups = doc["tables"]["Profilgruppen"];
    ASSERT_FALSE(makers.empty());
    ASSERT_FALSE(groups.empty());
    // Above every key of the file (keys are the catalogue's, not a table's), so the rows keep
    // their order in the export again.
    int64_t largest = 0;
    for (auto& [table, rows] : doc["tables"].items())
        for (const json& r : rows)
            if (r.contains("ID") && r["ID"].is_number_integer()) largest = std::max(largest, r["ID"].get<int64_t>());
    constexpr int kMany = 6000;
    const int64_t makerBase = ((largest >> 32) + 1) << 32, groupBase = makerBase + (int64_t(kMany) << 32) + 1;
    const json maker = makers.front(), group = groups.front();
    for (int i = 0; i < kMany; ++i) {
        json m = maker;
        m["ID"] = makerBase + (int64_t(i) << 32);
        m["Kurzbezeichnung"] = "K" + std::to_string(i);
        makers.push_back(m);
    }
    for (int i = 0; i < kMany; ++i) {
        json g = group;
        g["ID"] = groupBase + i;
        g["Hersteller"] = makerBase + (int64_t(kMany - 1 - i) << 32);
        g["Kurzbezeichnung"] = "G" + std::to_string(i);
        groups.push_back(g);
    }
    const std::string text = doc.dump(1);
    {
        std::ofstream f(many, std::ios::binary);
        f << text;
    }
    QString replaces, done;
    T_User in({NoBackup(), PickFile(many), Press(QMessageBox::Yes, &replaces), Press(QMessageBox::Ok, &done)});
    Trigger(1251);
    ASSERT_TRUE(in.Done());
    EXPECT_EQ(done, ToQt(TGetResource().GetText(L"TST_IMPORT_FERTIG", T_LStringW::FromUtf8(many.string()))));
    T_User outAgain({PickFile(again), Press(QMessageBox::Ok, &said)});
    Trigger(1252);
    ASSERT_TRUE(outAgain.Done());
    const std::string back = FileContent(again);
    EXPECT_EQ(json::parse(back)["tables"]["Profilgruppen"].size(), groups.size());
    EXPECT_TRUE(WithoutKeys(text) == WithoutKeys(back)) << "every row came back naming the rows it named";
}
