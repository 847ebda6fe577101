// Compiled by FieldTagsCompileCheck.cmake once as it is (it must compile) and once per case
// (each must not): a binding, a query or a part naming a field of another record, or a bare
// number, is refused by the compiler.
#include "platform/business/common/ModelParts.h"
#include "platform/data/Records.h"
#include "platform/settings/PageBindings.h"

namespace {
struct M {
    T_Velmar_ProfilMasse masse;
    T_Velmar_ProfilMasse& Masse() { return masse; }
};
using Masse = T_Velmar_ProfilMasse;
using Allg = T_Velmar_ProfileAllg;
}  // namespace

void FieldTagsCompileCheck(IWorkSpace& ws, T_Error& err, const T_ID& id) {
    // What is allowed: the record's own fields, by enum, name or column.
    ALU_Field(&M::Masse, Masse::F_ProfBreite);
    T_RecordStore::SelectAs<Masse>(ws, {{Masse::F_Profil, id}, {"Profil", id}, {"PROFIL_ID", id}}, {{"ProfBreite"}}, err);
    T_VelmarBO_ProfilMasse::Select(ws, {}, {}, err, {"ProfBreite"});
    T_ChildPart<Masse> part(Masse::F_Profil, std::nullopt);
#if defined(PX_CASE_BIND_OTHER_RECORD)
    ALU_Field(&M::Masse, Allg::F_Kurzbezeichnung);
#elif defined(PX_CASE_BIND_NUMBER)
    ALU_Field(&M::Masse, 3);
#elif defined(PX_CASE_QUERY_OTHER_RECORD)
    T_RecordStore::SelectAs<Masse>(ws, {{Allg::F_Profilgruppe, id}}, {}, err);
#elif defined(PX_CASE_QUERY_NAME_NOT_DECLARED)
    T_RecordStore::SelectAs<Masse>(ws, {{"Kurzbezeichnung", id}}, {}, err);
#elif defined(PX_CASE_ORDER_OTHER_RECORD)
    T_RecordStore::SelectAs<Masse>(ws, {}, {{Allg::F_Kurzbezeichnung}}, err);
#elif defined(PX_CASE_FIELDS_NAME_NOT_DECLARED)
    T_VelmarBO_ProfilMasse::Select(ws, {}, {}, err, {"Kurzbezeichnung"});
#elif defined(PX_CASE_PART_OTHER_RECORD)
    T_ChildPart<Masse> other(Allg::F_Profilgruppe, std::nullopt);
#elif defined(PX_CASE_COUNT_OTHER_RECORD)
    int64_t n = 0;
    T_RecordStore::CountAs<Masse>(ws, {{Allg::F_Kurzbezeichnung, id}}, n, err);
#endif
}
