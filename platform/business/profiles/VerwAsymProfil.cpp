/*
 * Accepts any row from 1 up; for 0 it shows a modal message and refuses.
 */
#include "platform/business/profiles/VerwAsymProfil.h"
#include "platform/widgets/Modal.h"

bool T_Pac_Model_ALU_VerwAsymProfil::ValidateData() {
    if (m_zeile >= 1) return true;
    T_MessageBox(L"TST_MSG_VERWENDUNG_WAEHLEN", L"TST_Verwendung", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    return false;
}
