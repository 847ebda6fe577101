// Creating a main profile through its dialog in a group holding a great many profiles and twenty
// series (the short-name check, the insert with its own rows, the rows in every series, the
// activation dialog and the list row appended), beside the bare statements of the same work: the
// same check, the same rows and the same three transactions.
#include "bench/BenchSupport.h"
#include "bench/HostBench.h"
#include "module/shell/Pexum.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/core/UserManager.h"
#include "platform/framework/CommandManager.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Modal.h"
#include <sqlite3.h>

using namespace pexum_bench;

namespace {
// The user's answers: the new short name and the first template; the activation as it opens.
class T_CreateDriver : public T_ModalDriver {
public:
    T_LStringW kurz;
    int messages = 0;
    int RunMessageBox(const T_MessageBoxData&) override { ++messages; return 1; }
    bool RunDialog(T_DialogWindow& w) override {
        if (w.GetKey() == L"TST_Profil_Anlegen") {
            auto* edit = w.Find<T_Edit>(4);
            auto* vorlage = w.Find<T_PushButton>(9);
            if (!edit || !vorlage || !edit->Type(kurz) || !vorlage->Click()) return false;
        }
        return w.TryConfirm();
    }
    int RunPopupMenu(const T_PopupMenu&, const std::function<bool(int)>&) override { return 0; }
    bool RunFileDialog(T_FileDialogData&) override { return false; }
    bool RunColorDialog(T_ColorDialogData&) override { return false; }
    void RunProgress(T_ProgressData& p) override { if (p.work) p.work(); }
    bool OpenDocument(const T_LStringW&, const T_LStringW&) override { return true; }
};

int64_t Zeilen(sqlite3* db) {
    int64_t n = 0;
    for (const char* t : {"ALU_PROFILEALLG", "ALU_PROFILVARIANTEN", "ALU_PROFILZULVW", "ALU_PROFILMASSE", "ALU_SERZULPROF"}) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, (std::string("SELECT COUNT(*) FROM ") + t).c_str(), -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW) n += sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    return n;
}
}  // namespace

int main(int argc, char** argv) {
    T_Options options = ParseOptions(argc, argv);
    T_BenchFolder folder("create");
    T_CatalogueSize size = CatalogueSize(options.scale);
    size.hersteller = size.gruppen = 1;
    size.serien = 20;
    {
        T_Error err;
        auto ws = OpenCatalogueFile(folder.File("bench.db"), size, err);
        T_ALU_Vorlage3D v;
        v.art = 2;
        v.name = L"Rahmen Muster";
        T_ID id;
        if (!ws || !T_ALU_Vorlagen3D::Speichern(*ws, id, v, err)) {
            std::fprintf(stderr, "the catalogue could not be written\n");
            return 2;
        }
    }
    T_PexumHost host;
    if (!StartHost(host, folder)) return 2;
    TGetProfUserManager().SetExclusiveAccess(true);
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(true);
    T_CreateDriver driver;
    T_ModalDriver* before = &T_ModalDriver::Active();
    T_ModalDriver::SetActive(&driver);
    T_Pac_ALU_Pexum* main = host.GetMain();
    const T_MainProfileList page = OpenMainProfileList(*main);
    T_ListView* list = page.list;
    T_Pac_Model_ALU_ProfAllg* profile = page.profile;
    if (!list) return 2;
    const T_ID gruppe = profile->GetAktiveProfilgruppe();
    auto* ws = static_cast<T_SqliteWorkSpace*>(TGetProfApplication().GetWorkSpace());
    std::printf("group of %d profiles and %d series\n", size.profile, size.serien);

    int lauf = 0;
    bool ok = true;
    int64_t zeilenSystem = -1, zeilenBare = -1;
    int64_t bareKey = int64_t(1) << 40;
    T_Goal g;
    g.name = "create a main profile through its dialog, group of " + std::to_string(size.profile) + ", " +
             std::to_string(size.serien) + " series / bare check, inserts and activation";
    g.ratioLimit = 3.0;
    g.subject = [&] {
        driver.kurz = L"NEU-" + T_LStringW::Number(static_cast<long long>(++lauf));
        const int vorher = list->GetRowCount();
        list->SetFocus();
        ok = TGetCommandManager().ExecuteCommand(1200) && ok;
        ok = ok && list->GetRowCount() == vorher + 1 && profile->GetKurzbez() == driver.kurz;
    };
    g.baseline = [&] {
        const std::string kurz = "BARE-" + std::to_string(++lauf);
        auto lock = ws->Lock();
        sqlite3* db = ws->Handle();
        auto exec = [&](const char* sql, std::initializer_list<int64_t> ints, const std::string* text = nullptr) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
            int i = 1;
            for (int64_t v : ints) sqlite3_bind_int64(st, i++, v);
            if (text) sqlite3_bind_text(st, i, text->c_str(), -1, SQLITE_STATIC);
            int rc = sqlite3_step(st);
            sqlite3_finalize(st);
            return rc;
        };
        // The short name is free in the group: one probe of the folded index, as the system
        // makes it. Named, because for a query the (group, kind, short name) index covers SQLite
        // prefers walking all of the group's entries there and folding each.
        if (exec("SELECT 1 FROM ALU_PROFILEALLG INDEXED BY IX_ALU_PROFILEALLG_KURZFOLD "
                 "WHERE PROFILGRUPPE_ID = ?1 AND KURZBEZ_FOLD IN (PX_FOLD(?2), '') "
                 "AND (KURZBEZ_FOLD <> '' OR PX_FOLD(KURZBEZ) = PX_FOLD(?2))",
                 {gruppe.GetValue()}, &kurz) == SQLITE_ROW)
            ok = false;
        // Three transactions, as the user makes them: the profile is stored, then placed in the
        // series, then activated by the answer to a dialog shown after both; each must stand on
        // its own if the next is refused or cancelled, so each is a commit on both sides.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        const int64_t p = ++bareKey;
        exec("INSERT INTO ALU_PROFILEALLG (ID, PROFILGRUPPE_ID, PROFILART, AKTIV, KURZBEZ, KURZBEZ_FOLD, GEAENDERT_AM) "
             "VALUES (?1, ?2, 1, 1, ?3, PX_FOLD(?3), CAST(strftime('%s', 'now') AS INTEGER))",
             {p, gruppe.GetValue()}, &kurz);
        exec("INSERT INTO ALU_PROFILVARIANTEN (ID, PROFIL_ID, REIHENFOLGE, KURZBEZ, GEAENDERT_AM) VALUES (?1, ?2, 0, ?3, CAST(strftime('%s', 'now') AS INTEGER))", {++bareKey, p},
             &kurz);
        exec("INSERT INTO ALU_PROFILZULVW (ID, PROFIL_ID, AUFDOPPL, GEAENDERT_AM) VALUES (?1, ?2, 1, CAST(strftime('%s', 'now') AS INTEGER))", {++bareKey, p});
        exec("INSERT INTO ALU_PROFILMASSE (ID, PROFIL_ID, GEAENDERT_AM) VALUES (?1, ?2, CAST(strftime('%s', 'now') AS INTEGER))", {++bareKey, p});
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* serien = nullptr;
        sqlite3_prepare_v2(db, "SELECT ID FROM ALU_SERIENALLG WHERE PROFILGRUPPE_ID = ?1 ORDER BY KURZBEZ, ID", -1, &serien,
                           nullptr);
        sqlite3_bind_int64(serien, 1, gruppe.GetValue());
        std::vector<int64_t> ids;
        while (sqlite3_step(serien) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(serien, 0));
        sqlite3_finalize(serien);
        for (int64_t s : ids)
            exec("INSERT INTO ALU_SERZULPROF (ID, SERIE_ID, PROFIL_ID, PROFILART, AKTIV_VW1, AKTIV_VW2, AKTIV_VW4, AKTIV_VW5, "
                 "AKTIV_VW6, AKTIV_VW7, AKTIV_VW8, AKTIV_VW9, AKTIV_VW10, AKTIV_VW14, AKTIV_VW15, GEAENDERT_AM) "
                 "VALUES (?1, ?2, ?3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, CAST(strftime('%s', 'now') AS INTEGER))",
                 {++bareKey, s, p});
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        // The activation: every series the dialog lists keeps its tick.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int64_t s : ids)
            exec("UPDATE ALU_SERZULPROF SET AKTIV_VW1 = 1, AKTIV_VW2 = 1, AKTIV_VW4 = 1, AKTIV_VW5 = 1, AKTIV_VW6 = 1, "
                 "AKTIV_VW7 = 1, AKTIV_VW8 = 1, AKTIV_VW9 = 1, AKTIV_VW10 = 1, AKTIV_VW14 = 1, AKTIV_VW15 = 1 "
                 "WHERE SERIE_ID = ?1 AND PROFIL_ID = ?2",
                 {s, p});
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    };
    // The same rows on both sides: counted over one run of each.
    {
        auto count = [&] { auto lock = ws->Lock(); return Zeilen(ws->Handle()); };
        int64_t a = count();
        g.subject();
        int64_t b = count();
        g.baseline();
        int64_t c = count();
        zeilenSystem = b - a;
        zeilenBare = c - b;
    }
    int rc = RunAll({g}, options);
    if (!ok || driver.messages != 0 || zeilenSystem != zeilenBare) {
        std::fprintf(stderr, "the creations differ (rows %lld / %lld, %d messages)\n", static_cast<long long>(zeilenSystem),
                     static_cast<long long>(zeilenBare), driver.messages);
        rc = 2;
    }
    T_ModalDriver::SetActive(before);
    host.StopModule();
    return rc;
}
