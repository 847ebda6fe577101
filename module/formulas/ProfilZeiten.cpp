#include "module/formulas/ProfilZeiten.h"
#include "module/choosers/Arbeitsplatz.h"
#include "module/formulas/FormelEditor.h"
#include "platform/settings/Formats.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Resource.h"
#include <limits>

using DlgView = T_Pac_View_ALU_DialogProfilZeitenBearbeiten;
using DlgCtrl = T_Pac_Ctrl_ALU_DialogProfilZeitenBearbeiten;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
wchar_t Trenner() { return T_TSTValidatorFactory::GetValidatorFactory().GetDecimalSeparator(); }
}  // namespace

// ---- tab

namespace {
const T_ALU_FormelTabArt kZeiten = {
    L"ALU_PROFILE_LISTE_ZEITEN",
    L"PROFILEBEARBEITEN_ZEITEN",
    {},
    [](T_Pac_Model_ALU_ProfAllg& m) {
        // The variant column belongs to main profiles.
        return std::vector<T_ListView::Column>{{Text(L"ALU_PROFILVARIANTE"), 250, false, m.GetProfilArt() != 1},
                                               {Text(L"TST_Formel"), 250},
                                               {Text(L"TST_Zeit"), 50, true},
                                               {Text(L"TST_Platz"), 50, true}};
    },
    [](T_Pac_Model_ALU_ProfAllg& m) {
        T_ListItemList rows;
        m.GibListeZeiten(rows, 1);
        return rows;
    },
    [](T_Pac_Basis* tab, const T_ListItem& row, int) {
        T_Pac_ALU_DialogProfilZeitenBearbeiten dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_ZeitBearbeiten"), tab,
                                                      row.data.id, false);
        return dialog.Start();
    },
    {{2, 1206}, {3, 1202}, {4, 1207}},
    {1206, 1202, 1207},
    true,
    [](T_Pac_Basis* tab) {
        T_Pac_ALU_DialogProfilZeitenBearbeiten dialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_ZeitBearbeiten"), tab,
                                                      T_ID(), true);
        return dialog.Start();
    },
    [](T_ALU_FormelTabView& tab, T_Pac_Model_ALU_ProfAllg& m, const T_ListItemList& rows) {
        if (T_MessageBox(L"TST_ZeileLoeschen", L"TST_VerglProfile_loeschen", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() !=
            T_MessageBox::ResYes)
            return;
        // A refused deletion is told to the user; the others still go.
        T_Error abgelehnt;
        for (const T_ListItem& r : rows)
            if (!m.DeleteProfilZeit(r.data.id)) abgelehnt.Append(m.GetErrors());
        tab.ListeUpdaten(0);
        if (abgelehnt.HasErrors()) ShowErrors(abgelehnt, L"TST_VerglProfile_loeschen");
    },
};
}  // namespace

T_Pac_ALU_ProfileBearbeitenZeiten::T_Pac_ALU_ProfileBearbeitenZeiten(T_PacRunMode* runMode, T_Pac_Basis* parent)
    : T_ALU_FormelTab(runMode, parent) {
    Installiere(kZeiten);
}

// ---- dialog

T_Pac_ALU_DialogProfilZeitenBearbeiten::T_Pac_ALU_DialogProfilZeitenBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, T_ID id,
                                                                               bool neu)
    : T_Pac_Basis(runMode, parent) {
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
    T_Pac_Model_ALU_ProfAllg* model = uc ? uc->GetModel() : nullptr;
    if (!model) return;
    auto* view = new DlgView(this, model, GetBaseWidgetForMyView(this), id, neu);
    if (!InstallViewAndCtrl(view, new DlgCtrl(uc, model, view, this))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_Pac_ALU_DialogProfilZeitenBearbeiten::~T_Pac_ALU_DialogProfilZeitenBearbeiten() { T_Pac_Basis::Stop(); }

DlgView::T_Pac_View_ALU_DialogProfilZeitenBearbeiten(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base,
                                                     T_ID id, bool neu)
    : T_ALU_ViewBasis(pac, model, base), m_profil(model), m_id(id), m_neu(neu) {
    if (m_profil) m_profil->AddObserver(this);
}

DlgView::~T_Pac_View_ALU_DialogProfilZeitenBearbeiten() {
    if (m_profil) m_profil->RemoveObserver(this);
}

bool DlgView::Create() {
    if (!m_base || !LoadPanel(L"ALU_HAUPTPROFIL_ZEITEN_BEARBEITEN") || !T_ALU_ViewBasis::Create()) return false;
    if (auto* e = Get<T_Edit>(ID_FORMEL)) e->SetValidator(ALU_FormelEditor::Validator(T_ZeitenFormel()));
    double lo = std::numeric_limits<double>::lowest(), hi = std::numeric_limits<double>::max();
    if (auto* e = Get<T_Edit>(ID_ZEIT)) e->SetValidator(T_TSTValidatorFactory::GetZeit_DoubleValidator(lo, hi));
    bool hauptprofil = m_profil->GetProfilArt() == 1;
    for (int id : {ID_VARIANTE_LABEL, ID_VARIANTE, ID_ALLE})
        if (T_Widget* w = GetWidget(id)) w->SetVisible(hauptprofil && (id != ID_ALLE || m_neu));
    return true;
}

void DlgView::SetPacWidgetAccessState(int state) {
    for (int id : {ID_ZEIT, ID_PLATZ, ID_FORMEL, ID_FORMEL_EDITOR})
        if (T_Widget* w = GetWidget(id)) w->SetReadOnly(state == 1);
}

void DlgView::InitEnumData() {
    auto* box = Get<T_ComboBox>(ID_VARIANTE);
    if (!box) return;
    box->Clear();
    const T_Velmar_ProfilVarianteListe& varianten = m_profil->GetListeProfilVarianten();
    for (int i = 0; i < varianten.GetCount(); ++i) {
        const T_Velmar_ProfilVariante* v = varianten.GetAt(i);
        box->AddEntry(v->GetKurzBez() + L"  " + v->GetBezeichnung(), v->GetID().GetValue());
    }
    if (!box->GetEntries().empty()) box->SetCurrent(0);
}

void DlgView::RegisterEvents() {
    auto* ctrl = dynamic_cast<DlgCtrl*>(GetCtrl());
    Listen(ID_FORMEL_EDITOR, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        if (ctrl) ctrl->OnButtonSelectFormel(e);
    });
    Listen(ID_PLATZ, EVT_NOTIFY, EVC_BUTTON, [ctrl](T_Event& e) {
        if (ctrl) ctrl->OnButtonSelectArbeitsplatz(e);
    });
}

void DlgView::SetFocusOnPacWidget() {
    if (T_Widget* w = GetWidget(ID_FORMEL)) w->SetFocus();
}

// The entry is loaded once, when the dialog opens; later notifications keep what was typed.
void DlgView::Refresh() {
    if (!m_profil || !GetCtrl() || m_geladen) return;
    m_geladen = true;
    if (m_neu) {
        m_profil->NeueProfilZeit();
        return;
    }
    m_profil->LoadProfilZeit(m_id);
    FormelUebernhemen(T_Formel::Anzeige(m_profil->GetZeitFormel(), Trenner()));
    if (auto* e = Get<T_Edit>(ID_ZEIT)) e->SetText(T_TSTFormatFactory::GetZeit_DoubleFormat().Format(m_profil->GetZeit()));
    int platz = m_profil->GetPlatz();
    ArbeitsplatzUebernehmen(platz ? T_LStringW::Number(static_cast<long long>(platz)) : T_LStringW(),
                            platz ? m_profil->GetBezeichnung_ArbeitsPlatz(platz) : T_LStringW());
    if (auto* box = Get<T_ComboBox>(ID_VARIANTE)) box->SelectByData(m_profil->GetZeitVariante().GetValue());
    SetContentChanged(false);
}

void DlgView::FormelUebernhemen(const T_LStringW& formel) {
    if (auto* e = Get<T_Edit>(ID_FORMEL)) e->SetText(formel == Text(L"TST_KeinEintrag") ? T_LStringW() : formel);
}

void DlgView::ArbeitsplatzUebernehmen(const T_LStringW& lfdNr, const T_LStringW& bezeichnung) {
    if (T_Widget* w = GetWidget(ID_PLATZ)) w->SetText(bezeichnung.empty() || lfdNr.empty() ? lfdNr : T_LStringW(lfdNr + L" | " + bezeichnung));
}

T_LStringW DlgView::GetFormel() const {
    auto* e = Get<T_Edit>(ID_FORMEL);
    return e ? e->GetText() : T_LStringW();
}

bool DlgView::AlleVarianten() const {
    auto* c = Get<T_CheckBox>(ID_ALLE);
    return c && c->IsVisible() && c->IsChecked();
}

void DlgView::UpdateModelData() {
    // The field holds the display form; the entry keeps the stored form.
    T_ZeitenFormel formel;
    T_Error err;
    T_LStringW text = GetFormel().Trimmed();
    m_profil->SetZeitFormel(formel.SetFormelByTranslation(text, Trenner(), err) ? formel.GetFormel() : text);
    double zeit = 0;
    auto* e = Get<T_Edit>(ID_ZEIT);
    if (!e || !T_TSTFormatFactory::GetZeit_DoubleFormat().Parse(e->GetText(), zeit)) zeit = 0;
    m_profil->SetZeit(zeit);
    long long platz = 0;
    T_LStringW platzText = GetWidget(ID_PLATZ) ? GetWidget(ID_PLATZ)->GetText() : T_LStringW();
    T_LStringW(platzText.substr(0, platzText.find(L'|'))).Trimmed().ToInt(platz);
    m_profil->SetPlatz(static_cast<int>(platz));
    auto* box = Get<T_ComboBox>(ID_VARIANTE);
    m_profil->SetZeitVariante(box && box->GetCurrent() >= 0 && m_profil->GetProfilArt() == 1 ? T_ID(box->GetCurrentData()) : T_ID());
    if (m_neu) m_neueFormel = m_profil->GetZeitFormel();
}

bool DlgCtrl::ValidateData() {
    const wchar_t* fehler = nullptr;
    if (m_profil->GetZeitFormel().empty()) fehler = L"TST_MSG_FormelNotwendig";
    else if (m_profil->GetZeit() == 0) fehler = L"TST_MSG_Zeit_Fehlt";
    else if (m_profil->GetPlatz() == 0) fehler = L"TST_MSG_Arbeitsplatz_Fehlt";
    if (!fehler) return true;
    T_MessageBox(fehler, L"TST_ZeitBearbeiten", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    return false;
}

bool DlgCtrl::SaveData() {
    if (IsInValid()) return false;
    bool ok = !m_dlg->IsNew() ? m_profil->UpdateProfilZeit()
              : m_dlg->AlleVarianten() ? m_profil->InsertProfilZeitAlleVarianten()
                                       : m_profil->InsertProfilZeit();
    if (!ok) m_profil->ShowErrors();
    return ok;
}

bool DlgCtrl::RejectData() {
    if (IsInValid()) return false;
    m_profil->RefreshData();
    return true;
}

void DlgCtrl::OnButtonSelectFormel(T_Event&) {
    T_LStringW formel = m_dlg->GetFormel();
    if (ALU_FormelEditor::Bearbeiten(T_ZeitenFormel(), m_pac, formel)) m_dlg->FormelUebernhemen(formel);
}

void DlgCtrl::OnButtonSelectArbeitsplatz(T_Event&) {
    T_Pac_Arbeitsplatz chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Arbeitsplaetze"), m_pac);
    if (chooser.Start()) m_dlg->ArbeitsplatzUebernehmen(chooser.GetLfdNr(), chooser.GetBezeichnungArbeitsplatz());
}
