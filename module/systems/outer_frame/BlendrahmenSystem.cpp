/*
 * Describes the outer-frame system editor and its explorer list as two tables of tabs, keys and
 * callbacks that the shared editor and explorer frames work from. The callbacks look up the use
 * case and its model again on each call instead of keeping pointers, and do nothing or return an
 * empty result when there is none. Tabs and dialogs built elsewhere are reached through one shared
 * set of function pointers, read at the moment of use.
 */
#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "platform/framework/UseCase.h"

namespace ALU_Blendrahmen {
// A function-local static is built on the first call, so other source files can fill in their
// slots during start-up, whatever order they are initialised in.
Erweiterungen& Plug() {
    static Erweiterungen e;
    return e;
}
T_Uc_ALU_SerBlendrahmenSystem* UseCase() { return TGetUcServer().Get<T_Uc_ALU_SerBlendrahmenSystem>(L"T_Uc_ALU_SerBlendrahmenSystem"); }
T_Pac_Model_ALU_SerBlendrahmenSystem* Modell() {
    T_Uc_ALU_SerBlendrahmenSystem* uc = UseCase();
    return uc ? uc->GetModel() : nullptr;
}
}  // namespace ALU_Blendrahmen

using namespace ALU_Blendrahmen;

namespace {
using ALU_SystemArt::Neu;
// A tab built elsewhere, reached through its plug; none yet: the tab stays away.
std::function<T_Pac_Basis*(T_PacRunMode*, T_Pac_Basis*)> Steckplatz(Erzeuger Erweiterungen::*slot) {
    // Captures which slot to look in, not the function held there, so a tab plugged in after the
    // table was built is still found.
    return [slot](T_PacRunMode* runMode, T_Pac_Basis* parent) -> T_Pac_Basis* {
        Erzeuger e = Plug().*slot;
        if (e) return e(runMode, parent);
        // With an empty slot nobody takes the run mode over, so it is freed here.
        delete runMode;
        return nullptr;
    };
}
}  // namespace

const T_ALU_SystemEditorArt& T_Pac_ALU_BlendrahmenSystem::Art() {
    // Built once, on the first call, and shared by all editors; values that change later are
    // therefore held as callbacks.
    static const T_ALU_SystemEditorArt art = [] {
        T_ALU_SystemEditorArt a;
        a.tabs = {
            {1, 46200, L"TST_Allgemein", L"T_Pac_ALU_SerBlendrSysBearbeiten", &Neu<T_Pac_ALU_SerBlendrSysBearbeiten>, false},
            {2, 46300, L"TST_Profile", L"T_Pac_ALU_BlendrSysZulaessigProf", Steckplatz(&Erweiterungen::zulProfile), true},
            {3, 46400, L"TST_Kopplungssysteme", L"T_Pac_ALU_BlendrSysZulKopp", Steckplatz(&Erweiterungen::zulKopp), true},
            {4, 46500, L"TST_Rolladensysteme", L"T_Pac_ALU_BlendrSysZulRolladen", Steckplatz(&Erweiterungen::zulRolladen), true},
            {5, 46600, L"TST_Fluegelsysteme", L"T_Pac_ALU_BlendrSysZulFlgsys", Steckplatz(&Erweiterungen::zulFlgsys), false},
            {6, 46900, L"TST_Zusatzprofile", L"T_Pac_ALU_BlendrSysZusatzProf", Steckplatz(&Erweiterungen::zusatzprofile), false},
        };
        // The same six tab numbers as in the table above, but with 6 and 5 ahead of 4.
        a.erzeugung = {1, 2, 3, 6, 5, 4};
        a.kurzbez = [] { return Modell() ? Modell()->GibAktuelleKurzbezeichnung() : T_LStringW(); };
        a.langbez = [] { return Modell() ? Modell()->GibAktuelleLangbezeichnung() : T_LStringW(); };
        // Without a plugged-in dialog the result is the same empty name that a cancelled one
        // gives, and no run mode is requested.
        a.speichernUnterDialog = [](T_Pac_Basis* parent) {
            auto dlg = Plug().speichernUnter;
            return dlg ? dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Speichernunter"), parent) : T_LStringW();
        };
        a.setzeNeueKurzbez = [](const T_LStringW& k) {
            if (Modell()) Modell()->SetzeNeueKurzbezeichnung(k);
        };
        return a;
    }();
    return art;
}

const T_ALU_SystemExplorerArt& T_Pac_ALU_BlendrahmenSysDetail::Art() {
    static const T_ALU_SystemExplorerArt art = [] {
        T_ALU_SystemExplorerArt a;
        a.anlegenKey = L"TST_Blendrahmensystem_anlegen";
        // Headed as the folder it was opened from.
        a.titel = L"TST_Blendrahmen";
        a.zeilen = [] {
            std::vector<std::pair<T_ID, T_LStringW>> rows;
            if (auto* m = Modell())
                for (const auto& bo : m->GibListeSerieBlendrahmen()) rows.emplace_back(bo->GetKid(), bo->Rec().GetKurzbezeichnung());
            return rows;
        };
        // The system the list named on the use case (the one loaded after that).
        a.aktuelleKurzbez = [] { return UseCase() ? T_LStringW(UseCase()->GibKurzbezeichnung()) : T_LStringW(); };
        a.neueKurzbez = [] { return Modell() ? Modell()->GibNeueKurzbezeichnung() : T_LStringW(); };
        a.setzeNeueKurzbez = [](const T_LStringW& k) {
            if (Modell()) Modell()->SetzeNeueKurzbezeichnung(k);
        };
        a.idVon = [](const T_LStringW& k) { return Modell() ? Modell()->GibIDSerBlendr(k) : T_ID(); };
        // The load takes no name, so the chosen system is put on the use case first.
        a.laden = [](const T_LStringW& k) {
            if (!UseCase()) return;
            UseCase()->SetzeKurzbezeichnung(k);
            UseCase()->GetModel()->LadeSerBldAllg();
        };
        a.loeschen = [](const T_ID& id) { return UseCase() && UseCase()->LoescheSerieBlendrahmen(id); };
        // The run mode goes to the create dialog if there is both a model and a dialog; otherwise
        // it is deleted here. Group and series are read from the model at the time of the call.
        a.anlegen = [](T_PacRunMode* runMode, T_Pac_Basis* parent) {
            auto* m = Modell();
            if (m && Plug().anlegen) return Plug().anlegen(runMode, parent, m->GibIDProfilgruppe(), m->GibIDSerie());
            delete runMode;
            return T_LStringW();
        };
        a.anlegenGebaut = [] { return Plug().anlegen != nullptr; };
        return a;
    }();
    return art;
}

T_Pac_Basis* ALU_CreateBlendrahmenSystem(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_BlendrahmenSystem(runMode, parent); }
T_Pac_Basis* ALU_CreateBlendrahmenSysDetail(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_Pac_ALU_BlendrahmenSysDetail(runMode, parent);
}
