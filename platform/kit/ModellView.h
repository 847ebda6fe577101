#pragma once
#include "platform/settings/UserSettings.h"

// A view that is told its model's messages from when it is made until it goes (a model that
// outlives its views: the use case's).
template <class M> class T_ALU_ModellView : public T_ALU_ViewBasis {
public:
    T_ALU_ModellView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base) : T_ALU_ViewBasis(pac, model, base), m_beobachtet(model) {
        if (m_beobachtet) m_beobachtet->AddObserver(this);
    }
    ~T_ALU_ModellView() override {
        if (m_beobachtet) m_beobachtet->RemoveObserver(this);
    }

private:
    M* m_beobachtet;
};
