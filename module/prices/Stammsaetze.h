#pragma once
#include "platform/business/prices/Stammsatz.h"
#include "platform/kit/RecordDialog.h"

// The record dialog of the small records of a profile group (bar lengths, delivery variants,
// weight classes, insulation zones): its panel and fields one row per kind.
// gruppe: the owning profile group; satz: the record to change, empty when neu.
template <class UC> class T_ALU_SatzDialog : public T_ALU_RecordDialog<UC> {
public:
    using Model = T_ALU_ModelOf<UC>;
    T_ALU_SatzDialog(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& gruppe, const T_ID& satz, bool neu);

protected:
    using T_ALU_RecordDialog<UC>::m_modell;
};

class T_Pac_ALU_Stangenlaenge_Bearbeiten : public T_ALU_SatzDialog<T_Uc_ALU_Stangenlaenge> {
    PX_CLASS(T_Pac_ALU_Stangenlaenge_Bearbeiten)
public:
    using T_ALU_SatzDialog::T_ALU_SatzDialog;
    double GetLaenge() const { return m_modell ? m_modell->Satz().GetLaenge() : 0.0; }
};

class T_Pac_ALU_Liefervarianten_Bearbeiten : public T_ALU_SatzDialog<T_Uc_ALU_Liefervarianten> {
    PX_CLASS(T_Pac_ALU_Liefervarianten_Bearbeiten)
public:
    using T_ALU_SatzDialog::T_ALU_SatzDialog;
    T_LStringW GetKurzBezeichnung() const { return m_modell ? m_modell->Satz().GetKurzBezeichnung() : T_LStringW(); }
};

class T_Pac_ALU_ProfilGewichtsKlasse_Bearbeiten : public T_ALU_SatzDialog<T_Uc_ALU_ProfilGewichtsKlasse> {
    PX_CLASS(T_Pac_ALU_ProfilGewichtsKlasse_Bearbeiten)
public:
    using T_ALU_SatzDialog::T_ALU_SatzDialog;
    T_LStringW GetKurzBezeichnung() const { return m_modell ? m_modell->Satz().GetKurzbezeichnung() : T_LStringW(); }
};

class T_Pac_ALU_ProfilDaemmzone_Bearbeiten : public T_ALU_SatzDialog<T_Uc_ALU_ProfilDaemmzone> {
    PX_CLASS(T_Pac_ALU_ProfilDaemmzone_Bearbeiten)
public:
    using T_ALU_SatzDialog::T_ALU_SatzDialog;
    T_LStringW GetKurzBezeichnung() const { return m_modell ? m_modell->Satz().GetKurzbezeichnung() : T_LStringW(); }
};

// The right-hand lists of the four kinds (placed by the main component).
T_Pac_Basis* ALU_CreateListeStangenlaenge(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateListeLiefervarianten(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateListeProfilGewichtsKlasse(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateListeProfilDaemmzone(T_PacRunMode* runMode, T_Pac_Basis* parent);
