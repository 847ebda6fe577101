/*
 * Builds the tables that drive the system editors and explorer lists of three sash-type kinds:
 * sash, fixed glazing and compound sash. An editor table holds the tabs, message codes and
 * callbacks, an explorer table the codes and the callbacks that list, load, create and delete
 * systems. EditorArt and ExplorerArt build each table once and hand out references, which the
 * agents' Art methods return for their kind. As the tables outlive a single dialog, they store no
 * use case, model or tab creator: the callbacks look these up when they run. Tabs beyond the first
 * come from the kind's plug-in slots.
 */
#include "module/systems/sash/FluegelrahmenSystem.h"
#include "module/systems/sash/VbFluegelrahmenSystem.h"
#include "platform/framework/UseCase.h"

using ALU_SystemArt::Angelegt;
using ALU_SystemArt::Kopiert;

namespace ALU_Fluegelrahmen {
namespace {
// The plug-ins of one sash-type kind.
template <int kennung> Erweiterungen& Steckplaetze() {
    // One object per template argument, so the three kinds never share a slot. Being a
    // function-local static, it is constructed on the first call, even if that call comes from
    // another static's initialisation.
    static Erweiterungen e;
    return e;
}
}  // namespace
// Hands out the registry itself and not a copy: whoever assigns a slot through this reference
// changes what the sash editor's tabs create from then on.
Erweiterungen& Plug() { return Steckplaetze<ALU_FLGSYS_FLUEGEL>(); }
T_Uc_ALU_SerFluegelrahmen* UseCase() { return TGetUcServer().Get<T_Uc_ALU_SerFluegelrahmen>(L"T_Uc_ALU_SerFluegelrahmen"); }
T_Pac_Model_ALU_SerFluegelrahmen* Modell() {
    T_Uc_ALU_SerFluegelrahmen* uc = UseCase();
    // Null without a use case, so callers test the result. It is fetched anew on each call, as the
    // use case is looked up by name every time.
    return uc ? uc->GetModel() : nullptr;
}

T_LStringW Anlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& serie) {
    // The kind is fixed by the dialog class alone: the three create functions take the same
    // arguments and differ only in this template argument, as do the three save-as functions.
    return Angelegt<T_Pac_ALU_SerFlgSysAnlegen>(runMode, parent, profilgruppe, serie);
}
T_LStringW SpeichernUnter(T_PacRunMode* runMode, T_Pac_Basis* parent) { return Kopiert<T_Pac_ALU_FlgrahmenSysSaveAS>(runMode, parent); }

Erweiterungen& PlugFib() { return Steckplaetze<ALU_FLGSYS_FESTVERGLASUNG>(); }
T_LStringW AnlegenFib(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& serie) {
    return Angelegt<T_Pac_ALU_SerFibSysAnlegen>(runMode, parent, profilgruppe, serie);
}
T_LStringW SpeichernUnterFib(T_PacRunMode* runMode, T_Pac_Basis* parent) { return Kopiert<T_Pac_ALU_FibrahmenSysSaveAS>(runMode, parent); }

Erweiterungen& PlugVb() { return Steckplaetze<ALU_FLGSYS_VERBUND>(); }
T_LStringW AnlegenVb(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& serie) {
    return Angelegt<T_Pac_ALU_SerVbFlgSysAnlegen>(runMode, parent, profilgruppe, serie);
}
T_LStringW SpeichernUnterVb(T_PacRunMode* runMode, T_Pac_Basis* parent) { return Kopiert<T_Pac_ALU_VbFlgrahmenSaveAS>(runMode, parent); }
}  // namespace ALU_Fluegelrahmen

using namespace ALU_Fluegelrahmen;

using ALU_SystemArt::Neu;

namespace {
// A sash-type editor's kind: its messages carry the kind's suffix, the sash editor's none.
struct Kind {
    int kennung;
    // The accessor and not the registry's current content, so slots can still be filled after a
    // table is built.
    Erweiterungen& (*plug)();
    bool fib() const { return kennung == ALU_FLGSYS_FESTVERGLASUNG; }
    // When both fib() and vb() are false the kind is the sash; no third test exists, and the code
    // below treats the sash as the remaining case.
    bool vb() const { return kennung == ALU_FLGSYS_VERBUND; }
    // A message code with the kind's suffix.
    const wchar_t* Code(const wchar_t* fluegel, const wchar_t* festverglasung, const wchar_t* verbund) const {
        // The arguments go in the order sash, fixed glazing, compound. For the compound kind,
        // Code(L"204", L"204FIB", L"204VB") fails the first test, passes the second and gives
        // 204VB.
        return fib() ? festverglasung : vb() ? verbund : fluegel;
    }
};
Kind KindVon(int kennung) {
    if (kennung == ALU_FLGSYS_FESTVERGLASUNG) return {kennung, &PlugFib};
    if (kennung == ALU_FLGSYS_VERBUND) return {kennung, &PlugVb};
    // An unknown number is replaced by the sash's and not passed on, so kennung and plug agree in
    // every Kind made here.
    return {ALU_FLGSYS_FLUEGEL, &Plug};
}
// Wraps one slot as a tab creator. The accessor and the member pointer are captured by value and
// the slot is read on each call, so a plug-in set after the table was built still takes effect.
std::function<T_Pac_Basis*(T_PacRunMode*, T_Pac_Basis*)> Steckplatz(Erweiterungen& (*plug)(), Erzeuger Erweiterungen::*slot) {
    return [plug, slot](T_PacRunMode* runMode, T_Pac_Basis* parent) -> T_Pac_Basis* {
        Erzeuger e = plug().*slot;
        if (e) return e(runMode, parent);
        // The creator is handed the run mode. With an empty slot nobody receives it, so it is
        // released here before null tells the caller that there is no tab.
        delete runMode;
        return nullptr;
    };
}

T_ALU_SystemEditorArt BaueEditorArt(const Kind& k) {
    T_ALU_SystemEditorArt a;
    auto* plug = k.plug;
    if (k.fib()) {
        a.container = 60000;
        // Seven rows, not eight: there is no TST_Stulp tab, so the stulp slot of PlugFib() is not
        // used here.
        a.tabs = {
            {1, 60100, L"TST_Allgemein", L"T_Pac_ALU_SerFibSysBearbeiten", &Neu<T_Pac_ALU_SerFibSysBearbeiten>, false},
            {2, 60150, L"TST_Profile", L"T_Pac_ALU_FibSysZulaessigProf", Steckplatz(plug, &Erweiterungen::zulProfile), true},
            {3, 60200, L"TST_Dichtung", L"T_Pac_ALU_FibSysZulDicht", Steckplatz(plug, &Erweiterungen::zulDicht), true},
            {4, 60250, L"TST_Sprosse", L"T_Pac_ALU_FibSysZulSprossvar", Steckplatz(plug, &Erweiterungen::zulSprossvar), true},
            {5, 60300, L"TST_Verglasung", L"T_Pac_ALU_FibSysZulVglasvar", Steckplatz(plug, &Erweiterungen::zulVglasvar), true},
            {6, 60400, L"TST_Beschlag", L"T_Pac_ALU_FibSysZulBeschlag", Steckplatz(plug, &Erweiterungen::beschlag), false},
            {7, 60450, L"TST_Zusatzprofile", L"T_Pac_ALU_FibSysZusatzProf", Steckplatz(plug, &Erweiterungen::zusatzprofile), false},
        };
        // Refers to the rows by their first column and names each one once. It is not the row
        // order: 7 (TST_Zusatzprofile) comes after 4 and before 5. A tab added above needs its
        // number here too.
        a.erzeugung = {1, 2, 3, 4, 7, 5, 6};
    } else if (k.vb()) {
        a.container = 49000;
        a.tabs = {
            {1, 49100, L"TST_Allgemein", L"T_Pac_ALU_SerVbFlgSysBearbeiten", &Neu<T_Pac_ALU_SerVbFlgSysBearbeiten>, false},
            {2, 49200, L"TST_Profile", L"T_Pac_ALU_VbFlgSysZulaessigProf", Steckplatz(plug, &Erweiterungen::zulProfile), true},
            {3, 49250, L"TST_Dichtung", L"T_Pac_ALU_VbFlgSysZulDicht", Steckplatz(plug, &Erweiterungen::zulDicht), true},
            {4, 49300, L"TST_Sprosse", L"T_Pac_ALU_VbFlgSysZulSprossvar", Steckplatz(plug, &Erweiterungen::zulSprossvar), true},
            {5, 49350, L"TST_Verglasung", L"T_Pac_ALU_VbFlgSysZulVglasvar", Steckplatz(plug, &Erweiterungen::zulVglasvar), true},
            {6, 49450, L"TST_Beschlag", L"T_Pac_ALU_VbFlgSysZulBeschlag", Steckplatz(plug, &Erweiterungen::beschlag), false},
            {7, 49500, L"TST_Stulp", L"T_Pac_ALU_VbFlgSysStulp", Steckplatz(plug, &Erweiterungen::stulp), false},
            {8, 49550, L"TST_Zusatzprofile", L"T_Pac_ALU_FlgSysZusatzProf", Steckplatz(plug, &Erweiterungen::zusatzprofile), false},
        };
        a.erzeugung = {1, 2, 8, 3, 4, 5, 7, 6};
    } else {
        a.container = 48000;
        // The ids do not rise with the tab numbers: tab 5 has 48500 while tabs 6 to 8 have 48350
        // to 48450. An id therefore cannot be worked out from a tab's position.
        a.tabs = {
            {1, 48100, L"TST_Allgemein", L"T_Pac_ALU_SerFlgSysBearbeiten", &Neu<T_Pac_ALU_SerFlgSysBearbeiten>, false},
            {2, 48150, L"TST_Profile", L"T_Pac_ALU_FlgSysZulaessigProf", Steckplatz(plug, &Erweiterungen::zulProfile), true},
            {3, 48250, L"TST_Dichtung", L"T_Pac_ALU_FlgSysZulDicht", Steckplatz(plug, &Erweiterungen::zulDicht), true},
            {4, 48300, L"TST_Sprosse", L"T_Pac_ALU_FlgSysZulSprossvar", Steckplatz(plug, &Erweiterungen::zulSprossvar), true},
            {5, 48500, L"TST_Verglasung", L"T_Pac_ALU_FlgSysZulVglasvar", Steckplatz(plug, &Erweiterungen::zulVglasvar), true},
            {6, 48350, L"TST_Beschlag", L"T_Pac_ALU_FlgSysZulBeschlag", Steckplatz(plug, &Erweiterungen::beschlag), false},
            {7, 48400, L"TST_Stulp", L"T_Pac_ALU_FlgSysStulp", Steckplatz(plug, &Erweiterungen::stulp), false},
            {8, 48450, L"TST_Zusatzprofile", L"T_Pac_ALU_FlgSysZusatzProf", Steckplatz(plug, &Erweiterungen::zusatzprofile), false},
        };
        a.erzeugung = {1, 2, 8, 3, 4, 5, 7, 6};
    }
    a.oeffnen = k.Code(L"204", L"204FIB", L"204VB");
    a.speichernUnter = k.Code(L"275SAVE", L"275SAVEFIB", L"275SAVEVB");
    a.tabWechsel = L"280TAB";
    a.neu = k.Code(L"203", L"203FIB", L"203VB");
    // Asks for the model at each call, since this table stays alive until the program ends and a
    // stored pointer could outlast its model. Without a model the name is empty.
    a.kurzbez = [] { return Modell() ? Modell()->GibAktuelleKurzbezeichnung() : T_LStringW(); };
    a.langbez = [] { return Modell() ? Modell()->GibAktuelleLangbezeichnung() : T_LStringW(); };
    // Copied out because k refers to a Kind that is gone once the table is built, while the
    // callback below runs later.
    const bool fib = k.fib(), vb = k.vb();
    a.speichernUnterDialog = [fib, vb](T_Pac_Basis* parent) {
        // The three kinds share this one dialog key, so they get their run mode from the same
        // setting.
        T_PacRunMode* laufart = T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Speichernunter");
        if (vb) return ALU_Fluegelrahmen::SpeichernUnterVb(laufart, parent);
        return fib ? ALU_Fluegelrahmen::SpeichernUnterFib(laufart, parent) : ALU_Fluegelrahmen::SpeichernUnter(laufart, parent);
    };
    a.setzeNeueKurzbez = [](const T_LStringW& kurz) {
        // Without a model the name is dropped silently.
        if (Modell()) Modell()->SetzeNeueKurzbezeichnung(kurz);
    };
    return a;
}

T_ALU_SystemExplorerArt BaueExplorerArt(const Kind& k) {
    T_ALU_SystemExplorerArt a;
    // Plain copies for the callbacks to capture: a reference to k would dangle after this function
    // returns.
    const int kennung = k.kennung;
    const bool fib = k.fib(), vb = k.vb();
    // Here the kind stands in front, FIB255BEARB, while the other codes carry it at the end. The
    // code cannot be formed by appending a suffix.
    a.fuellen = k.Code(L"255BEARB", L"FIB255BEARB", L"VB255BEARB");
    // The same strings as the editor table's neu; likewise the second code of geoeffnet matches
    // its oeffnen, and speichernUnter its namesake. Change both tables together.
    a.anhaengen = k.Code(L"203", L"203FIB", L"203VB");
    a.geoeffnet = {k.Code(L"280", L"280FIB", L"280VB"), k.Code(L"204", L"204FIB", L"204VB")};
    a.speichernUnter = k.Code(L"275SAVE", L"275SAVEFIB", L"275SAVEVB");
    a.anlegenKey = L"TST_Fluegelsystem_anlegen";
    // Headed as the folder it was opened from.
    a.titel = k.Code(L"TST_Fluegelrahmen", L"TST_Fluegelrahmen_FIB", L"TST_Fluegelrahmen_Verbund");
    // Yields key and short name for the systems of this kind only; without a model the list is
    // empty.
    a.zeilen = [kennung] {
        std::vector<std::pair<T_ID, T_LStringW>> rows;
        if (auto* m = Modell())
            for (const auto& bo : m->GibListeSerieFluegelrahmen(kennung)) rows.emplace_back(bo->GetKid(), bo->Rec().GetKurzbezeichnung());
        return rows;
    };
    // The system the list named on the use case (the one loaded after that).
    a.aktuelleKurzbez = [] { return UseCase() ? T_LStringW(UseCase()->GibKurzbezeichnung()) : T_LStringW(); };
    a.neueKurzbez = [] { return Modell() ? Modell()->GibNeueKurzbezeichnung() : T_LStringW(); };
    a.setzeNeueKurzbez = [](const T_LStringW& kurz) {
        if (Modell()) Modell()->SetzeNeueKurzbezeichnung(kurz);
    };
    // The short name is looked up together with the kind. Without a model the result is a default
    // T_ID.
    a.idVon = [kennung](const T_LStringW& kurz) { return Modell() ? Modell()->GibKidSerFlg(kurz, kennung) : T_ID(); };
    a.laden = [kennung](const T_LStringW& kurz) {
        if (!UseCase()) return;
        // Must come before the load: LoadSerFlgAllg is given only the kind, so the name has to be
        // set on the use case first.
        UseCase()->SetzeKurzbezeichnungKennungsystem(kurz, kennung);
        UseCase()->GetModel()->LoadSerFlgAllg(kennung);
    };
    // Gives false without a use case, and otherwise what the deletion itself reports.
    a.loeschen = [](const T_ID& id) { return UseCase() && UseCase()->LoescheSerieFluegelrahmen(id); };
    // The new system goes into the profile group and series the model currently holds. The dialog
    // receives the run mode; without a model both tests fail, whatever the kind, so it is deleted
    // here and the empty name reads like a cancelled dialog.
    a.anlegen = [fib, vb](T_PacRunMode* runMode, T_Pac_Basis* parent) {
        auto* m = Modell();
        if (m && vb) return ALU_Fluegelrahmen::AnlegenVb(runMode, parent, m->GibIDProfilgruppe(), m->GibIDSerie());
        if (m)
            return fib ? ALU_Fluegelrahmen::AnlegenFib(runMode, parent, m->GibIDProfilgruppe(), m->GibIDSerie())
                       : ALU_Fluegelrahmen::Anlegen(runMode, parent, m->GibIDProfilgruppe(), m->GibIDSerie());
        delete runMode;
        return T_LStringW();
    };
    return a;
}
}  // namespace

const T_ALU_SystemEditorArt& ALU_Fluegelrahmen::EditorArt(int kennung) {
    // The first call builds all three tables, whichever kind is asked for. This needs neither a
    // use case nor filled slots, as both are looked up later. The references returned stay valid
    // until the program ends.
    static const T_ALU_SystemEditorArt fluegel = BaueEditorArt(KindVon(ALU_FLGSYS_FLUEGEL));
    static const T_ALU_SystemEditorArt fib = BaueEditorArt(KindVon(ALU_FLGSYS_FESTVERGLASUNG));
    static const T_ALU_SystemEditorArt vb = BaueEditorArt(KindVon(ALU_FLGSYS_VERBUND));
    if (kennung == ALU_FLGSYS_VERBUND) return vb;
    // Any number other than the compound's or the fixed glazing's gets the sash table, the same
    // fallback as in KindVon.
    return kennung == ALU_FLGSYS_FESTVERGLASUNG ? fib : fluegel;
}

const T_ALU_SystemExplorerArt& ALU_Fluegelrahmen::ExplorerArt(int kennung) {
    static const T_ALU_SystemExplorerArt fluegel = BaueExplorerArt(KindVon(ALU_FLGSYS_FLUEGEL));
    static const T_ALU_SystemExplorerArt fib = BaueExplorerArt(KindVon(ALU_FLGSYS_FESTVERGLASUNG));
    static const T_ALU_SystemExplorerArt vb = BaueExplorerArt(KindVon(ALU_FLGSYS_VERBUND));
    if (kennung == ALU_FLGSYS_VERBUND) return vb;
    return kennung == ALU_FLGSYS_FESTVERGLASUNG ? fib : fluegel;
}

const T_ALU_SystemEditorArt& T_Pac_ALU_FluegelrahmenSystem::Art() { return EditorArt(ALU_FLGSYS_FLUEGEL); }

const T_ALU_SystemExplorerArt& T_Pac_ALU_FlgrahmenSysDetail::Art() { return ExplorerArt(ALU_FLGSYS_FLUEGEL); }

// Has the signature of Erzeuger, as do the other create functions below, so it can be stored
// wherever such a creator is expected.
T_Pac_Basis* ALU_CreateFluegelrahmenSystem(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_FluegelrahmenSystem(runMode, parent); }
T_Pac_Basis* ALU_CreateFlgrahmenSysDetail(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_FlgrahmenSysDetail(runMode, parent); }

const T_ALU_SystemEditorArt& T_Pac_ALU_FibrahmenSystem::Art() { return ALU_Fluegelrahmen::EditorArt(ALU_FLGSYS_FESTVERGLASUNG); }

const T_ALU_SystemExplorerArt& T_Pac_ALU_FibrahmenSysDetail::Art() { return ALU_Fluegelrahmen::ExplorerArt(ALU_FLGSYS_FESTVERGLASUNG); }

T_Pac_Basis* ALU_CreateFibrahmenSystem(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_FibrahmenSystem(runMode, parent); }
T_Pac_Basis* ALU_CreateFibrahmenSysDetail(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_FibrahmenSysDetail(runMode, parent); }

const T_ALU_SystemEditorArt& T_Pac_ALU_VbFluegelrahmenSystem::Art() { return ALU_Fluegelrahmen::EditorArt(ALU_FLGSYS_VERBUND); }

const T_ALU_SystemExplorerArt& T_Pac_ALU_VbFlgrahmenSysDetail::Art() { return ALU_Fluegelrahmen::ExplorerArt(ALU_FLGSYS_VERBUND); }

T_Pac_Basis* ALU_CreateVbFluegelrahmenSystem(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_VbFluegelrahmenSystem(runMode, parent); }
T_Pac_Basis* ALU_CreateVbFlgrahmenSysDetail(T_PacRunMode* runMode, T_Pac_Basis* parent) { return new T_Pac_ALU_VbFlgrahmenSysDetail(runMode, parent); }
