// The bulk finish-group change of one field over the finish-group rows of many profiles on the
// job runner (worker thread, one transaction, the log file), beside a bare prepared update of
// the same rows in one transaction that writes the same log.
#include "bench/BenchDriver.h"
#include "bench/BenchSupport.h"
#include "bench/Catalogue.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/finishes/AusfGruppenAendern.h"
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
    T_BenchFolder folder("finishes");
    T_CatalogueSize size;
    size.profile = Scaled(10000, options.scale);
    T_SqliteWorkSpace* ws = OpenOneGroupCatalogue(folder, size.profile);
    if (!ws) return 2;
    T_Error err;
    T_BenchDriver driver;
    T_ModalDriver::SetActive(&driver);

    auto gruppen = T_VelmarBO_Profilgruppen::Select(*ws, {}, {{"ID"}}, err);
    if (gruppen.empty()) return 2;
    const T_ID profilgruppe = gruppen.front()->GetKid(), hersteller = gruppen.front()->GetRecord().GetHersteller();
    // Every profile has a row of the changed group and one of another group.
    T_Velmar_AusfGruppe el, pu;
    el.SetHersteller(hersteller);
    el.SetKurzbezeichnung(L"EL");
    el.SetFarbkz(1);
    pu = el;
    pu.SetKurzbezeichnung(L"PU");
    std::vector<T_ID> profile;
    for (auto& p : T_VelmarBO_ProfileAllg::Select(*ws, {{"Profilgruppe", profilgruppe}}, {{"ID"}}, err, {{"ID"}})) profile.push_back(p->GetKid());
    bool inserted = ALU_InTransaction(*ws, err, [&](IWorkSpace& w, T_Error& e) {
        if (!T_RecordStore::Insert(w, el, e) || !T_RecordStore::Insert(w, pu, e)) return false;
        for (const T_ID& p : profile)
            for (const T_ID& g : {el.GetID(), pu.GetID()}) {
                T_Velmar_ProfAusfuehrungGruppenTab r;
                r.SetProfil(p);
                r.SetAusfGruppe(g);
                r.SetVerschnitt(5.0);
                r.SetOnlineDaten(L"alt");
                if (!T_RecordStore::Insert(w, r, e)) return false;
            }
        return true;
    });
    if (!inserted || static_cast<int>(profile.size()) != size.profile) {
        std::fprintf(stderr, "the finish-group rows could not be written\n");
        return 2;
    }

    // Each run writes online data no row holds yet, so every row of the group changes.
    int lauf = 0;
    T_AusfGruppenAenderung a;
    a.hersteller = hersteller;
    a.profilgruppe = profilgruppe;
    a.gruppen = {L"EL"};
    a.online = true;
    a.profile = profile;
    bool ok = true;
    T_Goal g;
    g.name = "bulk finish-group change, 1 field of " + std::to_string(size.profile) + " profiles' rows / bare prepared update writing the same log";
    auto text = [](const wchar_t* key) { return TGetResource().GetText(key).ToUtf8(); };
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
    const std::string heading = text(L"TST_AUSFGR_DATEN_AENDERN"), zuAendern = text(L"TST_FORMEL_DATEN_ZU_AENDERN"),
                      farbkz = text(L"TST_FARBKENNZEICHEN") + ": " + text(L"TST_ALLE"), gruppe = text(L"TST_AUSFUEHRUNGSGRUPPE") + ": EL",
                      feld = text(L"TST_ONLINEDATEN") + text(L"TST_AENDERN_NACH") + " ", geaendert = text(L"TST_DATEN_GEAENDERT"),
                      commit = text(L"TST_DATENBANKCOMMIT");
    size_t bareRows = 0;
    g.ratioLimit = 3.0;
    g.prepare = [&] { a.onlineDaten = L"ONL-" + T_LStringW::Number(static_cast<long long>(++lauf)); };
    g.subject = [&] {
        T_JobResult res;
        ok = T_VelmarBO_AusfGruppenAendern(a).AusfGruppenAendern(ws, &res) && ok;
        ok = ok && static_cast<int>(res.lines.size()) >= size.profile;
    };
    g.baseline = [&] {
        auto lock = ws->Lock();
        sqlite3* db = ws->Handle();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* rows = nullptr;
        sqlite3_stmt* up = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT r.ID, p.KURZBEZ FROM ALU_PROFAUSFGRUPPENTAB r JOIN ALU_PROFILEALLG p ON p.ID = r.PROFIL_ID "
                           "WHERE r.AUSFGRUPPE_ID = ?1 AND p.PROFILGRUPPE_ID = ?2",
                           -1, &rows, nullptr);
        sqlite3_prepare_v2(db, "UPDATE ALU_PROFAUSFGRUPPENTAB SET ONLINEDATEN = ?1, GEAENDERT_AM = CAST(strftime('%s', 'now') AS INTEGER) WHERE ID = ?2", -1, &up, nullptr);
        const std::string wert = a.onlineDaten.ToUtf8();
        std::string log = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + escape(heading) + "</title></head><body>\n<h1>" +
                          escape(heading) + "</h1>\n<p>" + escape(zuAendern) + "</p>\n<p>" + escape(farbkz) + "</p>\n<p>" + escape(gruppe) +
                          "</p>\n<p>" + escape(feld + wert) + "</p>\n<p>&nbsp;</p>\n";
        bareRows = 0;
        sqlite3_bind_int64(rows, 1, el.GetID().GetValue());
        sqlite3_bind_int64(rows, 2, profilgruppe.GetValue());
        while (sqlite3_step(rows) == SQLITE_ROW) {
            const std::string kurz(reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)), sqlite3_column_bytes(rows, 1));
            sqlite3_bind_text(up, 1, wert.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int64(up, 2, sqlite3_column_int64(rows, 0));
            sqlite3_step(up);
            sqlite3_reset(up);
            log += "<p>" + escape(kurz + "/EL" + geaendert) + "</p>\n";
            ++bareRows;
        }
        sqlite3_finalize(rows);
        sqlite3_finalize(up);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        log += "<p>&nbsp;</p>\n<p>" + escape(commit) + "</p>\n</body></html>\n";
        std::ofstream(folder.File("bare-log.html"), std::ios::binary | std::ios::trunc) << log;
    };
    int rc = RunAll({g}, options);
    int64_t geaenderte = 0;
    T_RecordStore::Count(*ws, T_Velmar_ProfAusfuehrungGruppenTab::StaticDef(), {{"OnlineDaten", T_Value(a.onlineDaten)}}, geaenderte, err);
    if (!ok || geaenderte != static_cast<int64_t>(size.profile) || bareRows != static_cast<size_t>(size.profile)) {
        std::fprintf(stderr, "the change is incomplete (%lld rows hold the last value)\n", static_cast<long long>(geaenderte));
        rc = 2;
    }
    T_ModalDriver::SetActive(nullptr);
    T_ALUBoFactory::GetBoFactory().Release();
    TGetProfUserManager().Reset();
    TGetProfApplication().SetWorkSpace(nullptr);
    return rc;
}
