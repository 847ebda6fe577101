#include "module/series/SerienAllg.h"
#include "platform/framework/Settings.h"
#include "platform/settings/UserSettings.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PicturePicker.h"

namespace {
using M = T_Pac_Model_ALU_SerienAllg;
using S = T_Velmar_SerienAllg;
using View = T_Pac_View_ALU_SerienAllg;

T_Uc_ALU_SerienAllg* UseCase() { return TGetUcServer().Get<T_Uc_ALU_SerienAllg>(); }

void Meldung(const wchar_t* key, const T_LStringW& wert = {}) {
    T_MessageBox box(key, L"TST_Serien_anlegen", T_MessageBox::Information, T_MessageBox::Ok);
    if (!wert.empty()) box.With(wert);
    box.RunModal();
}

class Ctrl : public T_Ctrl_Basis {
    PX_CLASS(Ctrl)
public:
    Ctrl(T_Uc_ALU_SerienAllg* uc, M* m, View* v, T_Pac_Basis* pac) : T_Ctrl_Basis(uc, m, v, pac), m_model(m), m_view(v) {}
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    // Every check of the input is here: a refusal keeps the dialog open with what was typed.
    bool SaveData() override {
        T_Error err;
        if (!m_model->IsNew()) {
            if (m_model->UpdateData(err)) return true;
            ShowErrors(err);
            return false;
        }
        const T_LStringW kurz = m_model->GetNewKurzbez();
        if (m_model->GetSerienAllgInAllenProfilgruppeMitKurzbez(kurz)) {
            Meldung(L"TST_MSG_vorhanden", kurz);
            return false;
        }
        if (kurz.empty()) {
            Meldung(L"TST_MSG_Kurzbez_Fehlt");
            return false;
        }
        {
            T_WaitIndicator warten(0);
            if (m_model->InsertData(err)) return true;
        }
        ShowErrors(err);
        return false;
    }
    bool RejectData() override {
        m_model->RefreshData();
        m_view->Refresh();
        return true;
    }
    bool RefreshData() override { return m_model->ReloadData(); }

private:
    M* m_model;
    View* m_view;
};

using T_Pac_Ctrl_ALU_SerienAllg = Ctrl;
}  // namespace

T_Pac_ALU_SerienAllg::T_Pac_ALU_SerienAllg(T_PacRunMode* runMode, T_Pac_Basis* parent, bool neu) : T_Pac_Basis(runMode, parent) {
    T_Uc_ALU_SerienAllg* uc = UseCase();
    if (!uc) return;
    m_model = uc->GetModel();
    if (neu) m_model->Init();
    m_model->SetNew(neu);
    uc->SetProfilgruppenID(m_model->GetAktiveProfilgruppe());
    auto* view = new View(this, m_model, GetBaseWidgetForMyView(this));
    InstallViewAndCtrl(view, new T_Pac_Ctrl_ALU_SerienAllg(uc, m_model, view, this));
}

// The page works on a stored series again once the dialog is gone.
T_Pac_ALU_SerienAllg::~T_Pac_ALU_SerienAllg() {
    InstallViewAndCtrl(nullptr, nullptr);
    if (m_model && m_model->IsNew()) {
        m_model->SetNew(false);
        m_model->SetSerie();
    }
}

T_LStringW T_Pac_ALU_SerienAllg::GibNeueSerie() const { return m_model ? m_model->GetNewKurzbez() : T_LStringW(); }

T_Pac_Basis* ALU_CreateSerienAllg(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_SerienAllg(runMode, parent, false); }

View::T_Pac_View_ALU_SerienAllg(T_Pac_Basis* pac, M* model, T_WidgetContainer* base) : T_ALU_ViewBasis(pac, model, base), m_model(model) {
    m_model->AddObserver(this);
    // The short name is typed only into a new series; the picture and the print text are shown
    // and taken below.
    auto kurz = ALU_Bind::Text<M>(ID_KURZBEZ, ALU_GetSet<S>(&M::GetKurzbezeichnung, &M::SetNewKurzbez, S::F_Kurzbezeichnung));
    if (m_model->IsNew()) kurz.Editable();
    else kurz.ReadOnly();
    m_bind = std::make_unique<T_PageBindings<M>>(*this, [this] { return m_model; }, std::vector<T_Binding<M>>{
        kurz, ALU_Bind::Text<M>(ID_BEZEICHNUNG, ALU_Field(&M::Serie, S::F_Bezeichnung)),
        ALU_Bind::Check<M>(ID_AKTIV, ALU_Field(&M::Serie, S::F_Aktiv)),
        ALU_Bind::Text<M>(ID_ONLINE, ALU_Field(&M::Serie, S::F_OnlineFeld)),
        ALU_Bind::Access<M>(ID_BILD), ALU_Bind::Access<M>(ID_DRUCKTEXT)});
}

View::~T_Pac_View_ALU_SerienAllg() { m_model->RemoveObserver(this); }

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_SERIEN_BEARBEITEN") || !T_ALU_ViewBasis::Create()) return false;
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetValidator(T_TSTValidatorFactory::GetErlaubteZeichenFuerSerienName());
    m_bind->Attach();
    if (m_model->IsNew()) {
        SetPacWidgetAccessState(T_TSTUserSettings::GetUserSettings().IsUserExclusiv() ? 0 : 1);
    } else {
        T_TSTUserSettings::GetUserSettings().RegisterView(this);
        SetPacWidgetAccessState(1);
    }
    return true;
}

void View::SetPacWidgetAccessState(int state) { m_bind->SetAccessState(state); }

void View::Refresh() {
    m_gezeigt = m_model->Serie().GetID();
    m_bind->Refresh();
    if (auto* p = GetPicturePicker(ID_BILD)) p->SetPicture(T_UniversalPictureName::FromString(m_model->GetBildresource()));
    // A new series starts without a print text, whatever the model held.
    if (auto* r = GetMultilanguageRTF(ID_DRUCKTEXT)) {
        T_Archive text;
        if (!m_model->IsNew() && m_model->GetDruckText().GetMultilanguageText(text)) r->LoadFromArchive(text);
        else r->Clear();
    }
}

void View::UpdateModelData() {
    // What was typed on the page belongs to the series it shows, whatever the model holds now.
    if (!m_model->IsNew() && m_model->Serie().GetID() != m_gezeigt) m_model->LadeSerie(m_gezeigt);
    m_bind->UpdateModelData();
    if (auto* p = GetPicturePicker(ID_BILD)) m_model->SetBildresource(p->GetPicture().ToString());
    // Only a text the user changed: a stored one goes back neither re-ordered nor re-written.
    if (auto* r = GetMultilanguageRTF(ID_DRUCKTEXT); r && r->IsModified()) {
        T_Archive text;
        T_MultiLanguageRTFText& druck = m_model->GetDruckTextForChange();
        if (r->SaveToArchive(text) && druck.SetMultilanguageText(text)) m_model->SetDruckText(druck);
    }
}

void View::SetFocusOnPacWidget() {
    SetInitialFocus(m_model->IsNew() ? ID_KURZBEZ : ID_BEZEICHNUNG);
}

void View::LoadUserData() {
    if (m_model->IsNew()) LoadDialogPlacement(L"DLG_SERIENALLG");
}

void View::SaveUserData() {
    if (m_model->IsNew()) SaveDialogPlacement(L"DLG_SERIENALLG");
}

void View::UpdateCommand(int id, bool& handled, bool& enabled) { UpdateCommandDatenseite(id, handled, enabled); }

// The tree chose a series: what was typed for the one shown is saved or dropped first.
void View::Update(T_Observable* source, IMvcMsg*) {
    if (source != m_model || m_model->IsNew()) return;
    if (!AskUserForSaveChanges()) return;
    m_model->SetSerie();
    Refresh();
    OnLooseDataChangedState();
}
