#include "module/shell/TreeRecords.h"
#include "module/shell/Pexum.h"
#include "module/shell/SaveAsCopyTree.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/business/series/SerieZulProfile.h"
#include "platform/business/series/SerienAllg.h"
#include "platform/business/series/Vorgabezeiten.h"
#include "platform/core/ProfApplication.h"
#include "platform/data/DataTools.h"
#include "platform/data/Records.h"
#include "platform/runtime/SingletonManager.h"
#include <atomic>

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

T_Pac_ALU_Beschichter_anlegen::T_Pac_ALU_Beschichter_anlegen(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_Pac_ALU_KurzbezAnlegen(runMode, parent) {
    Install();
}

bool T_Pac_ALU_Beschichter_anlegen::Vorhanden(const T_LStringW& kurzbez, T_Error& err) {
    return KurzbezVergeben<T_VelmarBO_Beschichter>(kurzbez, err);
}

bool T_Pac_ALU_Beschichter_anlegen::Anlegen(const T_LStringW& kurzbez, const T_LStringW& bez, T_Error& err) {
    T_VelmarBO_Beschichter bo;
    bo.Rec().SetKurzbezeichnung(kurzbez);
    bo.Rec().SetBezeichnung(bez);
    return InsertOne(bo, err);
}

// ---- copies

namespace {

std::atomic<int> g_beschichterCopies{0}, g_serieCopies{0};

// Copies one owner row and the rows it owns (a series: its permitted profiles) as a background job.
bool RunCopy(T_VelmarBOBase& source, const std::vector<std::unique_ptr<T_VelmarBOBase>>& owned,
             const std::function<void(T_VelmarBOBase&)>& rename, const wchar_t* titleKey) {
    T_ALU_SaveAsCopy::Steps steps;
    steps.buildTree = [&source, &owned](TST_SaveAsCompContainer& root, T_Error&) {
        TST_SaveAsCompContainer* node = root.AddContainer(&source);
        for (const auto& row : owned) node->AddContainer(row.get());
        return true;
    };
    steps.prepareCopies = [&source, &rename](TST_CopyMap& map) {
        auto it = map.find(source.GetKid());
        if (it != map.end() && it->second.copy) rename(*it->second.copy);
    };
    T_BackgroundJob job;
    job.titleKey = titleKey;
    T_ALU_SaveAsCopy::AddTo(job, steps);
    T_JobResult res;
    bool ok = T_BackgroundJobRunner::Run(job, Ws(), &res);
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

bool T_ALU_BeschichterSaveAsControler::BeschichterSaveAs(const T_LStringW& kurzbez, T_LStringW& neu) {
    T_LStringW bez;
    bool gescheitert = false;
    if (!ALU_RunSaveAsDialog(L"ALU_BESCHICHTERDUPLIZIEREN", kurzbez, neu, bez,
                             NeueKurzbez<T_VelmarBO_Beschichter>(L"ALU_MSG_Kurzbez_Fehlt", gescheitert)) ||
        gescheitert)
        return false;
    neu = neu.Trimmed();
    T_Error err;
    auto source = FirstWith<T_VelmarBO_Beschichter>({{"Kurzbezeichnung", kurzbez}}, err);
    if (!source) {
        ShowErrors(err);
        return false;
    }
    return RunCopy(*source, {}, [&](T_VelmarBOBase& copy) {
        auto& c = static_cast<T_VelmarBO_Beschichter&>(copy);
        c.Rec().SetKurzbezeichnung(neu);
        c.Rec().SetBezeichnung(bez);
    }, L"ALU_BESCHICHTERDUPLIZIEREN");
}

T_ALU_SerieSaveAsControler::T_ALU_SerieSaveAsControler() { ++g_serieCopies; }
int T_ALU_SerieSaveAsControler::Constructions() { return g_serieCopies; }

T_ALU_SerieSaveAsControler& T_ALU_SerieSaveAsControler::Instance() {
    return T_SingletonManager::Get().Obtain<T_ALU_SerieSaveAsControler>(
        L"dovizi32", StaticClassName(), [] { return std::make_unique<T_ALU_SerieSaveAsControler>(); });
}

bool T_ALU_SerieSaveAsControler::SerieSaveAsDialog(const T_ID&, const T_LStringW& kurzbez, T_LStringW& neu, T_LStringW& bez) {
    // A series short name is unique over every profile group; the dialog stays open on a refusal.
    bool gescheitert = false;
    if (!ALU_RunSaveAsDialog(L"TST_Serien_anlegen", kurzbez, neu, bez, NeueKurzbez<T_VelmarBO_SerienAllg>(L"TST_MSG_Kurzbez_Fehlt", gescheitert)) ||
        gescheitert)
        return false;
    neu = neu.Trimmed();
    return true;
}

bool T_ALU_SerieSaveAsControler::SeriePruefenOK(const T_ID&, const T_LStringW& kurzbez) {
    bool gescheitert = false;
    return NeueKurzbez<T_VelmarBO_SerienAllg>(L"TST_MSG_Kurzbez_Fehlt", gescheitert)(kurzbez.Trimmed()) && !gescheitert;
}

// A series short name is unique over every profile group; a failed read counts as taken.
bool T_ALU_SerieSaveAsControler::SerieSchonVorhanden(const T_ID&, const T_LStringW& kurzbez) {
    T_Error err;
    return KurzbezVergeben<T_VelmarBO_SerienAllg>(kurzbez.Trimmed(), err) || err.HasErrors();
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

bool T_ALU_SerieSaveAsControler::LoadSerieSysteme(IWorkSpace& ws, const T_ID& serie,
                                                  std::vector<std::unique_ptr<T_VelmarBOBase>>& owned, T_Error& err) {
    std::vector<T_ID> bld, flg;
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_SerBld>(ws, {{T_Velmar_SerBld::F_Serie, serie}}, {}, err)) bld.push_back(r->GetID());
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_SerFlg>(ws, {{T_Velmar_SerFlg::F_Serie, serie}}, {}, err)) flg.push_back(r->GetID());
    if (err.HasErrors()) return false;
    // The sash-type systems come along too: the outer-frame systems' sash permissions name them.
    T_RecordList rows;
    if (!ALU_CollectWithOwned(ws, T_Velmar_SerFlg::StaticDef(), flg, rows, err) ||
        !ALU_CollectWithOwned(ws, T_Velmar_SerBld::StaticDef(), bld, rows, err))
        return false;
    for (auto& r : rows) owned.push_back(std::make_unique<T_VelmarBOGeneric>(std::move(r)));
    return true;
}

bool T_ALU_SerieSaveAsControler::SerieSpeichernUnter(const T_ID& profilgruppe, const T_ID& serie, const T_LStringW& neu,
                                                     const T_LStringW& bez) {
    (void)profilgruppe;
    IWorkSpace* ws = Ws();
    if (!ws || !serie.IsValid()) return false;
    T_Error err;
    auto source = T_Uc_ALU_SerienAllg::GibSerienAllg(*ws, serie, err);
    if (!source) {
        ShowErrors(err);
        return false;
    }
    std::vector<std::unique_ptr<T_VelmarBOBase>> owned;
    if (!LoadSerieZulProfile(*ws, serie, owned, err) || !LoadSerieSysteme(*ws, serie, owned, err)) {
        ShowErrors(err);
        return false;
    }
    return RunCopy(*source, owned, [&](T_VelmarBOBase& copy) {
        auto& c = static_cast<T_VelmarBO_SerienAllg&>(copy);
        c.Rec().SetKurzbezeichnung(neu);
        c.Rec().SetBezeichnung(bez);
    }, L"TST_SERIENKOPIEREN");
}
