#include "module/systems/sash/FluegelrahmenSystem.h"
#include "platform/framework/UseCase.h"

namespace ALU_Fluegelrahmen {
Erweiterungen& Plug() {
    static Erweiterungen e;
    return e;
}
T_Uc_ALU_SerFluegelrahmen* UseCase() { return TGetUcServer().Get<T_Uc_ALU_SerFluegelrahmen>(L"T_Uc_ALU_SerFluegelrahmen"); }
T_Pac_Model_ALU_SerFluegelrahmen* Modell() {
    T_Uc_ALU_SerFluegelrahmen* uc = UseCase();
    return uc ? uc->GetModel() : nullptr;
}

T_LStringW Anlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& serie) {
    T_Pac_ALU_SerFlgSysAnlegen dlg(runMode, parent, profilgruppe, serie);
    return dlg.Start() ? dlg.GebeKurzbezeichnung() : T_LStringW();
}

T_LStringW SpeichernUnter(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    T_Pac_ALU_FlgrahmenSysSaveAS dlg(runMode, parent);
    return dlg.Start() ? dlg.GibKurzbezeichnung() : T_LStringW();
}
}  // namespace ALU_Fluegelrahmen

using namespace ALU_Fluegelrahmen;

namespace {
template <class C> T_Pac_Basis* Neu(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new C(runMode, parent); }
// A tab built elsewhere, reached through its plug; none yet: the tab stays away.
std::function<T_Pac_Basis*(T_PacRunMode*, T_Pac_Basis*)> Steckplatz(Erzeuger Erweiterungen::*slot) {
    return [slot](T_PacRunMode* runMode, T_Pac_Basis* parent) -> T_Pac_Basis* {
        Erzeuger e = Plug().*slot;
        if (e) return e(runMode, parent);
        delete runMode;
        return nullptr;
    };
}
}  // namespace

const T_ALU_SystemEditorArt& T_Pac_ALU_FluegelrahmenSystem::Art() {
    static const T_ALU_SystemEditorArt art = [] {
        T_ALU_SystemEditorArt a;
        a.container = 48000;
        a.tabs = {
            {1, 48100, L"TST_Allgemein", L"T_Pac_ALU_SerFlgSysBearbeiten", &Neu<T_Pac_ALU_SerFlgSysBearbeiten>, false},
            {2, 48150, L"TST_Profile", L"T_Pac_ALU_FlgSysZulaessigProf", Steckplatz(&Erweiterungen::zulProfile), true},
            {3, 48250, L"TST_Dichtung", L"T_Pac_ALU_FlgSysZulDicht", Steckplatz(&Erweiterungen::zulDicht), true},
            {4, 48300, L"TST_Sprosse", L"T_Pac_ALU_FlgSysZulSprossvar", Steckplatz(&Erweiterungen::zulSprossvar), true},
            {5, 48500, L"TST_Verglasung", L"T_Pac_ALU_FlgSysZulVglasvar", Steckplatz(&Erweiterungen::zulVglasvar), true},
            {6, 48350, L"TST_Beschlag", L"T_Pac_ALU_FlgSysZulBeschlag", Steckplatz(&Erweiterungen::beschlag), false},
            {7, 48400, L"TST_Stulp", L"T_Pac_ALU_FlgSysStulp", Steckplatz(&Erweiterungen::stulp), false},
            {8, 48450, L"TST_Zusatzprofile", L"T_Pac_ALU_FlgSysZusatzProf", Steckplatz(&Erweiterungen::zusatzprofile), false},
        };
        a.erzeugung = {1, 2, 8, 3, 4, 5, 7, 6};
        a.oeffnen = L"204";
        a.speichernUnter = L"275SAVE";
        a.tabWechsel = L"280TAB";
        a.neu = L"203";
        a.kurzbez = [] { return Modell() ? Modell()->GibAktuelleKurzbezeichnung() : T_LStringW(); };
        a.langbez = [] { return Modell() ? Modell()->GibAktuelleLangbezeichnung() : T_LStringW(); };
        a.speichernUnterDialog = [](T_Pac_Basis* parent) {
            return ALU_Fluegelrahmen::SpeichernUnter(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Speichernunter"), parent);
        };
        a.setzeNeueKurzbez = [](const T_LStringW& k) {
            if (Modell()) Modell()->SetzeNeueKurzbezeichnung(k);
        };
        return a;
    }();
    return art;
}

T_Pac_ALU_FluegelrahmenSystem::T_Pac_ALU_FluegelrahmenSystem(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_SystemEditor(runMode, parent) {
    Installiere<T_Pac_View_ALU_FluegelrahmenSystem, T_Pac_Ctrl_ALU_FluegelrahmenSystem>(UseCase(), Modell(), Art());
}

const T_ALU_SystemExplorerArt& T_Pac_ALU_FlgrahmenSysDetail::Art() {
    static const T_ALU_SystemExplorerArt art = [] {
        T_ALU_SystemExplorerArt a;
        a.fuellen = L"255BEARB";
        a.anhaengen = L"203";
        a.geoeffnet = {L"280", L"204"};
        a.speichernUnter = L"275SAVE";
        a.anlegenKey = L"TST_Fluegelsystem_anlegen";
        a.zeilen = [] {
            std::vector<std::pair<T_ID, T_LStringW>> rows;
            if (auto* m = Modell())
                for (const auto& bo : m->GibListeSerieFluegelrahmen(ALU_FLGSYS_FLUEGEL)) rows.emplace_back(bo->GetKid(), bo->Rec().GetKurzbezeichnung());
            return rows;
        };
        a.aktuelleKurzbez = [] { return Modell() ? Modell()->GibAktuelleKurzbezeichnung() : T_LStringW(); };
        a.neueKurzbez = [] { return Modell() ? Modell()->GibNeueKurzbezeichnung() : T_LStringW(); };
        a.setzeNeueKurzbez = [](const T_LStringW& k) {
            if (Modell()) Modell()->SetzeNeueKurzbezeichnung(k);
        };
        a.idVon = [](const T_LStringW& k) { return Modell() ? Modell()->GibKidSerFlg(k, ALU_FLGSYS_FLUEGEL) : T_ID(); };
        a.laden = [](const T_LStringW& k) {
            if (!UseCase()) return;
            UseCase()->SetzeKurzbezeichnungKennungsystem(k, ALU_FLGSYS_FLUEGEL);
            UseCase()->GetModel()->LoadSerFlgAllg(ALU_FLGSYS_FLUEGEL);
        };
        a.loeschen = [](const T_ID& id) { return UseCase() && UseCase()->LoescheSerieFluegelrahmen(id); };
        a.anlegen = [](T_PacRunMode* runMode, T_Pac_Basis* parent) {
            auto* m = Modell();
            if (m) return ALU_Fluegelrahmen::Anlegen(runMode, parent, m->GibIDProfilgruppe(), m->GibIDSerie());
            delete runMode;
            return T_LStringW();
        };
        return a;
    }();
    return art;
}

T_Pac_ALU_FlgrahmenSysDetail::T_Pac_ALU_FlgrahmenSysDetail(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_SystemExplorer(runMode, parent) {
    Installiere<T_Pac_View_ALU_FlgrahmenSysDetail, T_Pac_Ctrl_ALU_FlgrahmenSysDetail>(UseCase(), Modell(), Art());
}

T_Pac_Basis* ALU_CreateFluegelrahmenSystem(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_FluegelrahmenSystem(runMode, parent); }
T_Pac_Basis* ALU_CreateFlgrahmenSysDetail(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_FlgrahmenSysDetail(runMode, parent); }
