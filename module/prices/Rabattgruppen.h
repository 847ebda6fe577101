#pragma once
#include "module/prices/ListeRechts.h"
#include "platform/business/prices/Rabattgruppe.h"
#include <memory>

// The discount-group list's row: the groups of the active profile group.
const T_ALU_ListeRechtsArt& ALU_ListeRabattgruppeArt();
T_Pac_Basis* ALU_CreateListeRabattgruppe(T_PacRunMode* runMode, T_Pac_Basis* parent);

// Creates (a profile group, no discount group) or edits (a discount group) one discount group.
class T_Pac_ALU_RabattgruppeBearbeiten : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_RabattgruppeBearbeiten)
public:
    T_Pac_ALU_RabattgruppeBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& rabattgruppe);
    ~T_Pac_ALU_RabattgruppeBearbeiten() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    T_LStringW GebeKurzbezeichnung() const { return m_model ? m_model->GetKurzbezeichnung() : T_LStringW(); }

private:
    std::unique_ptr<T_Pac_Model_ALU_Rabattgruppe> m_model;
};

// Copies a discount group under a new short name.
class T_Pac_ALU_RabattGrSaveAs : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_RabattGrSaveAs)
public:
    T_Pac_ALU_RabattGrSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent, T_ID quelle);
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    T_LStringW GibKurzbezeichnung() const { return m_neu; }
    void SetzeKurzbezeichnung(const T_LStringW& k) { m_neu = k; }

private:
    T_LStringW m_neu;
};
