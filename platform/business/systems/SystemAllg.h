#pragma once
#include "platform/business/common/ModelParts.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/data/RecordStore.h"
#include <vector>

// What the general systems' models (seal, coupling, rebate systems) do alike with their general
// record and their permission rows.
namespace ALU_SystemAllg {
// The short name trimmed, then refused when blank ("TST_MSG_Kurzbez_Fehlt") or another system's
// ("TST_MSG_vorhanden"; vorhanden gives the key of the system of a name, false for none; ausser:
// the system's own key).
template <class R, class Vorhanden> bool PruefeKurzbez(R& rec, T_Error& errors, const T_ID& ausser, Vorhanden vorhanden) {
    rec.SetKurzbezeichnung(rec.GetKurzbezeichnung().Trimmed());
    if (rec.GetKurzbezeichnung().empty()) {
        errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
        return false;
    }
    T_ID id;
    if (vorhanden(rec.GetKurzbezeichnung(), id) && id != ausser) {
        errors.AddTailErrKey(L"TST_MSG_vorhanden");
        return false;
    }
    return true;
}

// The key of the profile group's general system of a kind (art) by its short name, in any case;
// false for none.
template <class R> bool FindeKurzbez(IWorkSpace* ws, const T_ID& gruppe, int art, const T_LStringW& kurz, T_ID& id, T_Error& err) {
    id = T_ID();
    if (!ws || kurz.Trimmed().empty()) return false;
    auto rows = T_RecordStore::SelectAs<R>(
        *ws, {{R::F_Profilgruppe, gruppe}, {R::F_Art, art}, {R::F_Kurzbezeichnung, kurz.Trimmed(), T_Filter::SameShortName}}, {}, err);
    if (rows.empty()) return false;
    id = rows.front()->GetID();
    return true;
}

// Before a new system's insert: the exclusive access, the record given its profile group and
// what else a new one is set to (setze), the group there and the model's check passed (pruefe,
// given no key of its own).
template <class R, class Setze, class Pruefe>
bool PruefeNeu(IWorkSpace* ws, T_Error& errors, R& rec, const T_ID& gruppe, Setze setze, Pruefe pruefe) {
    errors.Clear();
    if (!ws || !ALU_CheckWriteAccess(errors)) return false;
    rec.SetProfilgruppe(gruppe);
    setze(rec);
    if (rec.GetProfilgruppe().IsNull()) {
        errors.AddTailErrKey(L"TST_STDTEXT_KEINE_PROFILGRUPPE");
        return false;
    }
    return pruefe(T_ID());
}

// Before a save-as: the system to copy there (bereit: a workspace and use case; finde gives its
// key, false for none) and the new short name, trimmed, given and free (vorhanden).
template <class Finde, class Vorhanden>
bool PruefeKopie(T_Error& errors, bool bereit, const T_LStringW& kurz, T_ID& quelle, Finde finde, Vorhanden vorhanden) {
    errors.Clear();
    if (!bereit || !finde(quelle)) {
        errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    if (kurz.empty() || vorhanden(kurz)) {
        errors.AddTailErrKey(kurz.empty() ? L"TST_MSG_Kurzbez_Fehlt" : L"TST_MSG_vorhanden");
        return false;
    }
    return true;
}

// The general record of a stored system written in one transaction, with the exclusive access and
// after the model's check (pruefe, given the system's own key).
template <class R, class Pruefe> bool Schreibe(IWorkSpace* ws, T_Error& errors, R& allg, Pruefe pruefe) {
    errors.Clear();
    if (!ws || !ALU_CheckWriteAccess(errors)) return false;
    if (allg.GetID().IsNull()) {
        errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    if (!pruefe(allg.GetID())) return false;
    R rec = allg;
    return ALU_InTransaction(*ws, errors, [&rec](IWorkSpace& w, T_Error& e) { return T_RecordStore::Update(w, rec, e); });
}

// Per owner (an outer-frame or sash-type system) the system's permission row set active, the row
// kept where it exists, in one transaction (feld: the row's owner field, setze: its setter).
template <class Z, class F, class Setze>
bool Aktiviere(IWorkSpace* ws, T_Error& errors, F feld, Setze setze, const std::vector<T_ID>& besitzer, const T_ID& system) {
    errors.Clear();
    if (!ws || !ALU_CheckWriteAccess(errors)) return false;
    if (system.IsNull()) {
        errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    return ALU_InTransaction(*ws, errors, [&](IWorkSpace& w, T_Error& e) {
        for (const T_ID& b : besitzer) {
            auto rows = T_RecordStore::SelectAs<Z>(w, {{feld, b}, {Z::F_System, system}}, {}, e);
            if (e.HasErrors()) return false;
            Z z = rows.empty() ? Z() : *rows.front();
            (z.*setze)(b);
            z.SetSystem(system);
            z.SetAktiv(1);
            if (!(rows.empty() ? T_RecordStore::Insert(w, z, e) : T_RecordStore::Update(w, z, e))) return false;
        }
        return true;
    });
}
}  // namespace ALU_SystemAllg
