#include "module/thermal/BtBEditor.h"
#include "platform/settings/Validators.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <limits>

using Pac = T_Pac_ALU_UfBtbDiagrammEdit;
using View = T_Pac_View_ALU_UfBtbDiagrammEdit;
using Ctrl = T_Pac_Ctrl_ALU_UfBtbDiagrammEdit;

namespace {
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
T_NumberFormat Format3() { return T_NumberFormat(3, T_TSTValidatorFactory::GetDecimalSeparator()); }

void Fuellen(T_ComboBox* box, const T_ListItemList& rows, bool nachWert) {
    if (!box) return;
    box->Clear();
    for (const T_ListItem& r : rows) box->AddEntry(r.GetColumnText(0), nachWert ? r.data.value : r.data.id.GetValue());
}
}  // namespace

// ---- agent

Pac::T_Pac_ALU_UfBtbDiagrammEdit(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& id, const bool& isNew, const int& art)
    : T_Pac_Basis(runMode, parent) {
    m_uc = TGetUcServer().Get<T_Uc_ALU_UfBtBDiagramm>(L"T_Uc_ALU_UfBtBDiagramm");
    m_model = m_uc ? m_uc->GetModel() : nullptr;
    if (!m_model) return;
    auto* view = new View(this, m_model, GetBaseWidgetForMyView(this), id, isNew, art);
    InstallViewAndCtrl(view, new Ctrl(m_uc, m_model, view, this, isNew, art));
}

View* Pac::GetView() const { return dynamic_cast<View*>(m_view.get()); }

// ---- view

View::T_Pac_View_ALU_UfBtbDiagrammEdit(T_Pac_Basis* pac, T_Pac_Model_ALU_UfBtBDiagramm* model, T_WidgetContainer* base, const T_ID& id,
                                       const bool& isNew, const int& art)
    : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_id(id), m_neu(isNew), m_art(art) {}

bool View::Create() {
    if (!m_base || !LoadPanel(L"ALU_UFWERT_BTB_DIAGRAMM") || !T_ALU_ViewBasis::Create()) return false;
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    m_verglKennung = GetComboBox(ID_VERGLKENNUNG);
    m_dichtSys = GetComboBox(ID_DICHTSYS);
    m_zone1 = GetComboBox(ID_ZONE1);
    m_zone2 = GetComboBox(ID_ZONE2);
    if (!m_verglKennung || !m_dichtSys || !m_zone1 || !m_zone2) return false;
    if (auto* l = GetLabel(ID_ZONE1_TEXT)) l->SetText(Text(ALU_BtB::ArtVon(m_art).zone1));
    if (Verdeckt())
        for (int id : {static_cast<int>(ID_ZONE2_TEXT), static_cast<int>(ID_DICHTSYS_TEXT), static_cast<int>(ID_DICHTSYS_TEXT2),
                       static_cast<int>(ID_ZONE2), static_cast<int>(ID_DICHTSYS)})
            if (auto* w = GetWidget(id)) w->SetVisible(false);
    SetPacWidgetAccessState(T_TSTUserSettings::GetUserSettings().IsUserExclusiv() ? 0 : 1);
    return SetFormatAndValidator();
}

bool View::SetFormatAndValidator() {
    for (int id : {static_cast<int>(ID_FAKTOR), static_cast<int>(ID_KONSTANTE)})
        SetValidator(std::make_shared<T_NumberValidator>(Format3(), std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), false),
                     GetEdit(id));
    return true;
}

void View::SetValidator(std::shared_ptr<T_Validator> validator, T_Edit* edit) {
    if (validator && edit) edit->SetValidator(std::move(validator));
}

void View::SetPacWidgetAccessState(int state) {
    // Without the exclusive edit access the diagram is shown, not edited.
    const bool nurLesen = state == 1;
    for (int id : {static_cast<int>(ID_KURZBEZ), static_cast<int>(ID_BEZ), static_cast<int>(ID_FAKTOR), static_cast<int>(ID_KONSTANTE)})
        if (auto* e = GetEdit(id)) e->SetReadOnly(nurLesen);
    for (T_ComboBox* b : {m_verglKennung, m_dichtSys, m_zone1, m_zone2})
        if (b) b->SetEnabled(!nurLesen);
}

void View::InitEnumData() {
    if (!m_modell) return;
    T_ListItemList rows;
    m_modell->GetListeComboVerglasungskennung(rows);
    Fuellen(m_verglKennung, rows, true);
    rows.clear();
    m_modell->GetListeComboDichtungsSysteme(rows);
    Fuellen(m_dichtSys, rows, false);
    for (T_ComboBox* box : {m_zone1, m_zone2}) {
        rows.clear();
        m_modell->GetListeComboProfilDaemmzonen(rows);
        Fuellen(box, rows, false);
    }
}

void View::ZeigeWert(T_ComboBox* box, int64_t wert) {
    if (!box) return;
    if (box->SelectByData(wert)) return;
    const T_LStringW text = wert == 0 ? Text(L"TST_KeinEintrag")
                                      : TGetResource().GetText(L"ALU_BTB_WERT_UNBEKANNT", T_LStringW::Number(wert));
    box->SetCurrent(box->AddEntry(text, wert));
}

void View::Refresh() {
    if (IsInValid()) return;
    // The boxes start from the model's rows: a row added for a stored value does not stay for
    // the next diagram.
    InitEnumData();
    const T_NumberFormat f = Format3();
    if (m_neu) {
        m_modell->CreateUfBtBDiagramm(m_modell->GibIDProfilgruppe(), m_modell->GibIDSerie());
        for (T_ComboBox* b : {m_verglKennung, m_dichtSys, m_zone1, m_zone2})
            if (b && !b->GetEntries().empty()) b->SetCurrent(0);
        if (auto* e = GetEdit(ID_FAKTOR)) e->SetText(f.Format(0.0));
        if (auto* e = GetEdit(ID_KONSTANTE)) e->SetText(f.Format(0.0));
        return;
    }
    m_modell->LoadUfBtBDiagramm(m_id);
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetText(m_modell->GetKurzbezeichnung());
    if (auto* e = GetEdit(ID_BEZ)) e->SetText(m_modell->GetBezeichnung());
    // A stored value the box does not offer (a code whose text is gone, a deleted zone, no seal
    // system) is shown as such and kept, not replaced by the first row.
    ZeigeWert(m_verglKennung, m_modell->GetVerglasungskennung());
    ZeigeWert(m_dichtSys, m_modell->GetDichtungsSystem().GetValue());
    ZeigeWert(m_zone1, m_modell->GetDaemmzone1().GetValue());
    ZeigeWert(m_zone2, m_modell->GetDaemmzone2().GetValue());
    if (auto* e = GetEdit(ID_FAKTOR)) e->SetText(f.Format(m_modell->GetFaktor()));
    if (auto* e = GetEdit(ID_KONSTANTE)) e->SetText(f.Format(m_modell->GetKonstante()));
}

double View::Zahl(int id) const {
    double v = 0.0;
    ALU_ReadNumber(GetEdit(id), v, Format3());
    return v;
}

void View::UpdateModelData() {
    if (IsInValid()) return;
    m_modell->SetKennung(m_art);
    m_modell->SetProfilgruppe(m_modell->GibIDProfilgruppe());
    m_modell->SetSerie(m_modell->GibIDSerie());
    m_modell->SetKurzbezeichnung(GetKurzbezeichnung());
    if (auto* e = GetEdit(ID_BEZ)) m_modell->SetBezeichnung(e->GetText());
    auto wert = [](const T_ComboBox* b) { return b && b->GetCurrent() >= 0 ? b->GetCurrentData() : 0; };
    if (m_verglKennung && m_verglKennung->GetCurrent() >= 0) m_modell->SetVerglasungskennung(static_cast<int>(wert(m_verglKennung)));
    m_modell->SetDaemmzone1(T_ID(wert(m_zone1)));
    // A field hidden for the kind keeps what the diagram holds.
    if (!Verdeckt()) {
        if (m_dichtSys && m_dichtSys->GetCurrent() >= 0) m_modell->SetDichtungsSystem(T_ID(wert(m_dichtSys)));
        m_modell->SetDaemmzone2(T_ID(wert(m_zone2)));
    }
    m_modell->SetFaktor(Zahl(ID_FAKTOR));
    m_modell->SetKonstante(Zahl(ID_KONSTANTE));
}

T_LStringW View::GetKurzbezeichnung() const {
    auto* e = GetEdit(ID_KURZBEZ);
    return e ? e->GetText() : T_LStringW();
}

void View::SetFocusOnPacWidget() {
    if (auto* e = GetEdit(ID_KURZBEZ)) e->SetFocus();
}

// ---- controller

bool Ctrl::ValidateData() {
    if (IsInValid()) return false;
    const wchar_t* refused = nullptr;
    if (m_modell->GetKurzbezeichnung().Trimmed().empty()) refused = L"TST_MSG_Kurzbez_Fehlt";
    else if (m_modell->UfBtBDiagrammVorhanden(m_modell->GetKurzbezeichnung(), m_art)) refused = L"ALU_KURZBEZ_SCHON_VORHANDEN";
    if (!refused) return true;
    T_MessageBox(refused, L"ALU_UF_BT/B_DIAGRAMME", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    return false;
}

bool Ctrl::SaveData() {
    if (IsInValid()) return false;
    // The model's answer counts: a refused write keeps the dialog open with the input and says why.
    const bool ok = m_neu ? m_modell->InsertUfBtBDiagramm() : m_modell->UpdateUfBtBDiagramm();
    if (ok) return true;
    if (!m_modell->GetErrors().HasErrors()) m_modell->GetErrors().AddTailErrKey(L"TDI32_DB_FEHLER");
    ShowErrors(m_modell->GetErrors(), L"ALU_UF_BT/B_DIAGRAMME");
    return false;
}

bool Ctrl::RejectData() {
    if (IsInValid()) return false;
    m_sicht->Refresh();
    return true;
}
