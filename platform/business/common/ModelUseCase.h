#pragma once
#include "platform/framework/UseCase.h"

// A use case that holds one model of its own, made on the work space: what most use cases are,
// besides what they keep of their own context.
template <class M> class T_ALU_ModelUseCase : public T_Uc_Basis {
public:
    explicit T_ALU_ModelUseCase(IWorkSpace* ws) : T_Uc_Basis(ws), m_model(ws) {}
    M* GetModel() { return &m_model; }
    T_Model_Basis* GetModelBasis() override { return &m_model; }

protected:
    M m_model;
};

// The named use case over it: its class name and create function, the constructor taken over;
// what follows is public.
//   class T_Uc_X : public T_ALU_ModelUseCase<T_Pac_Model_X> {
//       PX_MODEL_USECASE_OF(T_Uc_X)
//       ... its own members
//   };
//   PX_MODEL_USECASE(T_Uc_X, T_Pac_Model_X);   one with nothing of its own
#define PX_MODEL_USECASE_OF(Name)                                                            \
    PX_CLASS(Name)                                                                           \
    PX_UC_CREATE(Name)                                                                       \
    using T_ALU_ModelUseCase::T_ALU_ModelUseCase;

#define PX_MODEL_USECASE(Name, Model)                                                        \
    class Name : public T_ALU_ModelUseCase<Model> {                                          \
        PX_MODEL_USECASE_OF(Name)                                                            \
    }
