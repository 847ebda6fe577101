#pragma once
#include "platform/framework/UseCase.h"

// A use case whose editors are not there yet: its name, its create function and a plain model,
// so that the registration list stays whole and lookups answer.
#define PX_STUB_USECASE(Name)                                                         \
    class Name : public T_Uc_Basis {                                                  \
        PX_CLASS(Name)                                                                \
        PX_UC_CREATE(Name)                                                            \
    public:                                                                           \
        explicit Name(IWorkSpace* ws) : T_Uc_Basis(ws), m_model(ws) {}                \
        T_Model_Basis* GetModel() { return &m_model; }                                \
        T_Model_Basis* GetModelBasis() override { return &m_model; }                  \
    private:                                                                          \
        T_Model_Basis m_model;                                                        \
    };
