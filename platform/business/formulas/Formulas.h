#pragma once
#include "platform/framework/UseCase.h"
#include "platform/framework/Model.h"

// The formula chooser's result: the chosen template's text.
class T_Pac_Model_ALU_FormelnAuswaehlen : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_FormelnAuswaehlen)
public:
    using T_Model_Basis::T_Model_Basis;
    void SetFormel(const T_LStringW& f) { m_formel = f; }
    const T_LStringW& GetFormel() const { return m_formel; }
private:
    T_LStringW m_formel;
};

class T_Uc_ALU_FormelnAuswaehlen : public T_Uc_Basis {
    PX_CLASS(T_Uc_ALU_FormelnAuswaehlen)
    PX_UC_CREATE(T_Uc_ALU_FormelnAuswaehlen)
public:
    explicit T_Uc_ALU_FormelnAuswaehlen(IWorkSpace* ws) : T_Uc_Basis(ws), m_model(ws) {}
    T_Pac_Model_ALU_FormelnAuswaehlen* GetModel() { return &m_model; }
    T_Model_Basis* GetModelBasis() override { return &m_model; }
private:
    T_Pac_Model_ALU_FormelnAuswaehlen m_model;
};
