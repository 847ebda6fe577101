// Reading a price list of 100,000 prices (10,000 profiles × 10 price groups) into a profile group
// as the import dialog does (file read and checked, then written as one background job), beside
// a bare import of the same file: the lines parsed, the profiles' and price groups' names
// resolved through the group's rows read once, the prices inserted by a prepared statement in
// one transaction. Before every run of either side the group holds no price, so both write every row.
#include "bench/WriteBench.h"
#include "platform/business/prices/ProfilPreise.h"
#include "platform/core/UserManager.h"
#include "platform/data/BoFactory.h"
#include "platform/data/Records.h"
#include "platform/settings/UserSettings.h"
#include <fstream>
#include <sqlite3.h>
#include <cstdlib>
#include <unordered_map>

using namespace pexum_bench;

// Builds a catalogue, adds ten price groups and writes preise.csv once; both sides then load that
// one file into the same price table. The goal's lambdas share main's locals by reference: leeren
// empties the table, the subject goes through ALU_ProfilPreise, the baseline talks to SQLite
// directly. The checks after RunAll read what those lambdas left behind, and incomplete rows turn
// the exit code into 2 whatever the timing gave.
int main(int argc, char** argv) {
    T_WriteBench b(argc, argv, "prices");
    T_CatalogueSize size;
    size.profile = b.Scaled(10000);
    constexpr int kGruppen = 10;
    T_SqliteWorkSpace* ws = b.Open(size.profile);
    if (!ws) return 2;
    const T_BenchFolder& folder = b.folder;
    T_Error err;
    auto groups = T_VelmarBO_Profilgruppen::Select(*ws, {}, {}, err);
    auto profiles = T_VelmarBO_ProfileAllg::Select(*ws, {}, {{"Kurzbezeichnung"}}, err);
    if (groups.empty() || static_cast<int>(profiles.size()) != size.profile) {
        std::fprintf(stderr, "the source rows could not be read\n");
        return 2;
    }
    const T_ID gruppe = groups.front()->GetKid();
    // The new price groups must belong to the profile group's manufacturer: the baseline looks
    // them up by HERSTELLER_ID and would otherwise skip every line.
    const T_ID hersteller = groups.front()->GetRecord().GetHersteller();
    std::vector<T_ID> preisgruppen;
    for (int i = 0; i < kGruppen; ++i) {
        T_VelmarBO_Preisgruppe pg;
        pg.Rec().SetHersteller(hersteller);
        pg.Rec().SetFarbkz(0);
        pg.Rec().SetKurzbezeichnung(L"PG" + T_LStringW::Number(static_cast<long long>(i)));
        if (!pg.Insert(*ws, err)) return 2;
        preisgruppen.push_back(pg.GetKid());
    }
    // The file and the same rows in memory, in the file's order.
    struct Zeile {
        T_ID profil, preisgruppe;
        double preis;
    };
    // Its size serves twice: as the running row number in the price formula and as the row count
    // both sides have to reach.
    std::vector<Zeile> zeilen;
    const T_LStringW datei = folder.WFile("preise.csv");
    {
        std::ofstream out(folder.File("preise.csv"), std::ios::binary);
        out << "Profil;Preisgruppe;Preis;Rabattgruppe\n";
        for (const auto& p : profiles)
            for (int i = 0; i < kGruppen; ++i) {
                // Quarter steps that repeat after 1,000 rows: row 3 costs 10.75, row 999 costs
                // 259.75, row 1000 costs 10 again. They fit the stream's default six digits, so
                // the text loses nothing.
                const double preis = 10.0 + static_cast<double>(zeilen.size() % 1000) / 4.0;
                // The closing semicolon leaves the discount group empty. The baseline needs it
                // too, since it skips a line in which it finds no third semicolon.
                out << p->GetRecord().GetKurzbezeichnung().ToUtf8() << ";PG" << i << ";" << preis << ";\n";
                zeilen.push_back({p->GetKid(), preisgruppen[static_cast<size_t>(i)], preis});
            }
    }
    const T_TableDef& def = T_Velmar_ProfPreisgruppen::StaticDef();
    auto leeren = [&] {
        int64_t n = 0;
        T_Error e;
        T_RecordStore::DeleteWhere(*ws, def, {}, n, e);
    };
    bool importiert = true;
    T_Goal g;
    g.name = "price-list import, " + std::to_string(zeilen.size()) + " prices / bare parse, name lookup, prepared insert";
    g.ratioLimit = 2.0;
    g.prepare = leeren;
    g.subject = [&] {
        T_Error e;
        int n = 0;
        ALU_Preisliste::Aufbau a{2, 1, 2, 3, 0, 0};
        // importiert stands last in the chain, so a failure sticks while later runs still do the
        // whole import.
        importiert = ALU_ProfilPreise::Importieren(ws, gruppe, 0, T_FileName(datei), a, e, &n) &&
                     n == static_cast<int>(zeilen.size()) && importiert;
    };
    // Not reset between runs and raised before use: the first bare row gets 4000000001, and no
    // later bare run repeats a key.
    int64_t key = 4000000000;
    size_t bareRows = 0;
    // The names of one owner's rows, short name to key.
    auto names = [](sqlite3* db, const char* sql, int64_t owner) {
        // A short name that occurs twice keeps the key read first, because emplace does not
        // overwrite.
        std::unordered_map<std::string, int64_t> m;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        sqlite3_bind_int64(st, 1, owner);
        while (sqlite3_step(st) == SQLITE_ROW)
            m.emplace(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), sqlite3_column_bytes(st, 1)),
                      sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
        return m;
    };
    g.baseline = [&] {
        auto lock = ws->Lock();
        sqlite3* db = ws->Handle();
        const auto profil = names(db, "SELECT ID, KURZBEZ FROM ALU_PROFILEALLG WHERE PROFILGRUPPE_ID = ?1", gruppe.GetValue());
        const auto preisgruppe = names(db, "SELECT ID, KURZBEZ FROM ALU_PREISGRUPPE WHERE HERSTELLER_ID = ?1", hersteller.GetValue());
        std::ifstream in(folder.File("preise.csv"), std::ios::binary);
        std::string line;
        std::getline(in, line);  // the heading
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(db, def.insertSql.c_str(), -1, &ins, nullptr);
        // The insert's parameters are taken in field order; FieldIndex counts from 0, SQLite's
        // parameters from 1.
        auto at = [&](const char* column) { return def.FieldIndex(column) + 1; };
        bareRows = 0;
        while (std::getline(in, line)) {
            // In "P1;PG3;10.75;" a, b and c are 2, 6 and 12. The profile is the first two
            // characters, the price group the three from position 3, and strtod reads from
            // position 7 up to the last semicolon.
            const size_t a = line.find(';'), b = line.find(';', a + 1), c = line.find(';', b + 1);
            if (c == std::string::npos) continue;
            auto p = profil.find(line.substr(0, a));
            auto pg = preisgruppe.find(line.substr(a + 1, b - a - 1));
            if (p == profil.end() || pg == preisgruppe.end()) continue;
            const double preis = std::strtod(line.c_str() + b + 1, nullptr);
            sqlite3_bind_int64(ins, def.keyIndex + 1, ++key);
            sqlite3_bind_int64(ins, at("PROFIL_ID"), p->second);
            sqlite3_bind_int64(ins, at("PROFILGRUPPE_ID"), gruppe.GetValue());
            sqlite3_bind_int64(ins, at("PREISGRUPPE_ID"), pg->second);
            sqlite3_bind_int(ins, at("AUSFART"), 0);
            sqlite3_bind_null(ins, at("VARIANTE_ID"));
            sqlite3_bind_double(ins, at("PREIS"), preis);
            sqlite3_bind_null(ins, at("RABATTGRUPPE_ID"));
            if (sqlite3_step(ins) == SQLITE_DONE) ++bareRows;
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    };
    int rc = RunAll({g}, b.options);
    int64_t rows = 0;
    T_RecordStore::Count(*ws, def, {}, rows, err);
    // rows counts what the last run left in the table, whichever side made it, and bareRows covers
    // the last bare run. importiert covers every run of the subject, so an earlier failed import
    // still shows here.
    if (!importiert || rows != static_cast<int64_t>(zeilen.size()) || bareRows != zeilen.size()) {
        std::fprintf(stderr, "the import is incomplete (%lld price rows)\n", static_cast<long long>(rows));
        rc = 2;
    }
    return rc;
}
