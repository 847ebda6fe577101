/*
 * Gives three content lists one shared implementation: the agents, controllers and views derive
 * from the T_ALU_InhaltListe classes and add little beyond names. A command method here only
 * forwards to the base's generic step, so a change of behaviour belongs in the base and then
 * reaches all three lists. What sets a list apart is the T_ALU_InhaltListeArt that its agent's
 * static Art() returns.
 */
#pragma once
#include "platform/kit/InhaltListe.h"
#include "platform/kit/Named.h"

// The content lists of a series (outer-frame systems, panel 3900; sash-type systems, panel 3950)
// and of a profile group (seal and window coupling systems, panel 3800): one list class, three
// rows of parameters.

PX_NAMED(T_Pac_View_ALU_ListeSerieBlendr, T_ALU_InhaltListeView);

class T_Pac_Ctrl_ALU_ListeSerieBlendr : public T_ALU_InhaltListeCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_ListeSerieBlendr)
public:
    using T_ALU_InhaltListeCtrl::T_ALU_InhaltListeCtrl;
    void NeuSerBlendrahmenAnlegen() { Neu(); }
    void SerieBlendrahmenLoeschen() { Loeschen(); }
    void SerBlendrahmenBearbeiten() { Bearbeiten(); }
    void SerBlendrahmenBearbeitenAktualisieren() { BearbeitenAktualisieren(); }
    void RahmenSystem_Uebernehmen() { Uebernehmen(); }
    void SerBlendrahmenKopieren() { Kopieren(); }
    // Of the three controllers only this one exposes the base's mass edit.
    void OnCmd_MassenBearbeitung() { MassenBearbeitung(); }
};

class T_Pac_ALU_ListeSerieBlendr : public T_ALU_InhaltListe {
    PX_CLASS(T_Pac_ALU_ListeSerieBlendr)
public:
    T_Pac_ALU_ListeSerieBlendr(T_PacRunMode* r, T_Pac_Basis* p);
    // Returned by reference and static, so the list's parameters can be read without creating the
    // agent.
    static const T_ALU_InhaltListeArt& Art();
};

// Spelled out as a class, unlike the other two views, because it adds a query of its own.
class T_Pac_View_ALU_ListeSerieFluegelr : public T_ALU_InhaltListeView {
    PX_CLASS(T_Pac_View_ALU_ListeSerieFluegelr)
public:
    using T_ALU_InhaltListeView::T_ALU_InhaltListeView;
    // Passes on the base's GibKennung unchanged, so the two can be used interchangeably.
    int GibKennungFluegelsystem() const { return GibKennung(); }
};

class T_Pac_Ctrl_ALU_ListeSerieFluegelr : public T_ALU_InhaltListeCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_ListeSerieFluegelr)
public:
    using T_ALU_InhaltListeCtrl::T_ALU_InhaltListeCtrl;
    void NeuSerFlgrahmenAnlegen() { Neu(); }
    void SerieFlgrahmenLoeschen() { Loeschen(); }
    void SerFluegelrahmenBearbeiten() { Bearbeiten(); }
    void SerFluegelrahmenBearbeitenAktualisieren() { BearbeitenAktualisieren(); }
    void FluegelSystem_Uebernehmen() { Uebernehmen(); }
    void SerFluegelrahmenKopieren() { Kopieren(); }
    // Runs the same Kopieren as SerFluegelrahmenKopieren; nothing here treats a compound sash
    // differently, so a change to the base's copy affects both commands.
    void SerVerbundFluegelrahmenKopieren() { Kopieren(); }
};

class T_Pac_ALU_ListeSerieFluegelr : public T_ALU_InhaltListe {
    PX_CLASS(T_Pac_ALU_ListeSerieFluegelr)
public:
    T_Pac_ALU_ListeSerieFluegelr(T_PacRunMode* r, T_Pac_Basis* p);
    static const T_ALU_InhaltListeArt& Art();
};

PX_NAMED(T_Pac_View_ALU_ListeSysteme, T_ALU_InhaltListeView);

class T_Pac_Ctrl_ALU_ListeSysteme : public T_ALU_InhaltListeCtrl {
    PX_CLASS(T_Pac_Ctrl_ALU_ListeSysteme)
public:
    using T_ALU_InhaltListeCtrl::T_ALU_InhaltListeCtrl;
    void NeuSystemAllgAnlegen() { Neu(); }
    void SystemLoeschen() { Loeschen(); }
    void SystemBearbeiten() { Bearbeiten(); }
    void SystemBearbeitenAktualisieren() { BearbeitenAktualisieren(); }
    void KopplungSystem_Uebernehmen() { Uebernehmen(); }
    void SystemKopieren() { Kopieren(); }
};

class T_Pac_ALU_ListeSysteme : public T_ALU_InhaltListe {
    PX_CLASS(T_Pac_ALU_ListeSysteme)
public:
    T_Pac_ALU_ListeSysteme(T_PacRunMode* r, T_Pac_Basis* p);
    static const T_ALU_InhaltListeArt& Art();
};

// Whether the tree's new command on a selection kind has its create dialog (56, 57, 82 to 85).
bool ALU_InhaltListeKannNeu(int kennung);

T_Pac_Basis* ALU_CreateListeSerieBlendr(T_PacRunMode* r, T_Pac_Basis* p);
T_Pac_Basis* ALU_CreateListeSerieFluegelr(T_PacRunMode* r, T_Pac_Basis* p);
T_Pac_Basis* ALU_CreateListeSysteme(T_PacRunMode* r, T_Pac_Basis* p);
