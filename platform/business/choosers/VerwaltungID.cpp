/*
 * Loads a manufacturer with its series and writes their identifiers back through one set of parts;
 * saving requires that the same manufacturer was loaded before.
 */
#include "platform/business/choosers/VerwaltungID.h"

T_Pac_Model_ALU_VerwaltungID::T_Pac_Model_ALU_VerwaltungID(IWorkSpace* ws) : T_Model_Basis(ws) {
    m_parts.Add(m_serien);
    m_parts.WritableWithoutAccess();
}

bool T_Pac_Model_ALU_VerwaltungID::FillSerienIDListe(const T_ID& hersteller) {
    // Kept even when loading fails, so that ReloadData tries the same manufacturer again; a null
    // id makes it do nothing.
    m_id = hersteller;
    if (!m_ws || hersteller.IsNull()) {
        m_parts.Clear();
        return false;
    }
    T_Error err;
    return m_parts.Load(m_ws, hersteller, err);
}

bool T_Pac_Model_ALU_VerwaltungID::SaveTarvoIDs(const T_ID& hersteller) {
    m_errors.Clear();
    if (!m_ws || hersteller.IsNull()) return false;
    // The identifiers read are the ones of that manufacturer only.
    if (hersteller != m_hersteller.Rec().GetID()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    return m_parts.Write(m_ws, m_hersteller.Rec(), {}, true, m_errors);
}
