// The database-tools library: data associations, complete deletion, take-over of a table variant,
// data packages and the web-shop export, on whatever tables the program declares.
#include "plugins/PluginSupport.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/business/glazing/Verglasung.h"
#include "platform/business/shell/MainModel.h"
#include "platform/data/RecordStore.h"
#include "platform/data/StatementStop.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/framework/Settings.h"
#include "platform/framework/ThreadProgressDlg.h"
#include <atomic>
#include "platform/settings/Auswaehler.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/ListedNames.h"
#include "platform/widgets/Resource.h"
#include <map>
#include <set>

using namespace px_plugin;

namespace {
std::vector<T_ID> Ids(const T_String_List& texts) {
    std::vector<T_ID> out;
    for (const auto& t : texts) {
        long long v = 0;
        if (t.ToInt(v) && v != 0) out.emplace_back(v);
    }
    return out;
}

// What a package replaces here: each manufacturer or coater of it that is here already (by short
// name), with every row it owns, and their names. Walked on a worker under a progress dialog with
// Cancel (then cancelled, and nothing is taken).
bool CollectReplaced(IWorkSpace& ws, T_ImportRows& rows, T_RecordList& replaced, std::vector<T_LStringW>& names, T_Error& err,
                     bool& cancelled) {
    std::atomic<bool> abort{false};
    std::atomic<int64_t> done{0};
    int64_t total = 0;
    for (const auto& [def, n] : rows.Tables())
        if (std::string_view(def->name) == "Hersteller" || std::string_view(def->name) == "Beschichter") total += n;
    bool ok = true;
    T_ProgressData walking;
    walking.title = TGetResource().GetText(L"TST_DATENPAKET_VERGLEICHT");
    walking.steps = [&] { return static_cast<int>(total); };
    walking.done = [&] { return static_cast<int>(done.load()); };
    walking.text = [&] {
        return T_JobStep::Text(L"TST_DATENPAKET_VERGLEICHT_ANZAHL", LanguageCountText(done.load()) + L" / " + LanguageCountText(total));
    };
    walking.abort = [&] { abort = true; };
    walking.work = [&] {
        // A manufacturer's owned rows take long to walk: their statements stop at the Cancel too.
        T_StatementStop stop([&abort] { return abort.load(); });
        for (const auto& [def, n] : rows.Tables()) {
            const std::string_view table(def->name);
            if (table != "Hersteller" && table != "Beschichter") continue;
            ok = rows.ForEach(*def, T_ID(), -1, [&, def = def](T_Record& r) {
                for (auto& h : ByShortName(ws, *def, ShortNameOf(r), err)) {
                    names.push_back(ShortNameOf(*h));
                    if (!ALU_CollectWithOwned(ws, *def, {h->GetID()}, replaced, err)) return false;
                }
                ++done;
                return !err.HasErrors() && !abort;
            }, err);
            if (!ok) return;
        }
    };
    T_ModalDriver::Active().RunProgress(walking);
    // Stopped statements are no fault of the package: a cancel tells nothing.
    cancelled = !ok && abort;
    if (cancelled) err.Clear();
    return ok;
}

class T_DataBaseController : public IDataBaseController {
public:
    void SetOwner(T_Pac_Basis* owner) override { m_owner = owner; }

    void CheckDataAssociations() override {
        IWorkSpace* ws = WorkSpace();
        if (!ws) return;
        T_Error err;
        std::vector<T_DanglingReference> dangling;
        if (!ALU_FindDanglingReferences(*ws, dangling, err)) {
            ShowErrors(err);
            return;
        }
        if (dangling.empty()) {
            Tell(L"TST_DATENZUORDNUNG_OK");
            return;
        }
        T_LStringW detail;
        for (const auto& d : dangling) {
            if (!detail.empty()) detail += L"\n";
            detail += TGetResource().GetText(L"TST_DATENZUORDNUNG_ZEILE",
                                             {T_LStringW::FromUtf8(d.table->name), T_LStringW::Number(d.row.GetValue()),
                                              T_LStringW::FromUtf8(d.field->name), T_LStringW::Number(d.target.GetValue())});
        }
        T_DetailMessageBox(L"TST_DATENZUORDNUNG_FEHLER", L"", detail, T_MessageBox::Error, T_MessageBox::Ok)
            .With(T_LStringW::Number(static_cast<long long>(dangling.size())))
            .RunModal();
    }

    bool DeleteComplete() override {
        if (!AskYesNo(L"TST_ALLES_LOESCHEN")) return false;
        return WriteInTransaction([](IWorkSpace& ws, T_Error& err) {
            int64_t deleted = 0;
            return ALU_DeleteAllRows(ws, deleted, err);
        });
    }

    // The rows of the table's variant of that short name are taken over from another table with
    // rows of a variant of that short name (of any group: a supplier's), which the user chooses.
    bool VerglasungstabelleUebernehmen(const T_ID& profilgruppe, const T_ID& tabelle, const T_LStringW& variante) override {
        IWorkSpace* ws = WorkSpace();
        if (!ws) return false;
        T_Error err;
        // Refused before anything is offered: the take-over writes.
        if (!ALU_CheckWriteAccess(err)) {
            ShowErrors(err);
            return false;
        }
        auto quellen = ALU_Verglasung::UebernahmeQuellen(*ws, tabelle, variante, err);
        if (err.HasErrors()) {
            ShowErrors(err);
            return false;
        }
        if (quellen.empty()) {
            Tell(L"TST_MSG_VERGLTAB_KEINE_QUELLE", variante);
            return false;
        }
        T_ListItemList rows;
        for (size_t i = 0; i < quellen.size(); ++i) {
            T_ListItem row({quellen[i].gruppeKurzbez, quellen[i].tabelleKurzbez, T_LStringW::Number(static_cast<long long>(quellen[i].zeilen))});
            row.SetIndex(static_cast<int>(i));
            rows.push_back(std::move(row));
        }
        int gewaehlt = -1;
        {
            T_ALU_ListenAuswahl wahl(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_VERGLTAB_UEBERNEHMEN"), m_owner,
                                     {{L"TST_Profilgruppe", 120}, {L"TST_Verglasungstabelle", 150}, {L"TST_ANZAHL_ZEILEN", 80}},
                                     std::move(rows));
            if (wahl.Start() && wahl.Gewaehlt()) gewaehlt = wahl.Gewaehlt()->GetIndex();
        }
        if (gewaehlt < 0 || gewaehlt >= static_cast<int>(quellen.size())) return false;
        int64_t vorhanden = 0;
        auto ziel = T_RecordStore::SelectAs<T_Velmar_VglasVarAllg>(
            *ws, {{"Profilgruppe", profilgruppe}, {"Kurzbezeichnung", variante.Trimmed(), T_Filter::SameShortName}}, {}, err);
        if (ziel.size() == 1 &&
            !T_RecordStore::Count(*ws, T_Velmar_VglasTab::StaticDef(),
                                  {{"VglasTabAllg", tabelle}, {"Variante", ziel.front()->GetID()}, {"Glasdicke", 0.0, T_Filter::Gt}}, vorhanden, err)) {
            ShowErrors(err);
            return false;
        }
        // What the variant has in this table is replaced: the user says so first.
        if (vorhanden > 0 && !AskYesNo(L"TST_MSG_VERGLTAB_ZEILEN_ERSETZEN", variante)) return false;
        // A job of the runner: progress, cancel and the log; a cancel tells nothing more.
        if (!ALU_Verglasung::VarianteUebernehmen(ws, profilgruppe, tabelle, variante, quellen[gewaehlt], err)) {
            if (err.HasErrors()) ShowErrors(err);
            return false;
        }
        return true;
    }

    void DatenpaketErstellen(const T_String_List& herstellerIds, const T_String_List& herstellerNamen,
                             const T_String_List& beschichterIds, const T_String_List&, const bool& einHersteller,
                             const bool& einBeschichter) override {
        IWorkSpace* ws = WorkSpace();
        if (!ws) return;
        T_Error err;
        const T_RootKeys roots{
            {&T_Velmar_Hersteller::StaticDef(), Ids(herstellerIds)}, {&T_Velmar_Beschichter::StaticDef(), Ids(beschichterIds)}};
        // An empty package is told before a file is asked: none of the rows chosen is there.
        int64_t there = 0;
        for (const auto& [def, ids] : roots) {
            int64_t n = 0;
            if (!ids.empty() && !T_RecordStore::Count(*ws, *def, {T_Filter::KeysOf(def->fields[def->keyIndex].name, ids)}, n, err, 1)) {
                ShowErrors(err);
                return;
            }
            there += n;
        }
        if (there == 0) {
            Tell(L"TST_DATENPAKET_LEER");
            return;
        }
        (void)herstellerNamen;
        (void)einHersteller;
        (void)einBeschichter;
        T_LStringW file = ChooseFile(true, L"TST_DATENPAKET_DATEI", PackageFilter());
        if (file.empty()) return;
        // The rows' keys and those of what they own are walked on the worker too (a large
        // catalogue takes seconds), then the rows are read one at a time as they are written.
        if (WriteOwnedShowingProgress(*ws, roots, true, file)) Tell(L"TST_DATENPAKET_ERSTELLT", file);
    }

    bool DatenpaketEinspielen() override {
        IWorkSpace* ws = WorkSpace();
        if (!ws) return false;
        T_LStringW file = ChooseFile(false, L"TST_DATENPAKET_DATEI", PackageFilter());
        if (file.empty()) return false;
        T_Error err;
        // What the install works on: the package's rows (in its checked copy, going in from
        // there one at a time), the records of what they replace and their new keys. Hundreds of
        // manufacturers take a while to free: they go on a worker on every way out.
        struct T_Install {
            std::unique_ptr<T_ImportRows> rows;
            T_RecordList replaced;
            T_KeyMap keys;
        };
        auto held = std::make_shared<T_Install>();
        auto release = [&held] { T_BackgroundJobRunner::ReleaseOnWorker([&held] { held.reset(); }); };
        bool cancelled = false;
        if (!ReadShowingProgress([&](const T_ReadStop& stop) {
                return (held->rows = T_ImportRows::FromDatabase(file, {}, err, T_ImportRows::T_Kind::Package, stop)) != nullptr;
            }, cancelled)) {
            release();
            if (!cancelled) ShowErrors(err);
            else T_BackgroundJobRunner::TellNothingSaved();
            return false;
        }
        if (held->rows->Count() == 0) {
            release();
            Tell(L"TST_DATENPAKET_LEER");
            return false;
        }
        // A manufacturer or coater of the package that is here already is replaced whole. What
        // that takes is walked on a worker (a package of hundreds of manufacturers takes long),
        // the window repainting; Cancel ends it and nothing is changed.
        std::vector<T_LStringW> names;
        if (!CollectReplaced(*ws, *held->rows, held->replaced, names, err, cancelled)) {
            release();
            if (!cancelled) ShowErrors(err);
            else T_BackgroundJobRunner::TellNothingSaved();
            return false;
        }
        if (!names.empty() && !AskYesNo(L"TST_DATENPAKET_ERSETZEN", ListedNames(names, L", "))) {
            release();
            return false;
        }
        // The write is a job of the runner: one transaction on the worker under its progress
        // dialog; Cancel rolls every row of it back. The job holds what it works on and goes
        // on its worker; a step frees there what it no longer needs.
        auto abort = [] { return T_ProgressState::Get().IsAbortRequested(); };
        T_BackgroundJob job;
        job.titleKey = L"TST_DATENPAKET_SPIELT_EIN";
        job.prepare = [](T_JobStep& step) { return ALU_CheckWriteAccess(step.Errors()); };
        job.items.push_back({T_JobStep::Text(L"TST_DATENPAKET_ERSETZT"), [held, abort](T_JobStep& step) {
                                 if (abort() || !ALU_DeleteRows(step.WorkSpace(), held->replaced, step.Errors())) return false;
                                 T_RecordList().swap(held->replaced);
                                 return true;
                             }});
        // Copies under new keys, their links among the package's rows pointed at them.
        job.items.push_back({T_JobStep::Text(L"TST_DATENPAKET_SPIELT_EIN"), [held, abort](T_JobStep& step) {
                                 T_Error& e = step.Errors();
                                 T_ImportRows& rows = *held->rows;
                                 if (!rows.DrawKeys(held->keys, e, abort)) return false;
                                 // Installed here, the rows are a change of this database: an export
                                 // from a date after the package was made still holds them.
                                 for (const auto& [def, n] : rows.Tables())
                                     if (!rows.ForEach(*def, T_ID(), -1, [&](T_Record& r) {
                                             ALU_RenumberRow(r, held->keys);
                                             return !abort() && T_RecordStore::Insert(step.WorkSpace(), r, e);
                                         }, e))
                                         return false;
                                 held->keys.Clear();
                                 held->rows.reset();
                                 return true;
                             }});
        // Rows left pointing at nothing are cleaned in the same transaction, on the worker too.
        job.items.push_back({T_JobStep::Text(L"TST_DATENPAKET_SPIELT_EIN"), [abort](T_JobStep& step) {
                                 int64_t changed = 0;
                                 return !abort() && ALU_CleanInvalidRows(step.WorkSpace(), false, changed, step.Errors());
                             }});
        held.reset();
        T_JobResult result;
        const bool ok = T_BackgroundJobRunner::Run(std::move(job), ws, &result);
        if (!ok && result.errors.HasErrors()) ShowErrors(result.errors);
        if (ok) Tell(L"TST_DATENPAKET_EINGESPIELT", file);
        return ok;
    }

    void Export_Webshop(const T_LStringW& profilgruppe) override {
        IWorkSpace* ws = WorkSpace();
        auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
        if (!ws || !uc) return;
        T_ID group = uc->GetModel()->GibIDProfilgruppeKurzbez(uc->GibAktivenHersteller(), profilgruppe);
        if (group.IsNull()) {
            Tell(L"TST_WEBSHOP_KEINE_PROFILGRUPPE", profilgruppe);
            return;
        }
        T_LStringW file = ChooseFile(true, L"TST_WEBSHOP_DATEI", L"JSON (*.json)");
        if (file.empty()) return;
        if (WriteOwnedShowingProgress(*ws, {{&T_Velmar_Profilgruppen::StaticDef(), {group}}}, false, file)) Tell(L"TST_EXPORT_FERTIG", file);
    }

    T_Pac_Basis* GetOwner() const { return m_owner; }

private:
    T_Pac_Basis* m_owner = nullptr;
};
}  // namespace

PX_PLUGIN_EXPORT IDataBaseController* GetDataBaseController() {
    static T_DataBaseController controller;
    return &controller;
}
