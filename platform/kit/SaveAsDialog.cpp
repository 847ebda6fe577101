#include "platform/kit/SaveAsDialog.h"
#include "platform/widgets/Modal.h"

bool ALU_PruefeNeueKurzbez(const T_LStringW& kurz, const std::function<bool(const T_LStringW&)>& vorhanden, const wchar_t* caption,
                           const wchar_t* vorhandenText) {
    const wchar_t* refused = nullptr;
    if (kurz.Trimmed().empty()) refused = L"TST_MSG_Kurzbez_Fehlt";
    else if (vorhanden && vorhanden(kurz.Trimmed())) refused = vorhandenText ? vorhandenText : L"TST_MSG_vorhanden";
    if (!refused) return true;
    T_MessageBox(refused, caption, T_MessageBox::Information, T_MessageBox::Ok).With(kurz.Trimmed()).RunModal();
    return false;
}

bool T_ALU_SaveAsView::Create() {
    if (!m_base || !LoadPanel(L"ALU_DIALOGALLG_DUPLIZIEREN")) return false;
    SetPacWidgetAccessState(T_TSTUserSettings::GetUserSettings().IsUserExclusiv() ? 0 : 1);
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
    return true;
}

void T_ALU_SaveAsView::SetPacWidgetAccessState(int state) {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetReadOnly(state == 1);
}

void T_ALU_SaveAsView::UpdateModelData() {
    // The name is kept as it is stored: the caller lists and finds the copy by it.
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) m_neu = e->GetText().Trimmed();
}

void T_ALU_SaveAsView::SetFocusOnPacWidget() {
    if (auto* e = Get<T_Edit>(ID_KURZBEZ)) e->SetFocus();
}

bool T_ALU_SaveAsCtrl::ValidateData() {
    if (IsInValid()) return false;
    const T_ALU_SaveAsArt& art = m_eingabe->Art();
    return ALU_PruefeNeueKurzbez(m_eingabe->GibBezeichnung(), art.vorhanden, art.caption, art.vorhandenText);
}

bool T_ALU_SaveAsCtrl::SaveData() {
    if (IsInValid()) return false;
    const T_ALU_SaveAsArt& art = m_eingabe->Art();
    T_Error err;
    if (art.kopieren && art.kopieren(m_eingabe->GibBezeichnung().Trimmed(), m_eingabe->GibBezugSpeichern(), m_eingabe->GibVorlage(), err))
        return true;
    // A copy that did not happen is no success: the user is told and may try again.
    m_eingabe->SetzeBezeichnungLeer();
    if (!err.HasErrors()) err.AddTailErrKey(L"TDI32_DB_FEHLER");
    ShowErrors(err, art.caption);
    return false;
}

bool T_ALU_SaveAsCtrl::RejectData() {
    if (IsInValid()) return false;
    m_model->RefreshData();
    return true;
}

bool T_ALU_SaveAsCtrl::RefreshData() { return !IsInValid() && m_model->ReloadData(); }
