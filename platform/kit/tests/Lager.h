#pragma once
#include "platform/business/common/PartsModel.h"
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/common/tests/TestGeraetModel.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/Widgets.h"

using T_Lager = T_Velmar_TestLager;
using T_LagerFach = T_Velmar_TestLagerFach;

// A rack with its shelves, declared as parts: a short name is required and unique, a shelf
// needs a name.
class T_Pac_Model_Lager : public T_ALU_PartsModel<T_Lager> {
public:
    explicit T_Pac_Model_Lager(IWorkSpace* ws) : T_ALU_PartsModel(ws) { m_parts.Add(m_faecher); }
    T_Lager& Lager() { return Satz(); }
    T_ChildPart<T_LagerFach>& Faecher() { return m_faecher; }
    bool Pruefen() {
        if (Lager().GetKurzbez().Trimmed().empty()) m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
        return !m_errors.HasErrors();
    }
    bool PruefeFach(const T_LagerFach& f, T_Error& err) const {
        if (f.GetName().Trimmed().empty()) err.AddTailErrKey(L"ALU_MSG_BEZEICHNUNG_FEHLT");
        return !err.HasErrors();
    }
    // The short name is looked up again inside the write's transaction.
    bool Speichern() { return Schreiben(ALU_KurzbezFrei(Lager(), T_Lager::F_Kurzbez, L"ALU_KURZBEZ_SCHON_VORHANDEN")); }
    // The list page's rows (key, short name, name), of one short name where kurz names one.
    T_ListItemList Zeilen(const T_LStringW& kurz) {
        T_Error err;
        std::vector<T_FilterOf<T_Lager>> wo;
        if (!kurz.empty()) wo.push_back({"Kurzbez", T_Value(kurz), T_Filter::SameShortName});
        T_ListItemList rows;
        for (const auto& r : T_RecordStore::SelectAs<T_Lager>(*m_ws, wo, {{T_Lager::F_Kurzbez}}, err)) {
            T_ListItem row({r->GetKurzbez(), r->GetBezeichnung()});
            row.data.id = r->GetID();
            row.SetIndex(static_cast<int>(rows.size()));
            rows.push_back(std::move(row));
        }
        return rows;
    }

private:
    T_ChildPart<T_LagerFach> m_faecher{T_LagerFach::F_Lager, T_LagerFach::F_Reihenfolge};
};

PX_MODEL_USECASE(T_Uc_ALU_Lager, T_Pac_Model_Lager);
