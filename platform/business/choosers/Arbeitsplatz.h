#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/Widgets.h"

// The workplaces a machining time can be done at, and the one chosen last.
class T_Pac_Model_ALU_Arbeitsplatz : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_Arbeitsplatz)
public:
    using T_Model_Basis::T_Model_Basis;
    // One row per workplace: running number, designation; by running number.
    void GetArbeitplaetze(T_ListItemList& rows);
    const T_LStringW& GetLfdNr() const { return m_lfdNr; }
    void SetLfdNr(const T_LStringW& n) { m_lfdNr = n; }
    const T_LStringW& GetBezeichnungArbeitsplatz() const { return m_bezeichnung; }
    void SetBezeichnungArbeitsplatz(const T_LStringW& b) { m_bezeichnung = b; }
    // Reading again tells the chooser to fill its list anew.
    bool ReloadData() override { SetChanged(L"RELOAD"); return true; }
    void RefreshData() override {}
private:
    T_LStringW m_lfdNr, m_bezeichnung;
};

PX_MODEL_USECASE(T_Uc_ALU_Arbeitsplatz, T_Pac_Model_ALU_Arbeitsplatz);
