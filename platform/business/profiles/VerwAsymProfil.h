#pragma once
#include "platform/framework/UseCase.h"

// What the usage-variant dialog of asymmetric profiles hands back: the chosen grid row (1 to 7,
// 0 for none) and the usage text of that row. A row set before the dialog starts is the one it
// opens on. The caller owns it; it has no use case and no
// record.
class T_Pac_Model_ALU_VerwAsymProfil : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_VerwAsymProfil)
public:
    explicit T_Pac_Model_ALU_VerwAsymProfil(T_Uc_Basis* uc = nullptr) : T_Model_Basis(uc ? uc->GetWorkSpace() : nullptr) {}
    void SetzeAuswahlZeile(int zeile) { m_zeile = zeile; }
    int GibAuswahlZeile() const { return m_zeile; }
    void SetzeAuswahlText(const T_LStringW& text) { m_text = text; }
    const T_LStringW& GibAuswahlText() const { return m_text; }
    // The dialog closes with a chosen variant only: without one the caller would store the
    // usage index -1 (row 0), which names no variant.
    bool ValidateData();
private:
    int m_zeile = 0;
    T_LStringW m_text;
};
