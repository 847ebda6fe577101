#pragma once
#include "module/choosers/EinListenChooser.h"
#include "platform/business/choosers/BedingungAttribut.h"
#include "platform/settings/UserSettings.h"

// The chooser of the condition attributes of a profile group: a modal list of short name and
// designation; the chosen row's key and short name are read after a confirmed Start.
class T_Pac_ALU_ChooseBedingungAttribut : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_ChooseBedingungAttribut)
public:
    T_Pac_ALU_ChooseBedingungAttribut(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe);
    ~T_Pac_ALU_ChooseBedingungAttribut() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
    // Of the row chosen on confirming; empty when not exactly one row was selected.
    const T_LStringW& GetKey() const { return m_key; }
    const T_LStringW& GetKurzbez() const { return m_kurzbez; }
    void Uebernehmen(const T_LStringW& key, const T_LStringW& kurzbez) { m_key = key; m_kurzbez = kurzbez; }
    // Before Start: the key of the attribute the caller shows, whose row opens selected (empty:
    // none); confirmed untouched, it comes back.
    void SetGehalten(const T_LStringW& key) { m_gehalten = key; }
    const T_LStringW& Gehalten() const { return m_gehalten; }
    class T_Pac_View_ALU_ChooseBedingungAttribut* GetView() const;
private:
    T_LStringW m_key, m_kurzbez, m_gehalten;
};

class T_Pac_View_ALU_ChooseBedingungAttribut : public T_ALU_EinListenChooserView {
    PX_CLASS(T_Pac_View_ALU_ChooseBedingungAttribut)
public:
    T_Pac_View_ALU_ChooseBedingungAttribut(T_Pac_Basis* pac, T_Pac_Model_ALU_BedingungsAttribut* model, T_WidgetContainer* base);
};

class T_Pac_Ctrl_ALU_ChooseBedingungAttribut : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_ChooseBedingungAttribut)
public:
    using T_Ctrl_Basis::T_Ctrl_Basis;
    bool SaveData() override { return true; }
    bool RejectData() override { return true; }
};
