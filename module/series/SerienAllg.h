#pragma once
#include "platform/business/series/SerienAllg.h"
#include "platform/framework/Component.h"
#include "platform/settings/PageBindings.h"
#include <memory>

// The general data of a series: the page of the right-hand panel (neu false) and the dialog
// that creates a series of the active profile group (neu true). One code for both; the model's
// new flag tells them apart.
class T_Pac_ALU_SerienAllg : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_SerienAllg)
public:
    T_Pac_ALU_SerienAllg(T_PacRunMode* runMode, T_Pac_Basis* parent, bool neu);
    ~T_Pac_ALU_SerienAllg() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    // The trimmed short name of the series just created.
    T_LStringW GibNeueSerie() const;

private:
    T_Pac_Model_ALU_SerienAllg* m_model = nullptr;
};

class T_Pac_View_ALU_SerienAllg : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_SerienAllg)
public:
    enum { ID_AKTIV = 4, ID_KURZBEZ = 5, ID_BEZEICHNUNG = 6, ID_ONLINE = 7, ID_BILD = 8, ID_DRUCKTEXT = 10 };
    T_Pac_View_ALU_SerienAllg(T_Pac_Basis* pac, T_Pac_Model_ALU_SerienAllg* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_SerienAllg() override;
    PX_HOOKS(Create, Refresh, UpdateModelData, SetPacWidgetAccessState, SetFocusOnPacWidget, LoadUserData, SaveUserData, UpdateCommand, Update)

private:
    T_Pac_Model_ALU_SerienAllg* m_model;
    T_ID m_gezeigt;  // the series the page shows (the dialog shares the model)
    std::unique_ptr<T_PageBindings<T_Pac_Model_ALU_SerienAllg>> m_bind;
};

T_Pac_Basis* ALU_CreateSerienAllg(T_PacRunMode* runMode, T_Pac_Basis* parent);
