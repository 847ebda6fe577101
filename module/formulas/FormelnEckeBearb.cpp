#include "module/formulas/FormelnEckeBearb.h"
#include "module/choosers/ListenSplitbar.h"
#include "module/formulas/FormelAuswaehlen.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Resource.h"
#include <limits>

namespace {

using G = T_VelmarFields_ProfFormelGlas;
using S = T_VelmarFields_ProfFormelDicht;
using F = T_ALU_EckeFeld;

const T_ALU_EckeDialogArt kGlasleiste = {
    2, L"ALU_PROFILE_FORMELGLAS_BEARBEITEN", L"DLG_FORMELNGLASBEARB", 1, nullptr,
    {{9, G::F_Formel, F::Text}, {10, G::F_KorrmassWaag, F::Laenge}, {11, G::F_AnschlussWaag, F::Text},
     {12, G::F_OnlineInfoWaag, F::Text}, {15, G::F_Gussecke, F::Ecke}, {20, G::F_KorrmassSenk, F::Laenge},
     {21, G::F_AnschlussSenk, F::Text}, {22, G::F_OnlineInfoSenk, F::Text}},
};

const T_ALU_EckeDialogArt kDichtung = {
    3, L"ALU_PROFILE_FORMELDICHT_BEARBEITEN", L"DLG_FROMELNDICHTBEARB", 2, L"TST_KeinEintrag",
    {{9, S::F_Formel, F::Text}, {10, S::F_DiffMassWaag, F::Laenge}, {11, S::F_VerbindungWaag, F::Text},
     {14, S::F_Dichtungsecke, F::Ecke}, {19, S::F_DiffMassSenk, F::Laenge}, {20, S::F_VerbindungSenk, F::Text},
     {22, S::F_DichtWaagAktiv, F::Aktiv}, {23, S::F_DichtSenkAktiv, F::Aktiv}},
};

template <class T> T Wert(const T_Value& v, T ersatz = T()) {
    const T* p = std::get_if<T>(&v);
    return p ? *p : ersatz;
}

}  // namespace

void T_ALU_EckeDialog::Installiere(const T_ALU_EckeDialogArt& art, const T_LStringW& verbindung, const T_LStringW& code,
                                   const T_ID& id, int index) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    T_Pac_Model_ALU_ProfAllg* model = uc ? uc->GetModel() : nullptr;
    if (!model) return;
    auto* view = new T_ALU_EckeDialogView(this, model, GetBaseWidgetForMyView(this), art, verbindung, code, id, index);
    if (!InstallViewAndCtrl(view, new T_ALU_EckeDialogCtrl(uc, model, view, this))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_ALU_EckeDialog::~T_ALU_EckeDialog() { T_Pac_Basis::Stop(); }

T_Pac_ALU_DialogFormelnGlasBearbeiten::T_Pac_ALU_DialogFormelnGlasBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                             const T_LStringW& verbindung, const T_LStringW& code,
                                                                             const T_ID& id, const int& index)
    : T_ALU_EckeDialog(runMode, parent) {
    Installiere(kGlasleiste, verbindung, code, id, index);
}

T_Pac_ALU_DialogFromelnDichtBearb::T_Pac_ALU_DialogFromelnDichtBearb(T_PacRunMode* runMode, T_Pac_Basis* parent,
                                                                     const T_LStringW& verbindung, const T_LStringW& code,
                                                                     const T_ID& id, const int& index)
    : T_ALU_EckeDialog(runMode, parent) {
    Installiere(kDichtung, verbindung, code, id, index);
}

T_ALU_EckeDialogView::T_ALU_EckeDialogView(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base,
                                           const T_ALU_EckeDialogArt& art, const T_LStringW& verbindung, const T_LStringW& code,
                                           const T_ID& id, int index)
    : T_ALU_ViewBasis(pac, model, base), m_profil(model), m_art(art), m_verbindung(verbindung), m_code(code), m_id(id),
      m_index(index) {}

bool T_ALU_EckeDialogView::Create() {
    if (!m_base || !LoadPanel(m_art.panel) || !T_ALU_ViewBasis::Create()) return false;
    for (int id : {ID_VERBINDUNG, ID_CODE})
        if (T_Widget* w = GetWidget(id)) w->SetEnabled(false);
    double lo = std::numeric_limits<double>::lowest(), hi = std::numeric_limits<double>::max();
    for (const T_ALU_EckeFeld& f : m_art.felder)
        if (auto* e = f.art == F::Laenge ? Get<T_Edit>(f.widget) : nullptr) e->SetValidator(T_TSTValidatorFactory::GetMass_DoubleValidator(lo, hi));
    return true;
}

void T_ALU_EckeDialogView::SetPacWidgetAccessState(int state) {
    for (const T_ALU_EckeFeld& f : m_art.felder)
        if (T_Widget* w = GetWidget(f.widget)) w->SetReadOnly(state == 1);
    if (T_Widget* w = GetWidget(ID_FORMEL_WAEHLEN)) w->SetReadOnly(state == 1);
}

void T_ALU_EckeDialogView::RegisterEvents() {
    auto* ctrl = dynamic_cast<T_ALU_EckeDialogCtrl*>(GetCtrl());
    Listen(ID_FORMEL_WAEHLEN, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        e.SetProcessed();
        if (ctrl) ctrl->OnButtonSelectFormel();
    });
    for (const T_ALU_EckeFeld& f : m_art.felder)
        if (f.art == F::Ecke)
            Listen(f.widget, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
                e.SetProcessed();
                if (ctrl) ctrl->OnButtonSelectEcke();
            });
}

void T_ALU_EckeDialogView::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(ID_FORMEL)) w->SetFocus();
}

// Loaded once, when the dialog opens: later notifications of the model keep what was typed.
void T_ALU_EckeDialogView::Refresh() {
    if (!m_profil || !GetCtrl() || m_geladen) return;
    m_geladen = true;
    m_profil->LoadProfilFormelEcke(m_art.profilArt, m_id, m_index);
    const T_Record& rec = m_profil->GetFormelEcke(m_art.profilArt);
    if (auto* e = Get<T_Edit>(ID_VERBINDUNG)) e->SetText(m_verbindung);
    if (auto* e = Get<T_Edit>(ID_CODE)) e->SetText(m_code);
    for (const T_ALU_EckeFeld& f : m_art.felder) {
        const T_Value& v = rec.Get(f.feld);
        switch (f.art) {
        case F::Text:
            if (auto* e = Get<T_Edit>(f.widget)) e->SetText(Wert<T_LStringW>(v));
            break;
        case F::Laenge:
            if (auto* e = Get<T_Edit>(f.widget)) e->SetText(T_TSTFormatFactory::GetMass_DoubleFormat().Format(Wert<double>(v)));
            break;
        case F::Aktiv:
            if (auto* c = Get<T_CheckBox>(f.widget)) c->SetChecked(Wert<int32_t>(v) == 1);
            break;
        case F::Ecke: {
            T_ID ecke = Wert<T_ID>(v);
            SetzeEcke(m_profil->GetProfilKurzbezNachKID(ecke), ecke);
            break;
        }
        }
    }
    SetContentChanged(false);
}

void T_ALU_EckeDialogView::SetzeEcke(const T_LStringW& kurzbez, const T_ID& id) {
    m_ecke = id;
    T_LStringW text = kurzbez.empty() && m_art.ohneEcke ? TGetResource().GetText(m_art.ohneEcke) : kurzbez;
    for (const T_ALU_EckeFeld& f : m_art.felder)
        if (f.art == F::Ecke)
            if (T_Widget* w = GetWidget(f.widget)) w->SetText(text);
}

void T_ALU_EckeDialogView::SetzeFormel(const T_LStringW& formel) {
    if (auto* e = Get<T_Edit>(ID_FORMEL)) e->SetText(formel);
}

void T_ALU_EckeDialogView::UpdateModelData() {
    T_Record& rec = m_profil->GetFormelEcke(m_art.profilArt);
    for (const T_ALU_EckeFeld& f : m_art.felder) {
        switch (f.art) {
        case F::Text:
            if (auto* e = Get<T_Edit>(f.widget)) rec.Set(f.feld, T_Value(std::in_place_type<T_LStringW>, e->GetText()));
            break;
        case F::Laenge: {
            double v = Wert<double>(rec.Get(f.feld));
            if (auto* e = Get<T_Edit>(f.widget)) T_TSTFormatFactory::GetMass_DoubleFormat().Parse(e->GetText(), v);
            rec.Set(f.feld, T_Value(std::in_place_type<double>, v));
            break;
        }
        case F::Aktiv: {
            auto* c = Get<T_CheckBox>(f.widget);
            rec.Set(f.feld, T_Value(std::in_place_type<int32_t>, c && c->IsChecked() ? 1 : 0));
            break;
        }
        case F::Ecke: rec.Set(f.feld, T_Value(std::in_place_type<T_ID>, m_ecke)); break;
        }
    }
}

bool T_ALU_EckeDialogCtrl::SaveData() {
    if (IsInValid()) return false;
    if (m_profil->UpdateProfilFormelEcke(m_dlg->GetArt().profilArt)) return true;
    m_profil->ShowErrors();
    return false;
}

bool T_ALU_EckeDialogCtrl::RejectData() {
    if (IsInValid()) return false;
    m_profil->RefreshData();
    return true;
}

void T_ALU_EckeDialogCtrl::OnButtonSelectFormel() {
    if (IsInValid()) return;
    T_Pac_ALU_FormelAuswaehlen chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Formel_Glasleiste"), m_pac,
                                       m_dlg->GetIndexVerbindung(), m_dlg->GetArt().formelArt, 0, false);
    if (chooser.Start()) m_dlg->SetzeFormel(chooser.GetFormel());
}

void T_ALU_EckeDialogCtrl::OnButtonSelectEcke() {
    if (IsInValid()) return;
    T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Zusatzprofile"), m_pac, 5, 0, T_ID(),
                                     T_ID(), T_LStringW(), false);
    if (chooser.Start()) m_dlg->SetzeEcke(chooser.GetNewKurzbez(), chooser.GetSelectID());
}
