#include "module/systems/seal/DichtungsSystem.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/framework/Settings.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

namespace ALU_DichtSys {
T_Uc_ALU_DichtungsSystem* UseCase() { return TGetUcServer().Get<T_Uc_ALU_DichtungsSystem>(); }
T_Pac_Model_ALU_DichtungsSystem* Modell() {
    T_Uc_ALU_DichtungsSystem* uc = UseCase();
    return uc ? uc->GetModel() : nullptr;
}

namespace {
T_TSTUserSettings& Einstellungen() { return T_TSTUserSettings::GetUserSettings(); }
}  // namespace

void Aktivieren(T_Pac_Basis* parent) {
    T_Pac_Model_ALU_DichtungsSystem* m = Modell();
    if (!m || !Einstellungen().IsKonstruktionsicherheit() || m->GibNeueSystemID().IsNull() || !m->IsSerFlgVorhanden()) return;
    T_Pac_ALU_DichtSysAktivieren dlg(Einstellungen().GetDlgRunMode(L"TST_Dichtungssystem_aktivieren"), parent);
    dlg.Start();
}

T_LStringW Anlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& gruppe) {
    const T_LStringW neu = ALU_SystemArt::Angelegt<T_Pac_ALU_DichtSysAnlegen>(runMode, parent, gruppe);
    if (!neu.empty()) Aktivieren(parent);
    return neu;
}

T_LStringW Kopieren(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    const T_LStringW neu = ALU_SystemArt::Kopiert<T_Pac_ALU_DichtsysSaveAs>(runMode, parent);
    if (!neu.empty()) Aktivieren(parent);
    return neu;
}
}  // namespace ALU_DichtSys

using namespace ALU_DichtSys;
using M = T_Pac_Model_ALU_DichtungsSystem;

namespace {
T_TSTUserSettings& US() { return T_TSTUserSettings::GetUserSettings(); }
using ALU_SystemArt::Neu;
bool Intern() { return TGetSettings().GetBool(L"VERSION", L"TSTINTERN"); }
}  // namespace

// ======== editor frame

const T_ALU_SystemEditorArt& T_Pac_ALU_DichtungsSystem::Art() {
    static const T_ALU_SystemEditorArt art = [] {
        T_ALU_SystemEditorArt a;
        a.container = 7500;
        a.tabs = {
            {1, 7600, L"TST_Allgemein", L"T_Pac_ALU_DichtSysBearbeiten", &Neu<T_Pac_ALU_DichtSysBearbeiten>, false},
            {2, 7700, L"TST_Rahmen", L"T_Pac_ALU_DichtSysRahmen", &Neu<T_Pac_ALU_DichtSysRahmen>, false},
            {3, 7800, L"TST_Fluegel", L"T_Pac_ALU_DichtSysFluegel", &Neu<T_Pac_ALU_DichtSysFluegel>, false},
            {4, 7900, L"TST_Glas", L"T_Pac_ALU_DichtSysGlas", &Neu<T_Pac_ALU_DichtSysGlas>, false},
        };
        a.erzeugung = {1, 2, 3, 4};
        a.oeffnen = L"204";
        a.speichernUnter = L"101SAVE";
        a.tabWechsel = L"205TAB";
        a.neu = L"203";
        ALU_SystemArt::Kopf<&Modell, &M::GibAktuelleKurzbezeichnung, &M::GibAktuelleLangbezeichnung, &Kopieren>(a);
        return a;
    }();
    return art;
}

// ======== explorer

const T_ALU_SystemExplorerArt& T_Pac_ALU_DichtSysDetail::Art() {
    static const T_ALU_SystemExplorerArt art = [] {
        T_ALU_SystemExplorerArt a;
        a.fuellen = L"201";
        a.anhaengen = L"203";
        a.geoeffnet = {L"205", L"204"};
        a.speichernUnter = L"101SAVE";
        a.titel = L"TST_Dichtungssysteme";
        a.anlegenKey = L"TST_Dichtungssystem_anlegen";
        ALU_SystemArt::Explorer<&UseCase, &Modell, &M::GibListeDichtungsSystem, &M::GibIDSystemAllg, &M::LoadDichtSysAllg, &Anlegen>(a);
        a.loeschen = [](const T_ID& id) {
            T_Uc_ALU_DichtungsSystem* uc = UseCase();
            T_Error& err = Modell()->GetErrors();
            err.Clear();
            if (!uc || !uc->GetWorkSpace() || !ALU_CheckWriteAccess(err)) return false;
            return ALU_InTransaction(*uc->GetWorkSpace(), err, [&id](IWorkSpace& w, T_Error& e) {
                return ALU_DeleteWithOwned(w, T_Velmar_SystemeAllg::StaticDef(), id, e);
            });
        };
        return a;
    }();
    return art;
}

// ======== general tab and create dialog

const T_ALU_AllgTabArt& T_ALU_DichtSysAllgView::TabArt() {
    static const T_ALU_AllgTabArt art{L"ALU_DICHTUNGSSYSTEM_ANLEGEN", L"ALU_DICHTUNGSSYSTEM_ALLGEMEIN", L"DLG_DICHTSYSANL", ID_KURZBEZ, ID_BEZEICHNUNG};
    return art;
}

T_ALU_DichtSysAllgView::T_ALU_DichtSysAllgView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, bool anlegen)
    : T_ALU_AllgTabView(pac, model, base, anlegen, TabArt()), m_modell(model) {}

bool T_ALU_DichtSysAllgView::Create() {
    if (!LadePanel()) return false;
    if (m_anlegen) {
        if (auto* c = GetCheckBox(ID_AKTIV)) c->SetChecked(true);
        if (auto* e = GetEdit(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
        SetPacWidgetAccessState(US().IsUserExclusiv() ? 0 : 1);
    } else {
        US().RegisterView(this);
    }
    return true;
}

void T_ALU_DichtSysAllgView::ZeigeDruckText() {
    if (auto* r = GetMultilanguageRTF(ID_DRUCKTEXT); r && m_modell) r->LoadText(m_modell->GetDruckText());
}

void T_ALU_DichtSysAllgView::Refresh() {
    if (!m_modell) return;
    if (!m_anlegen) {
        if (auto* e = GetEdit(ID_KURZBEZ)) e->SetText(m_modell->GetKurzbezeichnung_Allg());
        if (auto* e = GetEdit(ID_BEZEICHNUNG)) e->SetText(m_modell->GetBezeichnung_Allg());
        if (auto* c = GetCheckBox(ID_AKTIV)) c->SetChecked(m_modell->GetAktiv_Allg() == 1);
        if (auto* e = GetEdit(ID_ONLINE)) e->SetText(m_modell->GetOnline_Allg());
        SetContentChanged(false);
    }
    ZeigeDruckText();
}

void T_ALU_DichtSysAllgView::UpdateModelData() {
    if (!m_modell) return;
    if (auto* e = GetEdit(ID_KURZBEZ)) m_modell->SetKurzbezeichnung_Allg(e->GetText().Trimmed());
    if (auto* e = GetEdit(ID_BEZEICHNUNG)) m_modell->SetBezeichnung_Allg(e->GetText());
    if (auto* c = GetCheckBox(ID_AKTIV)) m_modell->SetAktiv_Allg(c->IsChecked() ? 1 : 0);
    if (auto* e = GetEdit(ID_ONLINE)) m_modell->SetOnline_Allg(e->GetText());
    // Only a print text the user changed: a stored one goes back as it is.
    if (auto* r = GetMultilanguageRTF(ID_DRUCKTEXT); r && r->TakeChangedText(m_modell->GetDruckTextForChange())) m_modell->SetDruckText();
}

void T_ALU_DichtSysAllgView::SetPacWidgetAccessState(int state) {
    const bool ro = state == 1;
    for (int id : {ID_BEZEICHNUNG, ID_ONLINE})
        if (auto* e = GetEdit(id)) e->SetReadOnly(ro);
    if (auto* r = GetMultilanguageRTF(ID_DRUCKTEXT)) r->SetReadOnly(ro);
    if (auto* c = GetCheckBox(ID_AKTIV)) c->SetReadOnly(ro);
    // The short name of a stored system changes only in the internal version.
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetReadOnly(m_anlegen ? ro : (ro || !Intern()));
}

void T_ALU_DichtSysAllgView::Update(T_Observable* source, IMvcMsg* msg) {
    if (m_anlegen || source != m_modell || !msg) return;
    if (msg->Find(L"205") || msg->Find(L"206")) Refresh();
}

void T_Pac_Ctrl_ALU_DichtSysBearbeiten::DispatchCommand(int id, bool& handled, bool) {
    handled = false;
    if (IsInValid() || id != 1212) return;
    handled = true;
    m_modell->SetChanged(new IMvcMsg(L"101SAVE"));
}

bool T_Pac_Ctrl_ALU_DichtSysBearbeiten::SaveData() {
    if (IsInValid()) return false;
    if (m_modell->UpdateDichtSysAllg()) {
        m_modell->SetChanged(new IMvcMsg(kALU_KopfNeu));
        return true;
    }
    // What the model refused stays on the page; the model keeps the system as stored.
    ShowErrors(m_modell->GetErrors(), L"TST_Dichtungssystem");
    return false;
}

bool T_Pac_Ctrl_ALU_DichtSysBearbeiten::RejectData() {
    if (IsInValid()) return false;
    m_modell->ReloadData();
    m_view->Refresh();
    return true;
}

T_Pac_ALU_DichtSysAnlegen::T_Pac_ALU_DichtSysAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& gruppe)
    : T_ALU_AnlegenAgent(runMode, parent) {
    if (T_Uc_ALU_DichtungsSystem* uc = UseCase()) Oeffne(uc, gruppe);
}

bool T_Pac_Ctrl_ALU_DichtSysAnlegen::ValidateData() {
    if (IsInValid()) return false;
    return ALU_PruefeNeueKurzbez(m_modell->GetKurzbezeichnung_Allg(), [this](const T_LStringW& k) { return m_modell->SystemKurzbezVorhanden(k); },
                                 L"TST_Dichtungssystem_anlegen");
}

bool T_Pac_Ctrl_ALU_DichtSysAnlegen::SaveData() {
    if (IsInValid()) return false;
    if (m_modell->InsertSystemAllg(kArt)) return true;
    ShowErrors(m_modell->GetErrors(), L"TST_Dichtungssystem_anlegen");
    return false;
}

// ======== save as

T_Pac_ALU_DichtsysSaveAs::T_Pac_ALU_DichtsysSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_SaveAsAgent(runMode, parent) {
    T_Uc_ALU_DichtungsSystem* uc = UseCase();
    if (!uc) return;
    M* m = EigenesModell(std::make_unique<M>(this, uc));
    InstalliereSaveAs(uc, m,
                      {L"DLG_DICHTSYSSAVEAS", L"TST_Dichtungssystem_anlegen", [m](const T_LStringW& k) { return m->SystemKurzbezVorhanden(k); },
                       [m](const T_LStringW& neu, bool, const T_LStringW&, T_Error& err) {
                           if (m->SpeichernUnter(neu)) return true;
                           err = m->GetErrors();
                           return false;
                       }});
}

// ======== activation

bool T_Pac_View_ALU_DichtSysAktivieren::Create() {
    return m_base && LoadPanel(L"ALU_DICHTSYS_AKTIVIEREN") && T_ALU_ViewBasis::Create() && GibListView();
}

void T_Pac_View_ALU_DichtSysAktivieren::InitEnumData() {
    if (auto* l = GibListView())
        l->SetColumns({{TGetResource().GetText(L"TST_Serie"), 100}, {TGetResource().GetText(L"TST_Kurzbezeichnung"), 100}});
}

void T_Pac_View_ALU_DichtSysAktivieren::Listefuellen() {
    T_ListView* l = GibListView();
    if (!l || !m_modell) return;
    T_ListItemList rows;
    int i = 0;
    for (const auto& bo : m_modell->GibListeSerienFluegel_OrderbyFluegelsystem()) {
        T_CheckableListItem row({m_modell->GibKurzbezeichnungSerienAllg(bo->Rec().GetSerie()), bo->Rec().GetKurzbezeichnung()});
        row.data.id = bo->GetKid();
        row.SetIndex(i++);
        row.checkable = true;
        row.checked = true;
        rows.push_back(std::move(row));
    }
    // Filled anew each time: a second refresh must not list the sash systems twice.
    l->SetRows(std::move(rows));
}

void T_Pac_View_ALU_DichtSysAktivieren::SetFocusOnPacWidget() {
    if (auto* l = GibListView()) l->SetFocus();
}

void T_Pac_View_ALU_DichtSysAktivieren::LoadUserData() {
    if (auto* l = GibListView()) LoadListLayout(L"DICHTSYSAKTIV", *l);
}

void T_Pac_View_ALU_DichtSysAktivieren::SaveUserData() {
    if (auto* l = GibListView()) SaveListLayout(L"DICHTSYSAKTIV", *l);
}

bool T_Pac_Ctrl_ALU_DichtSysAktivieren::SaveData() { return !IsInValid() && SerFlgZulSystemUpdaten(); }

bool T_Pac_Ctrl_ALU_DichtSysAktivieren::SerFlgZulSystemUpdaten() {
    auto* view = dynamic_cast<T_Pac_View_ALU_DichtSysAktivieren*>(m_view);
    T_ListView* l = view ? view->GibListView() : nullptr;
    if (!l) return false;
    std::vector<T_ID> ziele;
    for (int r = 0; r < l->GetRowCount(); ++r)
        if (l->GetRow(r).checked) ziele.push_back(l->GetRow(r).data.id);
    if (ziele.empty()) return true;
    if (m_modell->SerFlgZulSystemeUpdaten(ziele, m_modell->GibNeueSystemID())) return true;
    // Nothing was permitted; the user learns why and may cancel or try again.
    ShowErrors(m_modell->GetErrors(), L"TST_Dichtungssystem_aktivieren");
    return false;
}

T_Pac_Basis* ALU_CreateDichtungsSystem(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_DichtungsSystem(runMode, parent); }
T_Pac_Basis* ALU_CreateDichtSysDetail(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_DichtSysDetail(runMode, parent); }
