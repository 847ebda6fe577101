#include "module/shell/TreeRecords.h"
#include "module/shell/Pexum.h"
#include "module/shell/SaveAsCopyTree.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/business/series/SerVerweisTabelle.h"
#include "platform/business/series/SerieZulProfile.h"
#include "platform/business/series/SerienAllg.h"
#include "platform/business/series/Vorgabezeiten.h"
#include "platform/business/systems/SerFluegelrahmen.h"
#include "platform/core/ProfApplication.h"
#include "platform/data/DataTools.h"
#include "platform/data/Records.h"
#include "platform/runtime/SingletonManager.h"
#include <atomic>
#include <map>
#include <set>
#include <mutex>
#include <string_view>

namespace {

IWorkSpace* Ws() { return TGetProfApplication().GetWorkSpace(); }


void Refuse(const wchar_t* key, const T_LStringW& value = {}) {
    T_MessageBox box(key, L"", T_MessageBox::Error, T_MessageBox::Ok);
    if (!value.empty()) box.With(value);
    box.RunModal();
}

// A failed read adds its reason to err and counts as found, so nothing is written on a guess.
template <class BO> std::unique_ptr<BO> FirstWith(const std::vector<T_FilterOf<typename BO::Record>>& where, T_Error& err) {
    IWorkSpace* ws = Ws();
    if (!ws) return nullptr;
    auto list = BO::Select(*ws, where, {}, err);
    if (list.empty()) return nullptr;
    return std::move(list.front());
}

// Short names of coaters and series are unique over the whole table, without regard to case.
template <class BO> bool KurzbezVergeben(const T_LStringW& kurzbez, T_Error& err) {
    IWorkSpace* ws = Ws();
    if (!ws) return false;
    T_Error read;
    auto list = BO::Select(*ws, {}, {}, read);
    if (read.HasErrors()) {
        err.Append(read);
        return true;
    }
    for (const auto& bo : list)
        if (bo->GetRecord().GetKurzbezeichnung().Trimmed().EqualsNoCase(kurzbez)) return true;
    return false;
}

// A taken short name is refused with its message; a read that fails is shown, counts as not
// taken and stops the copy (gescheitert).
template <class BO> bool KurzbezSchonVergeben(const T_LStringW& kurzbez, bool& gescheitert) {
    T_Error err;
    const bool vergeben = KurzbezVergeben<BO>(kurzbez.Trimmed(), err);
    if (err.HasErrors()) {
        ShowErrors(err);
        gescheitert = true;
        return false;
    }
    if (vergeben) Refuse(L"TST_MSG_vorhanden", kurzbez.Trimmed());
    return vergeben;
}

// The save-as dialog's check of a copy's short name: not empty, not taken (the dialog stays open).
// A read that fails is shown and closes the dialog: the copy stops (gescheitert).
template <class BO> std::function<bool(const T_LStringW&)> NeueKurzbez(const wchar_t* fehltKey, bool& gescheitert) {
    return [fehltKey, &gescheitert](const T_LStringW& kurz) {
        if (kurz.empty()) {
            Refuse(fehltKey);
            return false;
        }
        T_Error err;
        if (!KurzbezVergeben<BO>(kurz, err)) return true;
        if (!err.HasErrors()) {
            Refuse(L"TST_MSG_vorhanden", kurz);
            return false;
        }
        ShowErrors(err);
        gescheitert = true;
        return true;
    };
}

// Inserts one new record under the write access, in its own transaction.
template <class BO> bool InsertOne(BO& bo, T_Error& err) {
    IWorkSpace* ws = Ws();
    if (!ws || !ALU_CheckWriteAccess(err)) return false;
    T_LockList locks;
    if (!ws->Begin(locks, err)) return false;
    if (!bo.Insert(*ws, err)) {
        ws->Rollback();
        return false;
    }
    return ws->Commit(err);
}

class T_Pac_Ctrl_ALU_KurzbezAnlegen : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_KurzbezAnlegen)
public:
    T_Pac_Ctrl_ALU_KurzbezAnlegen(T_Pac_ALU_KurzbezAnlegen* pac, T_View_Basis* view)
        : T_Ctrl_Basis(nullptr, &pac->GetParams(), view, pac), m_dlg(pac) {}
    bool ValidateData() override {
        T_LStringW kurz = m_dlg->GetParams().GetKurzBez().Trimmed();
        if (kurz.empty()) {
            Refuse(m_dlg->KurzbezFehltKey());
            return Refused();
        }
        T_Error err;
        if (m_dlg->Vorhanden(kurz, err)) {
            if (err.HasErrors()) ShowErrors(err);
            else Refuse(L"TST_MSG_vorhanden", kurz);
            return Refused();
        }
        return true;
    }
    bool SaveData() override {
        T_LStringW kurz = m_dlg->GetParams().GetKurzBez().Trimmed();
        T_Error err;
        if (!m_dlg->Anlegen(kurz, m_dlg->GetParams().GetBez(), err)) {
            ShowErrors(err);
            return false;
        }
        m_dlg->SetzeNeueKurzbez(kurz);
        return true;
    }
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
private:
    // The dialog stays open with the short name focused.
    bool Refused() {
        if (m_view) m_view->SetFocusOnPacWidget();
        return false;
    }
    T_Pac_ALU_KurzbezAnlegen* m_dlg;
};

}  // namespace

T_Pac_ALU_KurzbezAnlegen::T_Pac_ALU_KurzbezAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_Pac_Basis(runMode, parent) {}

void T_Pac_ALU_KurzbezAnlegen::Install() {
    auto* view = new T_Pac_View_ALU_SaveAs(&m_params, GetBaseWidgetForMyView(this), this);
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_KurzbezAnlegen(this, view));
}

// ---- copies

namespace {

std::atomic<int> g_beschichterCopies{0}, g_serieCopies{0};

// Shows what refused a copy job; true when it was committed.
bool RunCopy(T_BackgroundJob&& job) {
    T_JobResult res;
    bool ok = T_BackgroundJobRunner::Run(std::move(job), Ws(), &res);
    if (!ok && res.errors.HasErrors()) ShowErrors(res.errors);
    return ok;
}

}  // namespace

T_ALU_BeschichterSaveAsControler::T_ALU_BeschichterSaveAsControler() { ++g_beschichterCopies; }
int T_ALU_BeschichterSaveAsControler::Constructions() { return g_beschichterCopies; }

T_ALU_BeschichterSaveAsControler& T_ALU_BeschichterSaveAsControler::Instance() {
    return T_SingletonManager::Get().Obtain<T_ALU_BeschichterSaveAsControler>(
        L"dovizi32", StaticClassName(), [] { return std::make_unique<T_ALU_BeschichterSaveAsControler>(); });
}

bool T_ALU_BeschichterSaveAsControler::BeschichterExists(const T_LStringW& kurzbez, bool& gescheitert) {
    return KurzbezSchonVergeben<T_VelmarBO_Beschichter>(kurzbez, gescheitert);
}

bool T_ALU_BeschichterSaveAsControler::BeschichterIsValid(const T_LStringW& kurzbez, bool& gescheitert) {
    if (kurzbez.Trimmed().empty()) {
        Refuse(L"ALU_MSG_Kurzbez_Fehlt");
        return false;
    }
    return !BeschichterExists(kurzbez, gescheitert);
}

bool T_ALU_BeschichterSaveAsControler::BeschichterSaveAsDialog(const T_LStringW& kurzbez, T_LStringW& neu, T_LStringW& bez) {
    // A refused name keeps the dialog open; a read that failed closes it and stops the copy.
    bool gescheitert = false;
    auto pruefen = [this, &gescheitert](const T_LStringW& kurz) { return BeschichterIsValid(kurz, gescheitert); };
    if (!ALU_RunSaveAsDialog(L"ALU_BESCHICHTERDUPLIZIEREN", kurzbez, neu, bez, pruefen) || gescheitert) return false;
    neu = neu.Trimmed();
    return true;
}

// What one copy reads: the rows stay alive until the job has inserted their copies.
struct T_BeschichterKopie {
    std::unique_ptr<T_VelmarBO_Beschichter> quelle;
    std::vector<std::unique_ptr<T_VelmarBOBase>> zeilen;
};

namespace {
// The tables whose owner field names def, with that field, found once per table.
const std::vector<std::pair<const T_TableDef*, std::string>>& EigeneTabellen(const T_TableDef& def) {
    static std::mutex mu;
    static std::map<const T_TableDef*, std::vector<std::pair<const T_TableDef*, std::string>>> cache;
    std::lock_guard<std::mutex> lock(mu);
    auto it = cache.find(&def);
    if (it != cache.end()) return it->second;
    std::vector<std::pair<const T_TableDef*, std::string>> owned;
    for (const T_TableDef* other : AllTableDefs())
        for (const T_FieldDef& f : other->fields)
            if (f.role == PX_OWNER && std::string_view(f.refTable) == def.name) owned.push_back({other, f.name});
    return cache[&def] = std::move(owned);
}

// The rows a group or entry owns (prices, variants and their pairs, whatever table owns them),
// further down too, as nodes of the copy tree.
bool Eigene(IWorkSpace& ws, const T_TableDef& def, const T_ID& id, TST_SaveAsCompContainer& node, T_BeschichterKopie& kopie,
            T_Error& err) {
    for (const auto& owned : EigeneTabellen(def)) {
        auto rows = T_RecordStore::Select(ws, *owned.first, {{owned.second, T_Value(id)}}, {}, err);
        if (err.HasErrors()) return false;
        for (auto& r : rows) {
            const T_ID rid = r->GetID();
            kopie.zeilen.push_back(std::make_unique<T_VelmarBOGeneric>(std::move(r)));
            node.AddContainer(kopie.zeilen.back().get());
            if (!Eigene(ws, *owned.first, rid, node, kopie, err)) return false;
        }
    }
    return true;
}

template <class Uc, class List>
bool Sammeln(TST_SaveAsCompContainer& node, const T_ID& beschichter, T_BeschichterKopie& kopie, T_Error& err,
             List (Uc::*liste)(const T_ID&)) {
    Uc* uc = TGetUcServer().Get<Uc>();
    IWorkSpace* ws = Ws();
    if (!uc || !ws) return false;
    List rows = (uc->*liste)(beschichter);
    for (auto& row : rows) {
        const T_ID id = row->GetKid();
        const T_TableDef& def = row->GetRecordBase().Def();
        kopie.zeilen.push_back(std::move(row));
        TST_SaveAsCompContainer* child = node.AddContainer(kopie.zeilen.back().get());
        if (!Eigene(*ws, def, id, *child, kopie, err)) return false;
    }
    return true;
}
}  // namespace

bool T_ALU_BeschichterSaveAsControler::LoadBeschichterRabattgruppen(TST_SaveAsCompContainer& node, const T_ID& beschichter, T_BeschichterKopie& kopie,
                                                                    T_Error& err) {
    return Sammeln(node, beschichter, kopie, err, &T_Uc_ALU_BeschichterRabatt::GetListeBeschichterRabattgruppen);
}
bool T_ALU_BeschichterSaveAsControler::LoadBeschichterPreisgruppen(TST_SaveAsCompContainer& node, const T_ID& beschichter, T_BeschichterKopie& kopie,
                                                                   T_Error& err) {
    return Sammeln(node, beschichter, kopie, err, &T_Uc_ALU_BeschichterPreisgruppe::GetListeBeschichterPreisgruppen);
}
bool T_ALU_BeschichterSaveAsControler::LoadBeschichterAusfuehrungsPaletten(TST_SaveAsCompContainer& node, const T_ID& beschichter,
                                                                           T_BeschichterKopie& kopie, T_Error& err) {
    return Sammeln(node, beschichter, kopie, err, &T_Uc_ALU_BeschichterAusfpal::GetListeBeschichterAusfuehrungsPaletten);
}

void T_ALU_BeschichterSaveAsControler::RemoveAlleBO(TST_CopyMap& map) { map.clear(); }

T_WorkerThread_BeschichterCopy T_ALU_BeschichterSaveAsControler::CreateWorkerThread_BeschichterCopy(const T_LStringW& kurzbez,
                                                                                                    const T_LStringW& neu,
                                                                                                    const T_LStringW& bez) {
    return T_WorkerThread_BeschichterCopy(*this, kurzbez, neu, bez);
}

T_WorkerThread_BeschichterCopy::T_WorkerThread_BeschichterCopy(T_ALU_BeschichterSaveAsControler& copy, const T_LStringW& kurzbez,
                                                               const T_LStringW& neu, const T_LStringW& bez) {
    // The source is read in the job, inside its transaction; it is never changed: only its
    // copy takes the new names. Every reference of a copied row to a copied row (a variant's
    // price group, a pair's groups, a price's group) is pointed at the copy.
    auto kopie = std::make_shared<T_BeschichterKopie>();
    T_ALU_SaveAsCopy::Steps steps;
    steps.buildTree = [&copy, kopie, kurzbez](IWorkSpace&, TST_SaveAsCompContainer& root, T_Error& err) {
        return copy.DoWork(root, kurzbez, *kopie, err);
    };
    steps.prepareCopies = [kopie, neu, bez](TST_CopyMap& map) {
        if (!kopie->quelle) return;
        auto it = map.find(kopie->quelle->GetKid());
        if (it == map.end() || !it->second.copy) return;
        auto& c = static_cast<T_VelmarBO_Beschichter&>(*it->second.copy);
        c.Rec().SetKurzbezeichnung(neu);
        c.Rec().SetBezeichnung(bez);
        // A manufacturer has one coater of its own: the copy of a system supplier's coater is
        // linked to none, else neither it nor its source could be saved again.
        if (c.Rec().GetBeschichterArt() == 1) c.Rec().SetHerstellerRefKey(T_ID());
    };
    titleKey = L"ALU_BESCHICHTERDUPLIZIEREN";
    T_ALU_SaveAsCopy::AddTo(*this, steps);
}

bool T_ALU_BeschichterSaveAsControler::DoWork(TST_SaveAsCompContainer& root, const T_LStringW& kurzbez, T_BeschichterKopie& kopie, T_Error& err) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Beschichter>();
    if (!uc) return false;
    kopie.quelle = uc->GetBeschichterByKurzbez(kurzbez);
    if (!kopie.quelle) {
        err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    const T_ID id = kopie.quelle->GetKid();
    root.AddContainer(kopie.quelle.get());
    return LoadBeschichterRabattgruppen(root, id, kopie, err) && LoadBeschichterPreisgruppen(root, id, kopie, err) &&
           LoadBeschichterAusfuehrungsPaletten(root, id, kopie, err);
}

bool T_ALU_BeschichterSaveAsControler::BeschichterSaveAs(const T_LStringW& kurzbez, T_LStringW& neu) {
    T_LStringW bez;
    if (!BeschichterSaveAsDialog(kurzbez, neu, bez)) return false;
    T_WorkerThread_BeschichterCopy job = CreateWorkerThread_BeschichterCopy(kurzbez, neu, bez);
    return RunCopy(std::move(job));
}

T_ALU_SerieSaveAsControler::T_ALU_SerieSaveAsControler() { ++g_serieCopies; }
int T_ALU_SerieSaveAsControler::Constructions() { return g_serieCopies; }

T_ALU_SerieSaveAsControler& T_ALU_SerieSaveAsControler::Instance() {
    return T_SingletonManager::Get().Obtain<T_ALU_SerieSaveAsControler>(
        L"dovizi32", StaticClassName(), [] { return std::make_unique<T_ALU_SerieSaveAsControler>(); });
}

bool T_ALU_SerieSaveAsControler::SerieSaveAsDialog(const T_ID& profilgruppe, const T_LStringW& kurzbez, T_LStringW& neu, T_LStringW& bez) {
    // A series short name is unique over every profile group; the dialog stays open on a refusal.
    bool gescheitert = false;
    auto pruefen = [this, profilgruppe, &gescheitert](const T_LStringW& kurz) { return SeriePruefenOK(profilgruppe, kurz, gescheitert); };
    if (!ALU_RunSaveAsDialog(L"TST_Serien_anlegen", kurzbez, neu, bez, pruefen) || gescheitert) return false;
    neu = neu.Trimmed();
    return true;
}

bool T_ALU_SerieSaveAsControler::SeriePruefenOK(const T_ID& profilgruppe, const T_LStringW& kurzbez, bool& gescheitert) {
    const T_LStringW kurz = kurzbez.Trimmed();
    if (kurz.empty()) {
        Refuse(L"TST_MSG_Kurzbez_Fehlt");
        return false;
    }
    // A read that failed was shown: the dialog closes and the copy stops.
    return !SerieSchonVorhanden(profilgruppe, kurz, gescheitert);
}

// A series short name is unique over every profile group.
bool T_ALU_SerieSaveAsControler::SerieSchonVorhanden(const T_ID&, const T_LStringW& kurzbez, bool& gescheitert) {
    return KurzbezSchonVergeben<T_VelmarBO_SerienAllg>(kurzbez, gescheitert);
}

bool T_ALU_SerieSaveAsControler::SerieSaveAs(const T_ID& profilgruppe, const T_ID& serie, const T_LStringW& kurzbez,
                                             T_LStringW& neu) {
    T_LStringW bez;
    if (!SerieSaveAsDialog(profilgruppe, kurzbez, neu, bez)) return false;
    if (!SerieSpeichernUnter(profilgruppe, serie, neu, bez)) return false;
    // The copy is committed and stays; a catalogue of standard times that did not follow is said.
    T_Error err;
    IWorkSpace* ws = Ws();
    if (ws && !T_TVorgabezeiten_ServiceProvider::Instance().DuplicateVorgabezeitenKatalog(*ws, kurzbez, neu, err)) {
        T_Error shown;
        shown.AddTailErrKey(L"TST_MSG_VORGABEZEITEN_NICHT_KOPIERT");
        shown.Append(err);
        ShowErrors(shown);
    }
    return true;
}

bool T_ALU_SerieSaveAsControler::LoadSerieZulProfile(IWorkSpace& ws, const T_ID& serie,
                                                     std::vector<std::unique_ptr<T_VelmarBOBase>>& owned, T_Error& err) {
    for (auto& row : T_Uc_ALU_SerieZulProfile::GibListeAllerSerieZulProfile(ws, serie, err)) owned.push_back(std::move(row));
    return !err.HasErrors();
}

namespace {
using T_ALU_Liste = T_RecordList (*)(IWorkSpace&, const T_ID&, T_Error&);

// The series' systems of one kind, each followed by the rows of its lists in their order and
// then by whatever else it owns, so that nothing a system owns is left out of the copy.
bool SystemeMitAllem(IWorkSpace& ws, T_RecordList systeme, std::initializer_list<T_ALU_Liste> listen,
                     std::vector<std::unique_ptr<T_VelmarBOBase>>& owned, T_Error& err) {
    if (err.HasErrors()) return false;
    std::set<std::pair<const T_TableDef*, T_ID>> genommen;
    auto nimm = [&](std::unique_ptr<T_Record> r) {
        if (genommen.insert({&r->Def(), r->GetID()}).second) owned.push_back(std::make_unique<T_VelmarBOGeneric>(std::move(r)));
    };
    for (auto& system : systeme) {
        const T_ID id = system->GetID();
        const T_TableDef& def = system->Def();
        nimm(std::move(system));
        for (T_ALU_Liste liste : listen) {
            T_RecordList rows = liste(ws, id, err);
            if (err.HasErrors()) return false;
            for (auto& r : rows) nimm(std::move(r));
        }
        T_RecordList rest;
        if (!ALU_CollectWithOwned(ws, def, {id}, rest, err)) return false;
        for (auto& r : rest) nimm(std::move(r));
    }
    return true;
}
}  // namespace

bool T_ALU_SerieSaveAsControler::LoadSerieFluegel(IWorkSpace& ws, const T_ID& serie,
                                                  std::vector<std::unique_ptr<T_VelmarBOBase>>& owned, T_Error& err) {
    using Uc = T_Uc_ALU_SerFlgSysBasis;
    return SystemeMitAllem(ws, Uc::GibListeSerieFluegel(ws, serie, err),
                           {Uc::GibListeAllerSerFlgZulSysteme, Uc::GibListeAllerSerFlgZulSprossenVar, Uc::GibListeAllerSerFlgZulVglasVar,
                            Uc::GibListeAllerSerFlgZulBeschlaege, Uc::GibListeSerAllerFlgStulp,
                            Uc::GibListeAllerSerFluegelrahmenZusatzprofile},
                           owned, err);
}

bool T_ALU_SerieSaveAsControler::LoadSerieRahmen(IWorkSpace& ws, const T_ID& serie,
                                                 std::vector<std::unique_ptr<T_VelmarBOBase>>& owned, T_Error& err) {
    using Uc = T_Uc_ALU_SerBlendrahmenSystem;
    return SystemeMitAllem(ws, ALU_RowsOfOwner<T_Velmar_SerBld>(ws, T_Velmar_SerBld::F_Serie, serie, err),
                           {Uc::GibListeAllerBldSerienRolladen, Uc::GibListeAllerBldSerienZusatzprofile}, owned, err);
}

bool T_ALU_SerieSaveAsControler::LoadSerieVerweisTabelle(IWorkSpace& ws, const T_ID& serie,
                                                         std::vector<std::unique_ptr<T_VelmarBOBase>>& owned, T_Error& err) {
    return T_Uc_ALU_SerVerweisTabelle::GibListeAllerSerienVerweisTab(ws, serie, owned, err);
}

bool T_ALU_SerieSaveAsControler::SerieSpeichernUnter(const T_ID& profilgruppe, const T_ID& serie, const T_LStringW& neu,
                                                     const T_LStringW& bez) {
    IWorkSpace* ws = Ws();
    if (!ws || !serie.IsValid()) return false;
    return RunCopy(CreateWorkerThread_SerieKopieren(profilgruppe, serie, neu, bez));
}

T_WorkerThread_SerieKopieren T_ALU_SerieSaveAsControler::CreateWorkerThread_SerieKopieren(const T_ID& profilgruppe, const T_ID& serie,
                                                                                          const T_LStringW& neu, const T_LStringW& bez) {
    (void)profilgruppe;
    return T_WorkerThread_SerieKopieren(serie, neu, bez);
}

namespace {
// What a series copy reads in its job: alive as long as the job's copy tree points at it.
struct T_SerieKopie {
    std::unique_ptr<T_VelmarBOBase> serie;
    std::vector<std::unique_ptr<T_VelmarBOBase>> zeilen;
};
}  // namespace

T_WorkerThread_SerieKopieren::T_WorkerThread_SerieKopieren(const T_ID& quelle, const T_LStringW& neu, const T_LStringW& bez) {
    auto kopie = std::make_shared<T_SerieKopie>();
    T_ALU_SaveAsCopy::Steps steps;
    // The series and its rows are read in the job, inside its transaction on its worker (a large
    // series takes a while to read), and freed there with it.
    steps.buildTree = [kopie, quelle](IWorkSpace& ws, TST_SaveAsCompContainer& root, T_Error& err) {
        kopie->serie = T_Uc_ALU_SerienAllg::GibSerienAllg(ws, quelle, err);
        if (!kopie->serie) {
            if (!err.HasErrors()) err.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        // The copy takes the permitted profiles, the systems with all they own and the finish
        // reference table with its roller-shutter references along. The sash-type systems come
        // before the outer-frame systems, whose sash permissions name them.
        using C = T_ALU_SerieSaveAsControler;
        if (!C::LoadSerieZulProfile(ws, quelle, kopie->zeilen, err) || !C::LoadSerieFluegel(ws, quelle, kopie->zeilen, err) ||
            !C::LoadSerieRahmen(ws, quelle, kopie->zeilen, err) || !C::LoadSerieVerweisTabelle(ws, quelle, kopie->zeilen, err))
            return false;
        TST_SaveAsCompContainer* node = root.AddContainer(kopie->serie.get());
        for (const auto& row : kopie->zeilen) node->AddContainer(row.get());
        return true;
    };
    steps.prepareCopies = [quelle, neu, bez](TST_CopyMap& map) {
        auto it = map.find(quelle);
        if (it == map.end() || !it->second.copy) return;
        auto& c = static_cast<T_VelmarBO_SerienAllg&>(*it->second.copy);
        c.Rec().SetKurzbezeichnung(neu);
        c.Rec().SetBezeichnung(bez);
    };
    titleKey = L"TST_SERIENKOPIEREN";
    T_ALU_SaveAsCopy::AddTo(*this, steps);
}
