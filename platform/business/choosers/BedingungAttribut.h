#pragma once
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/Widgets.h"

// The condition attributes of one profile group, for choosing one.
class T_Pac_Model_ALU_BedingungsAttribut : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_BedingungsAttribut)
public:
    using T_Model_Basis::T_Model_Basis;
    void SetProfilgruppe(const T_ID& gruppe) { m_gruppe = gruppe; }
    const T_ID& GetProfilgruppe() const { return m_gruppe; }
    // One row per attribute of the group, by short name: short name, designation; the row's
    // text data is the attribute's key ("<record key>#0").
    void GibListeAttribute(T_ListItemList& rows) const;
    // The same rows under the name the condition-attribute chooser asks for.
    void GibListeBediungsAttribute(T_ListItemList& rows) const { GibListeAttribute(rows); }
    bool ReloadData() override { SetChanged(L"RELOAD"); return true; }
    void RefreshData() override {}
private:
    T_ID m_gruppe;
};

class T_Uc_ALU_BedingungsAttribut : public T_Uc_Basis {
    PX_CLASS(T_Uc_ALU_BedingungsAttribut)
    PX_UC_CREATE(T_Uc_ALU_BedingungsAttribut)
public:
    explicit T_Uc_ALU_BedingungsAttribut(IWorkSpace* ws) : T_Uc_Basis(ws), m_model(ws) {}
    T_Pac_Model_ALU_BedingungsAttribut* GetModel() { return &m_model; }
    T_Model_Basis* GetModelBasis() override { return &m_model; }
private:
    T_Pac_Model_ALU_BedingungsAttribut m_model;
};

// The condition attributes' model under its other name.
using T_Pac_Model_BedingungsAttribut = T_Pac_Model_ALU_BedingungsAttribut;
