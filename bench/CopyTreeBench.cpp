// Copying a profile group with its profiles through the copy tree (production tables, one
// transaction), beside a bare prepared insert of the same rows in one transaction.
#include "bench/BenchSupport.h"
#include "bench/Catalogue.h"
#include "module/shell/SaveAsCopyTree.h"
#include <sqlite3.h>

using namespace pexum_bench;

namespace {
// The values as SQLite takes them, each bound by its type.
void BindValue(sqlite3_stmt* st, int i, const T_Value& v) {
    // Parameter numbers in SQLite start at 1, so i is the value's position plus 1. A value that is
    // none of the types tested here is bound as NULL.
    if (auto x = std::get_if<T_ID>(&v)) sqlite3_bind_int64(st, i, x->GetValue());
    else if (auto x = std::get_if<int32_t>(&v)) sqlite3_bind_int(st, i, *x);
    else if (auto x = std::get_if<int64_t>(&v)) sqlite3_bind_int64(st, i, *x);
    else if (auto x = std::get_if<double>(&v)) sqlite3_bind_double(st, i, *x);
    else if (auto x = std::get_if<bool>(&v)) sqlite3_bind_int(st, i, *x);
    else if (auto x = std::get_if<T_LStringW>(&v)) {
        std::string u = x->ToUtf8();
        // u ends with this block, before the statement is stepped, so SQLite must take its own
        // copy of the text.
        sqlite3_bind_text64(st, i, u.data(), u.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else if (auto x = std::get_if<std::vector<uint8_t>>(&v)) sqlite3_bind_blob64(st, i, x->data(), x->size(), SQLITE_TRANSIENT);
    else sqlite3_bind_null(st, i);
}
}  // namespace

// Returns 2 when the catalogue cannot be opened or the final row count is off, otherwise what
// RunAll returns.
int main(int argc, char** argv) {
    T_Options options = ParseOptions(argc, argv);
    T_BenchFolder folder("copy");
    T_CatalogueSize size;
    size.profile = Scaled(10000, options.scale);
    T_OneGroupRows source;
    T_SqliteWorkSpace* ws = OpenOneGroup(folder, size.profile, source);
    if (!ws) return 2;
    T_Error err;
    const auto& profiles = source.profiles;
    T_VelmarBO_Profilgruppen& group = *source.groups.front();
    // Counts on across the runs, so that each copied group gets its own short name: KOPIE1, KOPIE2
    // and so on.
    int copies = 0;
    bool copied = true;
    T_Goal g;
    g.name = "copy tree, " + std::to_string(size.profile + 1) + " rows / bare prepared insert in one transaction";
    g.ratioLimit = 2.0;
    g.subject = [&] {
        T_ALU_SaveAsCopy::Steps steps;
        steps.buckets = size.profile;
        // The tree is the group under the root and the profiles under the group. It is given plain
        // pointers to the rows source holds, so source has to outlive every run.
        steps.buildTree = [&](IWorkSpace&, TST_SaveAsCompContainer& root, T_Error&) {
            TST_SaveAsCompContainer* owner = root.AddContainer(&group);
            for (auto& p : profiles) owner->AddContainer(p.get());
            return true;
        };
        steps.prepareCopies = [&](TST_CopyMap& map) {
            auto it = map.find(group.GetKid());
            if (it != map.end() && it->second.copy)
                static_cast<T_VelmarBO_Profilgruppen*>(it->second.copy.get())
                    ->Rec()
                    .SetKurzbezeichnung(L"KOPIE" + T_LStringW::Number(static_cast<long long>(++copies)));
        };
        T_Error e;
        // Run stands left of the && so that it is still called after a failed run; one failure
        // keeps copied false to the end.
        copied = T_ALU_SaveAsCopy::Run(*ws, steps, nullptr, e) && copied;
    };
    const T_TableDef& groupDef = T_Velmar_Profilgruppen::StaticDef();
    const T_TableDef& profileDef = T_Velmar_ProfileAllg::StaticDef();
    // Raised before each use and never set back, so runs do not share keys. With 10000 profiles
    // the first run's group gets 4000000001, its profiles 4000000002 to 4000010001, and the next
    // group 4000010002.
    int64_t key = 4000000000;
    g.baseline = [&] {
        auto lock = ws->Lock();
        sqlite3* db = ws->Handle();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(db, groupDef.insertSql.c_str(), -1, &ins, nullptr);
        const auto& gv = group.GetRecord().Values();
        int64_t groupKey = ++key;
        // The source's values go in first; the new key and short name then replace two of them, so
        // this order matters.
        for (size_t i = 0; i < gv.size(); ++i) BindValue(ins, static_cast<int>(i + 1), gv[i]);
        sqlite3_bind_int64(ins, groupDef.keyIndex + 1, groupKey);
        sqlite3_bind_text(ins, groupDef.FieldIndex("KURZBEZ") + 1, "BARE", -1, SQLITE_STATIC);
        sqlite3_step(ins);
        sqlite3_finalize(ins);
        sqlite3_prepare_v2(db, profileDef.insertSql.c_str(), -1, &ins, nullptr);
        const int owner = profileDef.FieldIndex("PROFILGRUPPE_ID") + 1;
        for (const auto& p : profiles) {
            const auto& v = p->GetRecord().Values();
            for (size_t i = 0; i < v.size(); ++i) BindValue(ins, static_cast<int>(i + 1), v[i]);
            sqlite3_bind_int64(ins, profileDef.keyIndex + 1, ++key);
            // Hangs the row on the group just inserted instead of the source's group.
            sqlite3_bind_int64(ins, owner, groupKey);
            sqlite3_step(ins);
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    };
    int rc = RunAll({g}, options);
    // The expected count is the source once plus reps + 1 runs of each side: with 10000 profiles
    // and 5 reps, 10000 * 13 = 130000 rows. Groups are not counted.
    int64_t rows = 0;
    T_RecordStore::Count(*ws, profileDef, {}, rows, err);
    // The source, every copy and every bare insert.
    if (!copied || rows != static_cast<int64_t>(size.profile) * (2 * options.reps + 3)) {
        std::fprintf(stderr, "the copies are incomplete (%lld profile rows)\n", static_cast<long long>(rows));
        rc = 2;
    }
    CloseWritableCatalogue();
    return rc;
}
