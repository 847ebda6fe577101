#pragma once
#include "platform/framework/Model.h"

// Parameters of the generic save-as dialog: the new short name and description.
class T_Pac_Model_ALU_SaveAs : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_SaveAs)
public:
    T_Pac_Model_ALU_SaveAs() = default;
    void SetKurzBez(T_LStringW k) { m_kurzBez = std::move(k); }
    T_LStringW GetKurzBez() const { return m_kurzBez; }
    void SetBez(T_LStringW b) { m_bez = std::move(b); }
    T_LStringW GetBez() const { return m_bez; }
    bool ReloadData() override { return true; }
private:
    T_LStringW m_kurzBez, m_bez;
};
