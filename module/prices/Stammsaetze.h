#pragma once
#include "platform/business/prices/Stammsatz.h"
#include "platform/framework/Component.h"

// The record dialog of the small records of a profile group (bar lengths, delivery variants,
// weight classes, insulation zones): one frame, its panel and fields one row per kind.
// gruppe: the owning profile group; satz: the record to change, empty when neu.
template <class UC> class T_ALU_SatzDialog : public T_Pac_Basis {
public:
    using Model = std::remove_pointer_t<decltype(std::declval<UC&>().GetModel())>;
    T_ALU_SatzDialog(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& gruppe, const T_ID& satz, bool neu);
    ~T_ALU_SatzDialog() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    Model* GetModel() const { return m_model; }

protected:
    Model* m_model = nullptr;
};

class T_Pac_ALU_Stangenlaenge_Bearbeiten : public T_ALU_SatzDialog<T_Uc_ALU_Stangenlaenge> {
    PX_CLASS(T_Pac_ALU_Stangenlaenge_Bearbeiten)
public:
    using T_ALU_SatzDialog::T_ALU_SatzDialog;
    double GetLaenge() const { return m_model ? m_model->Satz().GetLaenge() : 0.0; }
};

class T_Pac_ALU_Liefervarianten_Bearbeiten : public T_ALU_SatzDialog<T_Uc_ALU_Liefervarianten> {
    PX_CLASS(T_Pac_ALU_Liefervarianten_Bearbeiten)
public:
    using T_ALU_SatzDialog::T_ALU_SatzDialog;
    T_LStringW GetKurzBezeichnung() const { return m_model ? m_model->Satz().GetKurzBezeichnung() : T_LStringW(); }
};

class T_Pac_ALU_ProfilGewichtsKlasse_Bearbeiten : public T_ALU_SatzDialog<T_Uc_ALU_ProfilGewichtsKlasse> {
    PX_CLASS(T_Pac_ALU_ProfilGewichtsKlasse_Bearbeiten)
public:
    using T_ALU_SatzDialog::T_ALU_SatzDialog;
    T_LStringW GetKurzBezeichnung() const { return m_model ? m_model->Satz().GetKurzbezeichnung() : T_LStringW(); }
};

class T_Pac_ALU_ProfilDaemmzone_Bearbeiten : public T_ALU_SatzDialog<T_Uc_ALU_ProfilDaemmzone> {
    PX_CLASS(T_Pac_ALU_ProfilDaemmzone_Bearbeiten)
public:
    using T_ALU_SatzDialog::T_ALU_SatzDialog;
    T_LStringW GetKurzBezeichnung() const { return m_model ? m_model->Satz().GetKurzbezeichnung() : T_LStringW(); }
};

// The right-hand lists of the four kinds (placed by the main component).
T_Pac_Basis* ALU_CreateListeStangenlaenge(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateListeLiefervarianten(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateListeProfilGewichtsKlasse(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateListeProfilDaemmzone(T_PacRunMode* runMode, T_Pac_Basis* parent);
