/*
 * Keeps one formula text in a model, written and read through a plain setter and getter, and ties
 * that model to its use case by macro.
 */
#pragma once
#include "platform/business/common/ModelUseCase.h"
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

PX_MODEL_USECASE(T_Uc_ALU_FormelnAuswaehlen, T_Pac_Model_ALU_FormelnAuswaehlen);
