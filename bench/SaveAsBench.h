#pragma once
// The save-as benchmarks of the systems: a system with many variants saved under a new name (the
// save-as job on the job runner: the system with every row it owns, new keys, one transaction),
// beside the bare copy of the same rows in one transaction.
#include "bench/BareCopy.h"
#include "bench/WriteBench.h"
#include <functional>

namespace pexum_bench {

// The goal for the system quelle of `varianten` variants (`was` names it in the table): saveAs
// under a new name each run beside the bare copy; then the source, every copy and every bare
// copy must be there with all their variants (of the tables system and variante).
inline int RunSaveAs(T_WriteBench& b, const char* was, int varianten, const T_ID& quelle, T_BareCopy& kopie,
                     const std::function<bool(const T_LStringW&)>& saveAs, const T_TableDef& system, const T_TableDef& variante) {
    T_SqliteWorkSpace* ws = b.ws;
    T_Error err;
    const int64_t zeilen = kopie.Zeilen(*ws, quelle, err);
    int copies = 0;
    bool copied = true;
    T_Goal g;
    g.name = std::string(was) + " save-as, " + std::to_string(varianten) + " variants (" + std::to_string(zeilen) +
             " rows) / bare prepared reads and inserts in one transaction";
    g.ratioLimit = 3.0;
    g.subject = [&] { copied = saveAs(L"KOPIE" + T_LStringW::Number(static_cast<long long>(++copies))) && copied; };
    g.baseline = [&] {
        auto lock = ws->Lock();
        kopie.Kopiere(ws->Handle(), quelle.GetValue());
    };
    int rc = RunAll({g}, b.options);
    // The source, every copy and every bare copy (one untimed run of each side first).
    const int64_t runs = 2 * b.options.reps + 2;
    int64_t systeme = 0, variantenGesamt = 0;
    T_RecordStore::Count(*ws, system, {}, systeme, err);
    T_RecordStore::Count(*ws, variante, {}, variantenGesamt, err);
    if (!copied || systeme != runs + 1 || variantenGesamt != static_cast<int64_t>(varianten) * (runs + 1)) {
        std::fprintf(stderr, "the copies are incomplete (%lld systems, %lld variants)\n", static_cast<long long>(systeme),
                     static_cast<long long>(variantenGesamt));
        rc = 2;
    }
    return rc;
}

}  // namespace pexum_bench
