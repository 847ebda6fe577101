/*
 * Builds the benchmark database, opens it for the application and removes it again.
 * GenerateCatalogue writes all rows in one transaction through prepared inserts, each level taking
 * the key of the row above it as its owner. WriteCatalogueFile puts such a database at a path,
 * from a cache directory shared between processes when PEXUM_BENCH_CACHE names one. The Open
 * functions stack on that: file, registered tables, application workspace, exclusive user, and
 * finally source rows or the profile list of the main window. The application holds the opened
 * workspace, so callers get a borrowed pointer and must close before the folder is deleted.
 */
#include "bench/Catalogue.h"
#include "module/profiles/lists/ListeProfile.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/Pexum.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/shell/ExpListItemData.h"
#include "platform/core/ProfApplication.h"
#include "platform/core/UserManager.h"
#include "platform/data/BoFactory.h"
#include "platform/framework/UseCase.h"
#include "platform/settings/UserSettings.h"
#include <sqlite3.h>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pexum_bench {

T_CatalogueSize CatalogueSize(double scale) {
    auto n = [scale](int rows) { return std::max(1, static_cast<int>(rows * scale + 0.5)); };
    T_CatalogueSize s;
    s.hersteller = n(s.hersteller);
    s.profile = n(s.profile);
    return s;
}

// Must spell the name as GenerateCatalogue writes it into KURZBEZ, because OpenMainProfileList
// finds its tree node by these names; manufacturer 0, group 0 is GRUPPE0_0.
T_LStringW HerstellerName(int h) { return L"HERSTELLER" + T_LStringW::Number(static_cast<long long>(h)); }
T_LStringW GruppenName(int h, int g) {
    return L"GRUPPE" + T_LStringW::Number(static_cast<long long>(h)) + L"_" + T_LStringW::Number(static_cast<long long>(g));
}
// Same pattern as the generator's short names, so 42 gives PR-000042. Sixteen characters hold the
// longest int with its sign, the prefix and the terminator.
T_LStringW ProfilName(int p) {
    wchar_t buf[16];
    std::swprintf(buf, 16, L"PR-%06d", p);
    return buf;
}

namespace {
// One table's insert, prepared once. Every row starts from the values of the record the
// generator fills (its defaults stay bound); only the fields that differ between rows are bound
// again, and each row takes its key from the workspace as the record's insert does.
class T_BulkInsert {
public:
    // Binds the whole template record once, value i to parameter i + 1, so Values() must follow
    // the parameter order of insertSql. Texts and blobs are copied while binding, so the record
    // may be a temporary; the table definition is kept by reference and must outlive this object.
    // If preparing fails, m_st stays null and Insert reports it.
    T_BulkInsert(T_SqliteWorkSpace& ws, const T_Record& vorlage) : m_ws(ws), m_def(vorlage.Def()) {
        auto lock = m_ws.Lock();
        if (sqlite3_prepare_v2(m_ws.Handle(), m_def.insertSql.c_str(), -1, &m_st, nullptr) != SQLITE_OK) return;
        const std::vector<T_Value> values = vorlage.Values();
        for (size_t i = 0; i < values.size(); ++i) Bind(static_cast<int>(i + 1), values[i]);
    }
    ~T_BulkInsert() {
        auto lock = m_ws.Lock();
        sqlite3_finalize(m_st);
    }
    // The object owns its statement; a copy would finalize it a second time.
    T_BulkInsert(const T_BulkInsert&) = delete;
    T_BulkInsert& operator=(const T_BulkInsert&) = delete;

    // The statement's parameter of a column.
    int At(const char* column) const { return m_def.FieldIndex(column) + 1; }
    // A bound value survives sqlite3_reset, so it applies to all later rows until it is set again.
    // The generator uses this to set the profiles' owner once before its loop.
    void Set(int param, int64_t v) { sqlite3_bind_int64(m_st, param, v); }
    // The text is copied, so callers may pass temporaries such as "GRUPPE" + hs.
    void Set(int param, const std::string& utf8) {
        sqlite3_bind_text64(m_st, param, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    // Writes the row under a new key; null when it could not.
    T_ID Insert(T_Error& err) {
        const T_ID kid = T_KidFactory::GetNewKid();
        // A statement that could not be prepared ends here too, under the same error key as a
        // missing row key.
        if (!m_st || kid.IsNull()) {
            err.AddTailErrKey(L"TDI32_NO_NEW_KEY");
            return T_ID();
        }
        // Held to the end of the method, so that the error message read below still belongs to
        // this step and not to another call on the same connection.
        auto lock = m_ws.Lock();
        sqlite3_bind_int64(m_st, m_def.keyIndex + 1, kid.GetValue());
        const int rc = sqlite3_step(m_st);
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so this
        // must happen before the next row, after a failure as well.
        sqlite3_reset(m_st);
        if (rc == SQLITE_DONE) return kid;
        err.AddTailDetailError(L"SQLite", T_LStringW::FromUtf8(sqlite3_errmsg(m_ws.Handle())));
        return T_ID();
    }

private:
    void Bind(int i, const T_Value& v) {
        // One overload per kind of value. Texts go through Set and so are copied; flags are stored
        // as 1 or 0.
        struct V {
            T_BulkInsert& b;
            int i;
            void operator()(std::monostate) const { sqlite3_bind_null(b.m_st, i); }
            void operator()(const T_ID& x) const { sqlite3_bind_int64(b.m_st, i, x.GetValue()); }
            void operator()(int32_t x) const { sqlite3_bind_int(b.m_st, i, x); }
            void operator()(int64_t x) const { sqlite3_bind_int64(b.m_st, i, x); }
            void operator()(double x) const { sqlite3_bind_double(b.m_st, i, x); }
            void operator()(bool x) const { sqlite3_bind_int(b.m_st, i, x ? 1 : 0); }
            void operator()(const T_LStringW& x) const { b.Set(i, x.ToUtf8()); }
            void operator()(const std::vector<uint8_t>& x) const {
                // An empty blob is still a blob, not NULL.
                if (x.empty()) sqlite3_bind_zeroblob(b.m_st, i, 0);
                else sqlite3_bind_blob64(b.m_st, i, x.data(), x.size(), SQLITE_TRANSIENT);
            }
        };
        std::visit(V{*this, i}, v);
    }

    T_SqliteWorkSpace& m_ws;
    const T_TableDef& m_def;
    sqlite3_stmt* m_st = nullptr;
};
}  // namespace

// All or nothing: the first failed insert ends the loops through ok, and the transaction is rolled
// back with the reason left in err. The inner block makes the prepared statements end before the
// commit or rollback.
bool GenerateCatalogue(T_SqliteWorkSpace& ws, const T_CatalogueSize& size, T_Error& err) {
    if (!T_ALUBoFactory::GetBoFactory().RegistriereDbTabellen(ws, err)) return false;
    T_LockList locks;
    if (!ws.Begin(locks, err)) return false;
    bool ok = true;
    {
        // Each table's rows as its business object writes them, with only these fields set.
        T_VelmarBO_ProfileAllg profilVorlage;
        // Part of the template, so each profile is active without the flag being bound in the
        // loop.
        profilVorlage.Rec().SetAktiv(1);
        T_BulkInsert maker(ws, T_VelmarBO_Hersteller().GetRecord()), group(ws, T_VelmarBO_Profilgruppen().GetRecord()),
            serie(ws, T_VelmarBO_SerienAllg().GetRecord()), profil(ws, profilVorlage.GetRecord()),
            basis(ws, T_VelmarBO_ProfilVarianten().GetRecord());
        // Parameter numbers are looked up by column name once, not for each row.
        const int makerKurz = maker.At("KURZBEZ"), makerBez = maker.At("BEZEICHNUNG");
        const int groupOwner = group.At("HERSTELLER_ID"), groupKurz = group.At("KURZBEZ"), groupBez = group.At("BEZEICHNUNG");
        const int serieOwner = serie.At("PROFILGRUPPE_ID"), serieKurz = serie.At("KURZBEZ"), serieBez = serie.At("BEZEICHNUNG");
        const int profilOwner = profil.At("PROFILGRUPPE_ID"), profilKurz = profil.At("KURZBEZ"),
                  profilBez = profil.At("BEZEICHNUNG"), profilArt = profil.At("PROFILART");
        const int basisOwner = basis.At("PROFIL_ID"), basisKurz = basis.At("KURZBEZ"), basisBez = basis.At("BEZEICHNUNG");
        for (int h = 0; h < size.hersteller && ok; ++h) {
            const std::string hs = std::to_string(h);
            maker.Set(makerKurz, "HERSTELLER" + hs);
            maker.Set(makerBez, "Hersteller Nummer " + hs);
            const T_ID makerKid = maker.Insert(err);
            ok = !makerKid.IsNull();
            for (int g = 0; g < size.gruppen && ok; ++g) {
                const std::string gs = std::to_string(g);
                group.Set(groupOwner, makerKid.GetValue());
                group.Set(groupKurz, "GRUPPE" + hs + "_" + gs);
                group.Set(groupBez, "Profilgruppe " + gs);
                const T_ID groupKid = group.Insert(err);
                ok = !groupKid.IsNull();
                for (int s = 0; s < size.serien && ok; ++s) {
                    const std::string ss = std::to_string(s);
                    serie.Set(serieOwner, groupKid.GetValue());
                    serie.Set(serieKurz, "SERIE" + hs + "_" + gs + "_" + ss);
                    serie.Set(serieBez, "Serie " + ss);
                    ok = !serie.Insert(err).IsNull();
                }
                // All profiles hang under the first group of the first manufacturer, the one
                // OpenMainProfileList selects; the other groups get just their series.
                if (h != 0 || g != 0) continue;
                // Written in a shuffled order, as years of editing leave a table.
                profil.Set(profilOwner, groupKid.GetValue());
                for (int i = 0; i < size.profile && ok; ++i) {
                    // 7919 is prime, so unless it divides the size the products hit each number
                    // below the size exactly once. With 10,000 profiles the order starts 0, 7919,
                    // 5838, 3757. The product is taken as long long because an int would overflow
                    // beyond i = 271,181.
                    int p = static_cast<int>((static_cast<long long>(i) * 7919) % size.profile);
                    // For a multiple of 7919 the formula would repeat numbers (at 7919 itself p
                    // would always be 0), so these sizes are written in plain order.
                    if (size.profile % 7919 == 0) p = i;
                    char kurz[16];
                    std::snprintf(kurz, sizeof kurz, "PR-%06d", p);
                    const std::string bez = "Profil " + std::to_string(p);
                    profil.Set(profilKurz, kurz);
                    profil.Set(profilBez, bez);
                    // Cycles through 1 to 8: profile 7 gets 8, profile 8 gets 1 again.
                    profil.Set(profilArt, 1 + p % 8);
                    const T_ID profilKid = profil.Insert(err);
                    ok = !profilKid.IsNull();
                    // Every profile has its base variant, as the editor writes it.
                    basis.Set(basisOwner, profilKid.GetValue());
                    basis.Set(basisKurz, kurz);
                    basis.Set(basisBez, bez);
                    // Skipped when the profile itself failed, since its null key must not become
                    // an owner.
                    ok = ok && !basis.Insert(err).IsNull();
                }
            }
        }
    }
    if (!ok) {
        ws.Rollback();
        return false;
    }
    return ws.Commit(err);
}

namespace {
// Appended to the full name, extension included (bench.db-wal), which is where SQLite looks for
// the log.
std::filesystem::path WalOf(const std::filesystem::path& db) { return db.string() + "-wal"; }

// Takes the log and shared-memory files along, as a log left behind could be taken for that of a
// new database with the same name. Files that do not exist are no error.
void RemoveDatabase(const std::filesystem::path& db) {
    std::error_code ec;
    for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + end, ec);
}

// Generates into a file of its own and closes it, so the file holds every row.
bool GenerateFile(const std::filesystem::path& file, const T_CatalogueSize& size, T_Error& err) {
    RemoveDatabase(file);
    auto ws = T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(file.string()), err);
    if (ws) {
        // The catalogue is one transaction: with a page cache that holds all of it the shuffled
        // inserts stay in memory until the commit. The pages written are the same.
        auto lock = ws->Lock();
        // A negative size counts in KiB, so this allows 2 GiB; it holds for this connection and is
        // gone once the file is closed.
        sqlite3_exec(ws->Handle(), "PRAGMA cache_size = -2097152", nullptr, nullptr, nullptr);
    }
    const bool ok = ws && GenerateCatalogue(*ws, size, err);
    // The factory was given this workspace's tables in GenerateCatalogue, so it is released before
    // the workspace closes.
    T_ALUBoFactory::GetBoFactory().Release();
    ws.reset();
    return ok;
}

// The closed database with its write-ahead log, where one was left.
bool CopyDatabase(const std::filesystem::path& from, const std::filesystem::path& to) {
    // copy_file fails on an existing target, and an old log must not end up beside the new copy.
    RemoveDatabase(to);
    std::error_code ec;
    if (!std::filesystem::copy_file(from, to, ec)) return false;
    if (std::filesystem::exists(WalOf(from), ec) && !std::filesystem::copy_file(WalOf(from), WalOf(to), ec)) return false;
    return true;
}
}  // namespace

// Without a cache directory the file is generated in place. With one, the database for this size
// is generated there once and copied from then on, and a cache that cannot be used falls back to
// generating in place.
bool WriteCatalogueFile(const std::filesystem::path& file, const T_CatalogueSize& size, T_Error& err) {
    const char* cache = std::getenv("PEXUM_BENCH_CACHE");
    if (!cache || !*cache) return GenerateFile(file, size, err);
    std::error_code ec;
    std::filesystem::create_directories(cache, ec);
    // The four counts alone tell cached files apart, so after a change to the rows
    // GenerateCatalogue writes, the cached files have to be deleted.
    const std::filesystem::path cached =
        std::filesystem::path(cache) / ("catalogue-" + std::to_string(size.hersteller) + "-" + std::to_string(size.gruppen) + "-" +
                                        std::to_string(size.serien) + "-" + std::to_string(size.profile) + ".db");
    if (!std::filesystem::exists(cached, ec)) {
        // Benchmarks running side by side wait for the one that generates this size rather than
        // write it a second time, or move their log beside the other one's file.
        const int lock = ::open((cached.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // Waits for the exclusive lock and retries when a signal interrupts the wait. If the lock
        // cannot be had, work goes on without it; the process id in the part file's name still
        // keeps writers apart.
        if (lock >= 0) while (::flock(lock, LOCK_EX) != 0 && errno == EINTR) {}
        bool ok = true;
        // Asked again under the lock, because the process waited for may have written the file
        // meanwhile.
        if (!std::filesystem::exists(cached, ec)) {
            // Under its final name only when complete.
            const std::filesystem::path part = cached.string() + ".part" + std::to_string(getpid());
            ok = GenerateFile(part, size, err);
            if (!ok) RemoveDatabase(part);
            // The log moves first: other processes take the database's final name as the sign that
            // it is complete, so its log has to be in place by then.
            if (ok && std::filesystem::exists(WalOf(part), ec)) std::filesystem::rename(WalOf(part), WalOf(cached), ec);
            if (ok && !ec) std::filesystem::rename(part, cached, ec);
            // RemoveDatabase has an error code of its own, so ec keeps the failed rename and leads
            // to the fallback below.
            if (ok && ec) {
                RemoveDatabase(part);
                RemoveDatabase(cached);
            }
        }
        // Closing the descriptor releases the lock; the lock file itself stays.
        if (lock >= 0) ::close(lock);
        // A failed generation is final, with its reason in err; a failure of just the cache's file
        // operations is answered by generating straight into the target.
        if (!ok) return false;
        if (ec) return GenerateFile(file, size, err);
    }
    // Benchmarks work on a copy, so their changes never reach the cached file.
    if (CopyDatabase(cached, file)) return true;
    return GenerateFile(file, size, err);
}

std::unique_ptr<T_SqliteWorkSpace> OpenCatalogueFile(const std::filesystem::path& file, const T_CatalogueSize& size,
                                                     T_Error& err) {
    if (!WriteCatalogueFile(file, size, err)) return nullptr;
    auto ws = T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(file.string()), err);
    // Needed here even after a fresh generation, since GenerateFile released the factory and this
    // is another workspace.
    if (!ws || !T_ALUBoFactory::GetBoFactory().RegistriereDbTabellen(*ws, err)) return nullptr;
    return ws;
}

T_SqliteWorkSpace* OpenCatalogue(const T_BenchFolder& folder, const T_CatalogueSize& size) {
    T_Error err;
    // Hands ownership to the application. After a failure this sets a null workspace, which the
    // check below reports.
    TGetProfApplication().SetWorkSpace(OpenCatalogueFile(folder.File("bench.db"), size, err));
    auto* ws = static_cast<T_SqliteWorkSpace*>(TGetProfApplication().GetWorkSpace());
    if (!ws) std::fprintf(stderr, "the catalogue could not be written\n");
    return ws;
}

// Exclusive access is set both in the user manager and in the user settings. Pair it with
// CloseWritableCatalogue.
T_SqliteWorkSpace* OpenWritableCatalogue(const T_BenchFolder& folder, const T_CatalogueSize& size) {
    T_SqliteWorkSpace* ws = OpenCatalogue(folder, size);
    if (!ws) return nullptr;
    TGetProfUserManager().SetExclusiveAccess(true);
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(true);
    return ws;
}

// The workspace goes last, after the factory and the user manager have let go of their state.
void CloseWritableCatalogue() {
    T_ALUBoFactory::GetBoFactory().Release();
    TGetProfUserManager().Reset();
    TGetProfApplication().SetWorkSpace(nullptr);
}

// The process id keeps benchmarks running side by side apart; a folder left by an earlier process
// with the same id is emptied first.
T_BenchFolder::T_BenchFolder(const char* name) {
    m_path = std::filesystem::temp_directory_path() / (std::string("pexum-bench-") + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

T_BenchFolder::~T_BenchFolder() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

T_LStringW T_BenchFolder::WFile(const char* name) const { return T_LStringW::FromUtf8(File(name).string()); }

// The profile count is taken as it is; callers scale it beforehand.
T_SqliteWorkSpace* OpenOneGroupCatalogue(const T_BenchFolder& folder, int profiles) {
    T_CatalogueSize size;
    size.hersteller = size.gruppen = size.serien = 1;
    size.profile = profiles;
    return OpenWritableCatalogue(folder, size);
}

T_SqliteWorkSpace* OpenOneGroup(const T_BenchFolder& folder, int profiles, T_OneGroupRows& rows) {
    T_SqliteWorkSpace* ws = OpenOneGroupCatalogue(folder, profiles);
    if (!ws) return nullptr;
    T_Error err;
    rows.groups = T_VelmarBO_Profilgruppen::Select(*ws, {}, {}, err);
    rows.series = T_VelmarBO_SerienAllg::Select(*ws, {}, {}, err);
    rows.profiles = T_VelmarBO_ProfileAllg::Select(*ws, {}, {}, err);
    // The profile count must match exactly, so a benchmark never measures a partly read catalogue.
    if (err.HasErrors() || rows.groups.empty() || rows.series.empty() || static_cast<int>(rows.profiles.size()) != profiles) {
        std::fprintf(stderr, "the source rows could not be read\n");
        return nullptr;
    }
    return ws;
}

// Selects the first group's node under the given tree kind, then collects the tree, the list and
// the model of the profile use case. The list and use case are looked up after the selection. The
// page is filled once all parts are found; otherwise it goes back as constructed, with a message
// on stderr. Its pointers are borrowed from the running application.
T_MainProfileList OpenMainProfileList(T_Pac_ALU_Pexum& main, int kind) {
    T_MainProfileList page;
    auto* treePac = main.FindSubPac<T_Pac_ALU_AuswahlBaum>();
    T_Pac_View_ALU_AuswahlBaum* tree = treePac ? treePac->GetView() : nullptr;
    T_TreeItem* node = tree ? tree->FindeKnoten(ALU_ExpListItemData(kind, HerstellerName(0), GruppenName(0, 0), {})) : nullptr;
    if (!node || !tree->GetTreeView()->SelectItem(node)) {
        std::fprintf(stderr, "no profile list of tree kind %d\n", kind);
        return page;
    }
    auto* listPac = main.FindSubPac<T_Pac_ALU_ListeProfile>();
    T_ListView* list = listPac && listPac->GetView() ? listPac->GetView()->GetListe() : nullptr;
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    if (!list || !uc || !uc->GetModel()) {
        std::fprintf(stderr, "no profile list\n");
        return page;
    }
    page.tree = tree;
    page.list = list;
    page.profile = uc->GetModel();
    return page;
}

}  // namespace pexum_bench
