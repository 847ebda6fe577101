// Copying a whole coater of 10,000 rows (discount groups, price groups with their prices,
// palette entries with their variants and pairs: the copy job of the tree's save-as, new keys,
// references to the copied groups pointed at the copies, one transaction), beside a bare
// prepared insert of the same rows in one transaction.
#include "bench/WriteBench.h"
#include "module/shell/TreeRecords.h"
#include <sqlite3.h>
#include <climits>
#include <map>
#include <unordered_map>

using namespace pexum_bench;

namespace {
template <class BO, class F> T_ID Add(IWorkSpace& ws, F fill) {
    BO bo;
    fill(bo.Rec());
    T_Error err;
    return bo.Insert(ws, err) ? bo.GetKid() : T_ID();
}
template <class Uc> void Register(IWorkSpace* ws) {
    if (!TGetUcServer().IsRegistered(Uc::StaticClassName())) TGetUcServer().RegisterUseCase(Uc::StaticClassName(), &Uc::Create, ws);
}
}  // namespace

int main(int argc, char** argv) {
    T_WriteBench b(argc, argv, "coatercopy");
    T_SqliteWorkSpace* ws = b.Open(1, T_WriteBench::kRows);
    if (!ws) return 2;
    Register<T_Uc_ALU_Beschichter>(ws);
    Register<T_Uc_ALU_BeschichterRabatt>(ws);
    Register<T_Uc_ALU_BeschichterPreisgruppe>(ws);
    Register<T_Uc_ALU_BeschichterAusfpal>(ws);
    // 100 discount groups, 100 price groups with 8 prices each, 1,000 palette entries with 4
    // variants each, every variant with one pair: 10,000 rows below the coater.
    const int gruppen = b.Scaled(100), eintraege = b.Scaled(1000);
    T_Error err;
    T_LockList locks;
    ws->Begin(locks, err);
    const T_ID coater = Add<T_VelmarBO_Beschichter>(*ws, [](auto& r) { r.SetKurzbezeichnung(L"QUELLE"); });
    std::vector<T_ID> rab, pg;
    for (int i = 0; i < gruppen; ++i) {
        const T_LStringW n = T_LStringW::Number(static_cast<long long>(i));
        rab.push_back(Add<T_VelmarBO_BeschichterRabatt>(*ws, [&](auto& r) { r.SetBeschichter(coater); r.SetKurzBez(L"R" + n); r.SetProzent(5); }));
        pg.push_back(Add<T_VelmarBO_BeschichterPreisgruppe>(*ws, [&](auto& r) { r.SetBeschichter(coater); r.SetKurzBez(L"P" + n); }));
        for (int k = 0; k < 8; ++k)
            Add<T_VelmarBO_BeschichterPreis>(*ws, [&](auto& r) { r.SetPreisgruppe(pg.back()); r.SetReihenfolge(k); r.SetPreisbasis(k % 2); r.SetPreis(k); });
    }
    for (int i = 0; i < eintraege; ++i) {
        const T_ID e = Add<T_VelmarBO_BeschichterAusfpal>(*ws, [&](auto& r) {
            r.SetBeschichter(coater);
            r.SetKurzBez(L"E" + T_LStringW::Number(static_cast<long long>(i)));
        });
        for (int k = 0; k < 4; ++k) {
            const T_ID g = pg[static_cast<size_t>((i + k) % gruppen)];
            const T_ID v = Add<T_VelmarBO_BeschichterAusfVariante>(*ws, [&](auto& r) { r.SetAusfpal(e); r.SetReihenfolge(k); r.SetPreisgruppe(g); });
            Add<T_VelmarBO_BeschichterAusfPaar>(*ws, [&](auto& r) {
                r.SetVariante(v);
                r.SetPreisgruppe(g);
                r.SetRabattgruppe(rab[static_cast<size_t>(i % gruppen)]);
            });
        }
    }
    if (!ws->Commit(err)) return 2;
    const int64_t rows = 1 + 2 * gruppen + 8 * gruppen + 9 * eintraege;
    T_Error e2;

    int copies = 0;
    bool copied = true;
    T_Goal g;
    g.name = "coater copy, " + std::to_string(rows) + " rows / bare prepared insert";
    g.ratioLimit = 3.0;
    g.subject = [&] {
        const T_LStringW neu = L"KOPIE" + T_LStringW::Number(static_cast<long long>(++copies));
        T_BackgroundJob job = T_ALU_BeschichterSaveAsControler::Instance().CreateWorkerThread_BeschichterCopy(L"QUELLE", neu, L"");
        copied = T_BackgroundJobRunner::Run(job, ws) && copied;
    };
    const T_TableDef* defs[] = {&T_Velmar_Beschichter::StaticDef(),        &T_Velmar_BeschichterRabatt::StaticDef(),
                                &T_Velmar_BeschichterPreisgruppe::StaticDef(), &T_Velmar_BeschichterPreis::StaticDef(),
                                &T_Velmar_BeschichterAusfpal::StaticDef(),  &T_Velmar_BeschichterAusfVariante::StaticDef(),
                                &T_Velmar_BeschichterAusfPaar::StaticDef()};
    std::map<const T_TableDef*, std::pair<int64_t, int64_t>> bereich;
    for (const T_TableDef* def : defs) {
        std::vector<T_Filter> none;
        auto all = T_RecordStore::Select(*ws, *def, none, {}, e2);
        int64_t lo = INT64_MAX, hi = 0;
        for (const auto& r : all) {
            lo = std::min(lo, r->GetID().GetValue());
            hi = std::max(hi, r->GetID().GetValue());
        }
        bereich[def] = {lo, hi};
    }
    int bare = 0;
    g.baseline = [&] {
        // The copies' keys come from the key sequence, as the job's do: each copy's rows are
        // appended behind every row there is. Keys far above the sequence would make every
        // later copy of the job insert below them, into the middle of the tables.
        int64_t key = 0;
        T_Error keys;
        if (!ws->ReserveKeys(rows, key, keys)) {
            copied = false;
            return;
        }
        --key;
        T_BareTransaction t(*ws);
        sqlite3* db = t.db;
        ++bare;
        // Source key -> copy key: owners and references of the copied rows point at the copies,
        // as the copy job's do.
        std::unordered_map<int64_t, int64_t> neu;
        for (const T_TableDef* def : defs) {
            sqlite3_stmt* sel = nullptr;
            sqlite3_stmt* ins = nullptr;
            const std::string key0 = QuoteName(def->fields[def->keyIndex].column);
            // The source's rows of the table: those the first copy would take (the table's keys
            // as written by the set-up, before any copy).
            const std::string s = "SELECT " + def->columnList + " FROM " + QuoteName(def->table) + " WHERE " + key0 + " BETWEEN ?1 AND ?2 ORDER BY " + key0;
            sqlite3_prepare_v2(db, s.c_str(), -1, &sel, nullptr);
            sqlite3_bind_int64(sel, 1, bereich[def].first);
            sqlite3_bind_int64(sel, 2, bereich[def].second);
            sqlite3_prepare_v2(db, def->insertSql.c_str(), -1, &ins, nullptr);
            const int kurz = def == defs[0] ? def->FieldIndex("KURZBEZ") : -1;
            while (sqlite3_step(sel) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(sel); ++c) {
                    const T_FieldDef& f = def->fields[static_cast<size_t>(c)];
                    auto it = (f.role == PX_OWNER || f.role == PX_REF) ? neu.find(sqlite3_column_int64(sel, c)) : neu.end();
                    if (it != neu.end()) sqlite3_bind_int64(ins, c + 1, it->second);
                    else sqlite3_bind_value(ins, c + 1, sqlite3_column_value(sel, c));
                }
                neu[sqlite3_column_int64(sel, def->keyIndex)] = ++key;
                sqlite3_bind_int64(ins, def->keyIndex + 1, key);
                if (kurz >= 0) {
                    const std::string name = "BARE" + std::to_string(bare);
                    sqlite3_bind_text(ins, kurz + 1, name.c_str(), -1, SQLITE_TRANSIENT);
                }
                sqlite3_step(ins);
                sqlite3_reset(ins);
            }
            sqlite3_finalize(sel);
            sqlite3_finalize(ins);
        }
    };
    int rc = RunAll({g}, b.options);
    // The last copy holds every row of the source.
    int64_t paare = 0;
    const T_ID letzte = T_Uc_ALU_Beschichter::BeschichterKey(*ws, L"KOPIE" + T_LStringW::Number(static_cast<long long>(copies)), e2);
    for (auto& e : T_RecordStore::SelectAs<T_Velmar_BeschichterAusfpal>(*ws, {{T_Velmar_BeschichterAusfpal::F_Beschichter, letzte}}, {}, e2))
        for (auto& v : T_RecordStore::SelectAs<T_Velmar_BeschichterAusfVariante>(*ws, {{T_Velmar_BeschichterAusfVariante::F_Ausfpal, e->GetID()}}, {}, e2)) {
            int64_t n = 0;
            T_RecordStore::CountAs<T_Velmar_BeschichterAusfPaar>(*ws, {{T_Velmar_BeschichterAusfPaar::F_Variante, v->GetID()}}, n, e2);
            paare += n;
        }
    if (!copied || paare != static_cast<int64_t>(4 * eintraege)) {
        std::fprintf(stderr, "the copies are incomplete (%lld pairs in the last copy)\n", static_cast<long long>(paare));
        rc = 2;
    }
    return rc;
}
