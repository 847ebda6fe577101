// The bulk change of glazing rows (two fields over 100,000 rows of one table variant) on the job
// runner (worker thread, one transaction, the log file), beside a bare prepared update of the
// same rows in one transaction that writes the same log lines.
#include "bench/BenchDriver.h"
#include "bench/BenchSupport.h"
#include "bench/Catalogue.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/glazing/Verglasung.h"
#include "platform/core/ProfApplication.h"
#include "platform/core/UserManager.h"
#include "platform/data/BoFactory.h"
#include "platform/data/Records.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <sqlite3.h>
#include <fstream>

using namespace pexum_bench;

int main(int argc, char** argv) {
    T_Options options = ParseOptions(argc, argv);
    T_BenchFolder folder("glazing");
    const int anzahl = Scaled(100000, options.scale);
    T_OneGroupRows katalog;
    T_SqliteWorkSpace* ws = OpenOneGroup(folder, 10, katalog);
    if (!ws || katalog.groups.empty() || katalog.profiles.size() < 2) return 2;
    T_Error err;
    T_BenchDriver driver;
    T_ModalDriver::SetActive(&driver);
    const T_ID gruppe = katalog.groups.front()->GetKid();
    const T_LStringW leiste1 = katalog.profiles[0]->GetRecord().GetKurzbezeichnung();
    const T_LStringW leiste2 = katalog.profiles[1]->GetRecord().GetKurzbezeichnung();
    const T_ID id1 = katalog.profiles[0]->GetKid(), id2 = katalog.profiles[1]->GetKid();

    T_Velmar_VglasTabAllg tabelle;
    T_Velmar_VglasVarAllg variante;
    T_SList<T_ID> zeilen;
    bool inserted = ALU_InTransaction(*ws, err, [&](IWorkSpace& w, T_Error& e) {
        tabelle.SetProfilgruppe(gruppe);
        tabelle.SetKurzbezeichnung(L"BENCH-T");
        variante.SetProfilgruppe(gruppe);
        variante.SetKurzbezeichnung(L"BENCH-V");
        if (!T_RecordStore::Insert(w, tabelle, e) || !T_RecordStore::Insert(w, variante, e)) return false;
        for (int i = 0; i < anzahl; ++i) {
            T_Velmar_VglasTab r;
            r.SetProfilgruppe(gruppe);
            r.SetVglasTabAllg(tabelle.GetID());
            r.SetVariante(variante.GetID());
            r.SetGlasdicke(1.0 + i * 0.1);
            if (!T_RecordStore::Insert(w, r, e)) return false;
            zeilen.push_back(r.GetID());
        }
        return true;
    });
    if (!inserted) {
        std::fprintf(stderr, "the glazing rows could not be written\n");
        return 2;
    }

    int lauf = 0;
    bool ok = true;
    T_Goal g;
    g.name = "glazing bulk change, 2 fields of " + std::to_string(anzahl) + " rows / bare prepared update writing the same log";
    auto text = [](const wchar_t* key) { return TGetResource().GetText(key).ToUtf8(); };
    const std::string heading = text(L"TST_VERGLTABELLEN_DATEN_AENDERN"), zuAendern = text(L"TST_VGLASTAB_DATEN_ZU_AENDERN"),
                      feld1 = text(L"TST_GLASLEISTEINNEN") + text(L"TST_AENDERN_NACH") + " ",
                      feld2 = text(L"TST_DICHTUNGINNEN") + text(L"TST_AENDERN_NACH") + " ", geaendert = " " + text(L"TST_DATEN_GEAENDERT"),
                      commit = text(L"TST_DATENBANKCOMMIT");
    auto escape = [](const std::string& t) {
        std::string out;
        for (char c : t) {
            if (c == '&') out += "&amp;";
            else if (c == '<') out += "&lt;";
            else if (c == '>') out += "&gt;";
            else if (c == '"') out += "&quot;";
            else out += c;
        }
        return out;
    };
    // Each run writes other profiles than the last, so every row changes on both sides.
    T_ALU_VerglTabDatenAendern::Auswahl auswahl;
    auswahl.aendern[T_ALU_VerglTabDatenAendern::GlasleisteInn] = auswahl.aendern[T_ALU_VerglTabDatenAendern::DichtungInn] = true;
    g.ratioLimit = 3.0;
    g.prepare = [&] {
        ++lauf;
        auswahl.kurzbez[T_ALU_VerglTabDatenAendern::GlasleisteInn] = lauf % 2 ? leiste1 : leiste2;
        auswahl.kurzbez[T_ALU_VerglTabDatenAendern::DichtungInn] = lauf % 2 ? leiste2 : leiste1;
    };
    g.subject = [&] {
        T_JobResult res;
        ok = T_ALU_VerglTabDatenAendern(auswahl, &zeilen).VerglTabDatenAendern(ws, &res) && ok;
        ok = ok && static_cast<int>(res.lines.size()) >= anzahl;
    };
    g.baseline = [&] {
        auto lock = ws->Lock();
        sqlite3* db = ws->Handle();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* up = nullptr;
        sqlite3_stmt* lies = nullptr;
        sqlite3_prepare_v2(db, "UPDATE ALU_VGLASTAB SET GLASLEISTE_INN_ID = ?1, DICHTUNG_INN_ID = ?2, GEAENDERT_AM = CAST(strftime('%s', 'now') AS INTEGER) WHERE ID = ?3", -1, &up, nullptr);
        sqlite3_prepare_v2(db, "SELECT GLASDICKE FROM ALU_VGLASTAB WHERE ID = ?1", -1, &lies, nullptr);
        const T_ID a = lauf % 2 ? id1 : id2, b = lauf % 2 ? id2 : id1;
        const std::string name1 = (lauf % 2 ? leiste1 : leiste2).ToUtf8(), name2 = (lauf % 2 ? leiste2 : leiste1).ToUtf8();
        std::string log = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + escape(heading) + "</title></head><body>\n<h1>" +
                          escape(heading) + "</h1>\n<p>" + escape(zuAendern) + "</p>\n<p>" + escape(feld1 + name1) + "</p>\n<p>" +
                          escape(feld2 + name2) + "</p>\n<p>&nbsp;</p>\n";
        for (const T_ID& id : zeilen) {
            sqlite3_bind_int64(lies, 1, id.GetValue());
            double dicke = 0;
            if (sqlite3_step(lies) == SQLITE_ROW) dicke = sqlite3_column_double(lies, 0);
            sqlite3_reset(lies);
            sqlite3_bind_int64(up, 1, a.GetValue());
            sqlite3_bind_int64(up, 2, b.GetValue());
            sqlite3_bind_int64(up, 3, id.GetValue());
            sqlite3_step(up);
            sqlite3_reset(up);
            log += "<p>" + escape("BENCH-T/BENCH-V/" + T_LStringW::Number(dicke, 1).ToUtf8() + geaendert) + "</p>\n";
        }
        sqlite3_finalize(up);
        sqlite3_finalize(lies);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        log += "<p>&nbsp;</p>\n<p>" + escape(commit) + "</p>\n</body></html>\n";
        std::ofstream(folder.File("bare-log.html"), std::ios::binary | std::ios::trunc) << log;
    };
    int rc = RunAll({g}, options);
    if (!ok) {
        std::fprintf(stderr, "the glazing change failed\n");
        rc = 2;
    }
    T_ModalDriver::SetActive(nullptr);
    T_ALUBoFactory::GetBoFactory().Release();
    TGetProfUserManager().Reset();
    TGetProfApplication().SetWorkSpace(nullptr);
    return rc;
}
