/*
 * Maps profile kinds and command numbers to the dialogs that serve them, so that callers depend on
 * a function to call and not on the dialog classes. Anlegen picks a dialog that yields a new short
 * name, Massenaenderung picks an action on a list of profiles, and Dialogschluessel gives the text
 * key for the same command numbers.
 */
#include "platform/kit/ProfilDialoge.h"
#include "module/profiles/lists/ProfilAnlegen.h"
#include "module/profiles/creation/ProfilAnlegen.h"
#include "module/profiles/creation/ProfilSaveAs.h"
#include "module/profiles/creation/ProfilDatenUebernehmen.h"
#include "module/formulas/FormelnAendern.h"
#include "module/prices/PreiseAufProfilen.h"
#include "module/finishes/AusfGruppenAendern.h"

namespace ALU_ProfilDialoge {
namespace {
// One body for all creation and save-as dialogs: D needs a constructor taking run mode and parent,
// a Start that returns bool, and GetNewKurzbezeichnung. The name is read while the dialog still
// exists; after a cancel the caller's string is emptied, so no old name survives.
template <class D> bool Run(T_PacRunMode* runMode, T_Pac_Basis* parent, T_LStringW& neueKurzbez) {
    D dlg(runMode, parent);
    bool ok = dlg.Start();
    neueKurzbez = ok ? dlg.GetNewKurzbezeichnung() : T_LStringW();
    return ok;
}
}  // namespace

// Each case yields its own instantiation of Run, all with the same signature. A value outside the
// listed kinds gives nullptr, so a new kind needs a case here.
Anlegen Dialog(Art art) {
    switch (art) {
    case Art::HauptProfil: return &Run<T_Pac_ALU_HauptProfileAnlegen>;
    case Art::GlasDichtProfil: return &Run<T_Pac_ALU_GlasDichtProfileAnlegen>;
    case Art::Profilbaugruppe: return &Run<T_Pac_ALU_ProfilbaugruppeAnlegen>;
    case Art::Verbundkomponente: return &Run<T_Pac_ALU_VerbundkomponenteAnlegen>;
    case Art::Verbinder: return &Run<T_Pac_ALU_VerbinderAnlegen>;
    case Art::ZusatzArtikel: return &Run<T_Pac_ALU_ProfilZusArtikelAnlegen>;
    case Art::HpSpeichernUnter: return &Run<T_Pac_ALU_HpProfSaveAs>;
    case Art::SpeichernUnter: return &Run<T_Pac_ALU_ProfilSaveAs>;
    }
    return nullptr;
}

// The bulk changes belong to the creation, formula, price and finish areas; their entries are
// filled in as those areas land.
AufProfilen Massenaenderung(int command) {
    // A command without an entry gives nullptr, which the caller has to test before calling. The
    // dialogs get the caller's own list by reference, not a copy.
    switch (command) {
    case 1209:
        return [](T_PacRunMode* runMode, T_Pac_Basis* parent, int profilArt, T_SList<T_ID>& profile) {
            T_Pac_ALU_ProfilDatenUebernehmen dialog(runMode, parent, profilArt, profile);
            dialog.Start();
        };
    case 1241:
        // The profile kind is left unnamed because this dialog takes just the list.
        return [](T_PacRunMode* runMode, T_Pac_Basis* parent, int, T_SList<T_ID>& profile) {
            T_Pac_ALU_HauptprofilFormelnAendern dialog(runMode, parent, profile);
            dialog.Start();
        };
    case 1240:
        return [](T_PacRunMode* runMode, T_Pac_Basis* parent, int profilArt, T_SList<T_ID>& profile) {
            T_Pac_ALU_AusfGruppenAendern dialog(runMode, parent, profilArt, profile);
            dialog.Start();
        };
    case 1235: return &ALU_PreiseAufProfilen::RabattErsetzen;
    case 1939: return &ALU_PreiseAufProfilen::Uebernehmen;
    case 1940: return &ALU_PreiseAufProfilen::Umrechnen;
    default: return nullptr;
    }
}

const wchar_t* Dialogschluessel(int command) {
    // Covers the same six commands as Massenaenderung; a command added there needs its key here as
    // well. The literals live as long as the program, so the pointer may be kept.
    switch (command) {
    case 1209: return L"TST_DATENUEBERNEHMEN";
    case 1235: return L"TST_RABATTGRUPPE_ERSETZEN";
    case 1240: return L"TST_AUSFGR_DATEN_AENDERN";
    case 1241: return L"TST_HP_FORMEL_DATEN_AENDERN";
    case 1939: return L"TST_PREISDATEN_UEBERNEHMEN";
    case 1940: return L"TST_PREISE_UMRECHNEN";
    default: return L"";
    }
}

}  // namespace ALU_ProfilDialoge
