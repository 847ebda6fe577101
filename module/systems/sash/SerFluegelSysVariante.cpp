/*
 * Runs the variant dialog of a sash, fixed-glazing or compound-sash system, with a list of frame
 * positions and a list of edge inserts. A record per kind supplies resource names, list ids and
 * command numbers. Double-clicks are turned into commands; the controller stores the selected
 * index in the model, opens the matching edge dialog and refills the list when that dialog
 * succeeds. The take-over methods copy one row onto the selected rows, filtered by what the
 * profile usages permit at each edge. The row builders serve both the dialog lists and the
 * take-over source at the end.
 */
#include "module/systems/sash/FluegelrahmenSystem.h"
#include "platform/framework/Settings.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

using View = T_Pac_View_ALU_SerFluegelSysVariante;
using Ctrl = T_Pac_Ctrl_ALU_SerFluegelSysVariante;
using M = T_ALU_FlgModel;
using V = T_ALU_FluegelrahmenVariante;

namespace {
using ALU_Positionen::KantenText;
using ALU_Positionen::Text;

// Whether a profile's usages permit it at an edge (1 top, 2 bottom, 3 left, 4 right): as a sash
// profile or a sash insert, as an outer-frame profile or a frame insert.
enum Verwendung { Fluegelprofil, Fluegeleinleger, Rahmenprofil, Rahmeneinleger, Fluegel2profil };
bool Erlaubt(const T_VelmarBO_ProfZulVw* zul, int e, Verwendung v) {
    // No usage record, or an edge outside 1 to 4, counts as not permitted, so callers may pass the
    // result of a failed lookup directly.
    if (!zul || e < 1 || e > 4) return false;
    const T_Velmar_ProfZulVw& z = zul->GetRecord();
    int32_t f[4] = {0, 0, 0, 0};  // top, bottom, left, right
    switch (v) {
    case Fluegelprofil: f[0] = z.GetFluegel1o(); f[1] = z.GetFluegel1u(); f[2] = z.GetFluegel1l(); f[3] = z.GetFluegel1r(); break;
    case Fluegeleinleger: f[0] = z.GetFlgEinlo(); f[1] = z.GetFlgEinlu(); f[2] = z.GetFlgEinll(); f[3] = z.GetFlgEinlr(); break;
    case Rahmenprofil: f[0] = z.GetBlendrahmeno(); f[1] = z.GetBlendrahmenu(); f[2] = z.GetBlendrahmenl(); f[3] = z.GetBlendrahmenr(); break;
    case Fluegel2profil: f[0] = z.GetFluegel2o(); f[1] = z.GetFluegel2u(); f[2] = z.GetFluegel2l(); f[3] = z.GetFluegel2r(); break;
    case Rahmeneinleger: f[0] = z.GetBldEinlegero(); f[1] = z.GetBldEinlegeru(); f[2] = z.GetBldEinlegerl(); f[3] = z.GetBldEinlegerr(); break;
    }
    // The edge is one-based and the array zero-based: edge 3, left, reads f[2]. Only the value 1
    // permits; every other value refuses.
    return f[e - 1] == 1;
}

}  // namespace

// ---- rows shared with the take-over source

namespace ALU_FlgZeilen {
std::vector<T_ListView::Column> EinlegerSpalten() { return ALU_Positionen::Spalten(); }
std::vector<T_ListView::Column> RahmenSpalten(const wchar_t* letzte) { return ALU_Positionen::KantenSpalten(letzte); }
T_ListItemList Rahmen(M& m, const V& v) {
    T_ListItemList rows;
    // Counts along with the loop, so each row is handed the place of its position in
    // GetRahmenLagen(), starting at 0.
    int i = 0;
    for (const auto& l : v.GetRahmenLagen())
        rows.push_back(ALU_Positionen::Zeile(m, KantenText(l.GetLage()), l.GetProfil(), i++,
                                             {l.GetVerbindungLU_Innen(), l.GetVerbindungRO_Innen(), Text(l.GetEinleger().empty() ? L"TST_NEIN" : L"TST_JA")}));
    return rows;
}
// eigenes: the position's own frame profile (the take-over source), else the profile of its
// first insert row (the variant dialog).
T_ListItemList Einleger(M& m, const V& v, bool eigenes) {
    T_ListItemList rows;
    int i = 0;
    for (const auto& e : v.GetRahmenEinleger())
        rows.push_back(ALU_Positionen::Zeile(m, KantenText(e.GetLage()), eigenes ? e.GetProfil() : e.GibErstesEinlegerProfil(), i++));
    return rows;
}
}  // namespace ALU_FlgZeilen

// ---- the two kinds of variant dialog

const T_ALU_FlgVarianteArt& T_ALU_FlgVarianteArt::Fluegel() {
    static const T_ALU_FlgVarianteArt art{{L"ALU_FLGSYSTEM_RAHMENVARIANTE", L"DLG_FLGVARIANTE", 14, 17, 12, L"FLGVARRAHMEN", L"FLGVAREinleger",
                                           {{8, 1951}, {9, 1952}, {16, 1943}, {7, 1944}, {18, 1945}, {19, 1946}}, 1944, 1945, 1946, L"TST_EINLEGER"},
                                          false, false};
    return art;
}

const T_ALU_FlgVarianteArt& T_ALU_FlgVarianteArt::Verbund() {
    // The command numbers equal those of Fluegel(), so the same command handling serves both
    // kinds. What differs is the dialog resource, the two list layout names and the last flag.
    static const T_ALU_FlgVarianteArt art{{L"ALU_FLGSYSTEM_RAHMENVARIANTE", L"DLG_VBFLGVARIANTE", 14, 17, 12, L"VBFLGVARRAHMEN", L"VBFLGVAREinleger",
                                           {{8, 1951}, {9, 1952}, {16, 1943}, {7, 1944}, {18, 1945}, {19, 1946}}, 1944, 1945, 1946, L"TST_EINLEGER"},
                                          false, true};
    return art;
}

const T_ALU_FlgVarianteArt& T_ALU_FlgVarianteArt::Festverglasung() {
    // The edge list takes the commands the sash dialog gives its position list.
    static const T_ALU_FlgVarianteArt art{{L"ALU_FLGSYSTEM_FIB_RAHMENVARIANTE", L"DLG_FIBVARIANTE", 12, 0, 14, nullptr, L"FIBVARPFOSTEN",
                                           {{7, 1951}, {8, 1952}, {13, 1943}}, 1951, 1952, 1943, L"TST_EINLEGER"},
                                          true, false};
    return art;
}

// ---- the fixed-glazing edge dialog

bool T_Pac_Ctrl_ALU_SerFibSysVariante::EinlegerDialog(T_PacRunMode* laufart) {
    // Replaces just the dialog class for the fixed-glazing edge; the sash controller opens
    // T_Pac_ALU_FluegelSysLageEinleger at this point.
    T_Pac_ALU_FibSysLageEinleger dlg(laufart, m_pac);
    return dlg.Start();
}

// ---- view

void View::RegisterEvents() {
    // A kind without a frame list has id 0 here and gets no listeners for it. The second list is
    // wired in every case.
    if (Art().idRahmen) {
        Listen(Art().idRahmen, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { OnListviewDblClickedRahmen(e); });
        Listen(Art().idRahmen, EVT_NOTIFY, EVC_CONTEXTMENU, [this](T_Event& e) { OnEventContextMenuRahmen(e); });
    }
    Listen(Art().idZweite, EVT_NOTIFY, EVC_LIST, [this](T_Event& e) { OnListviewDblClickedEinleger(e); });
    Listen(Art().idZweite, EVT_NOTIFY, EVC_CONTEXTMENU, [this](T_Event& e) { OnEventContextMenuEinleger(e); });
}

void View::OnListviewDblClickedRahmen(T_Event& e) {
    // Other list notifications arrive under the same event and must stay unprocessed, so the check
    // comes before SetProcessed().
    if (e.key != EVC_LIST_DBLCLICK) return;
    e.SetProcessed();
    T_TSTCommandFactory::SendCommand(1951);
}

void View::OnListviewDblClickedEinleger(T_Event& e) {
    if (e.key != EVC_LIST_DBLCLICK) return;
    e.SetProcessed();
    // The edit command depends on the kind, because the fixed-glazing dialog gives its edge list
    // the commands that the sash dialog gives its position list.
    T_TSTCommandFactory::SendCommand(Art().zweiteBearbeiten);
}

T_ListItemList View::RahmenZeilen(Var& v) { return ALU_FlgZeilen::Rahmen(*m_modell, v); }
// A compound sash shows the edge's own frame profile in this list; the other kinds show the
// profile of the first insert row.
T_ListItemList View::ZweiteZeilen(Var& v) { return ALU_FlgZeilen::Einleger(*m_modell, v, Art().verbund); }

void View::Einleger_Leersetzen() {
    if (V* v = Variante()) Leere(Zweitliste(), v->GetRahmenEinleger());
    ListeFuellen_Einleger();
}

// Copies one frame position onto the selected ones. A target whose edge refuses the profile is
// skipped while the rest go on, so a take-over can be partial, and it ends without a message about
// skipped rows.
void View::Rahmen_Overtake() {
    V* v = Variante();
    const int q = Quelle(4);
    if (!v || q < 0) return;
    // Held by value, not by reference: the loop writes into the same container, and the source row
    // may be among the selected targets.
    const T_Velmar_FlgRahmenLage quelle = v->GetRahmenLagen()[static_cast<size_t>(q)];
    const T_VelmarBO_ProfZulVw* zul = m_modell->GibZulVerwendungenFuerProfil(quelle.GetProfil());
    const T_VelmarBO_ProfZulVw* zulAussen = Art().verbund ? m_modell->GibZulVerwendungenFuerProfil(quelle.GetProfilAussen()) : nullptr;
    for (size_t i : Gewaehlt(Rahmenliste(), v->GetRahmenLagen().size())) {
        T_Velmar_FlgRahmenLage& ziel = v->GetRahmenLagen()[i];
        // Read before the content is copied, so the filter on the inserts below still asks about
        // the target's own edge.
        const int e = ziel.GetLage();
        // A position that does not permit the profile stays as it is; a compound sash's outer
        // profile must be permitted there as the second sash.
        if (!Erlaubt(zul, e, Fluegelprofil)) continue;
        if (Art().verbund && !Erlaubt(zulAussen, e, Fluegel2profil)) continue;
        ziel.UebernimmInhalt(quelle);
        auto& einleger = ziel.GetEinleger();
        // Runs from the back because a removal shifts the later entries down: after removing index
        // 1 of three, the old index 2 sits at 1 and a forward loop would step over it. The cast to
        // int lets an empty list start at -1 and end at once, where an unsigned size minus one
        // would wrap round.
        for (int d = static_cast<int>(einleger.size()) - 1; d >= 0; --d) {
            const T_VelmarBO_ProfZulVw* dz = m_modell->GibZulVerwendungenFuerProfil(einleger[static_cast<size_t>(d)].GetProfil());
            // An insert without a usage record is kept, unlike the main profile above, which is
            // refused without one. Just a record that does not permit the edge removes the insert.
            if (dz && !Erlaubt(dz, e, Fluegeleinleger)) einleger.RemoveAt(d);
        }
    }
    ListeFuellen_Rahmen();
}

void View::Einleger_Overtake() {
    V* v = Variante();
    const int q = Quelle(4);
    if (!v || q < 0) return;
    const T_Velmar_RahmenEinleger quelle = v->GetRahmenEinleger()[static_cast<size_t>(q)];
    const T_VelmarBO_ProfZulVw* zul = m_modell->GibZulVerwendungenFuerProfil(quelle.GetProfil());
    for (size_t i : Gewaehlt(Zweitliste(), v->GetRahmenEinleger().size())) {
        T_Velmar_RahmenEinleger& ziel = v->GetRahmenEinleger()[i];
        const int e = ziel.GetLage();
        // The kind decides which usage the edge profile needs: that of a sash profile if
        // kanteAlsFluegelprofil is set, otherwise that of an outer-frame profile.
        if (!Erlaubt(zul, e, Art().kanteAlsFluegelprofil ? Fluegelprofil : Rahmenprofil)) continue;
        ziel.UebernimmInhalt(quelle);
        auto& zeilen = ziel.GetEinlegerListe();
        for (int d = static_cast<int>(zeilen.size()) - 1; d >= 0; --d) {
            const T_VelmarBO_ProfZulVw* dz = m_modell->GibZulVerwendungenFuerProfil(zeilen[static_cast<size_t>(d)].GetProfil());
            // This list removes by list position, hence GetListPos(d), while the insert list of a
            // frame position takes the index itself. The backward order matters here for the same
            // reason.
            if (dz && !Erlaubt(dz, e, Rahmeneinleger)) zeilen.RemoveAt(zeilen.GetListPos(d));
        }
    }
    ListeFuellen_Einleger();
}

// ---- controller

void Ctrl::Lage(bool rahmen) {
    int i = -1;
    // Without a valid state or a selected row the method leaves before the model is touched.
    if (IsInValid() || !(rahmen ? m_sicht->GibIndexForSelektItem_Rahmen(i) : m_sicht->GibIndexForSelektItem_Einleger(i))) return;
    Aktuell();
    static const wchar_t* const fluegel[] = {L"ALU_FLGRAHMEN_OBEN", L"ALU_FLGELRAHMEN_UNTEN", L"ALU_FLGRAHMEN_LINKS", L"ALU_FLGRAHMEN_RECHTS"};
    static const wchar_t* const einleger[] = {L"ALU_BLENDREINLEGER_OBEN", L"ALU_BLENDREINLEGER_UNTEN", L"ALU_BLENDREINLEGER_LINKS",
                                              L"ALU_BLENDREINLEGER_RECHTS"};
    // Each edge has its own run-mode key: index 1 gives ALU_FLGELRAHMEN_UNTEN for a frame position
    // and ALU_BLENDREINLEGER_UNTEN for an insert. The index counts from 0 here, while Erlaubt()
    // counts edges from 1. The range check keeps the subscript inside the four-element arrays.
    const wchar_t* key = i >= 0 && i < 4 ? (rahmen ? fluegel[i] : einleger[i]) : L"";
    T_PacRunMode* laufart = T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key);
    if (rahmen) {
        // The index has to be in the model before the dialog starts, because the dialog's
        // constructor receives only the run mode and the parent. The list is refilled only if the
        // dialog reports success.
        m_modell->SetIndexRahmenLage(i);
        if (RahmenDialog(laufart)) m_sicht->ListeFuellen_Rahmen();
    } else {
        m_modell->SetIndexEinleger(i);
        if (EinlegerDialog(laufart)) m_sicht->ListeFuellen_Einleger();
    }
}

bool Ctrl::RahmenDialog(T_PacRunMode* laufart) {
    T_Pac_ALU_FluegelSysLageRahmen dlg(laufart, m_pac);
    return dlg.Start();
}

bool Ctrl::EinlegerDialog(T_PacRunMode* laufart) {
    T_Pac_ALU_FluegelSysLageEinleger dlg(laufart, m_pac);
    return dlg.Start();
}

// Both lists use the same take-over dialog class; the flag tells it whether frame positions or
// edge inserts are meant.
bool Ctrl::Uebernehmen_Rahmen() { return Uebernahme<T_Pac_ALU_FlgsysRahmenOver>(true); }
bool Ctrl::Uebernehmen_Einleger() { return Uebernahme<T_Pac_ALU_FlgsysRahmenOver>(false); }

// ---- take-over source

T_ALU_QuellePositionArt ALU_FlgQuelleArt(M* m, bool rahmen) {
    // The lambdas run after this function has returned, so they capture the flag and the model
    // pointer by value. The model itself must outlive the returned record. The variant is looked
    // up at each call, so the rows follow whichever variant is current then.
    return {rahmen ? L"DLG_FLGRAHMEN_OVER" : L"DLG_FLGPFOSTEN_OVER", rahmen ? L"FLGRAHMEN_OVER" : L"FLGPFOSTEN_OVER",
            [rahmen] { return rahmen ? ALU_FlgZeilen::RahmenSpalten(L"TST_AUFDOPPLUNGEN") : ALU_FlgZeilen::EinlegerSpalten(); },
            [m, rahmen] {
                auto* v = m ? m->GetAktuelleFlgVariante() : nullptr;
                if (!v) return T_ListItemList();
                return rahmen ? ALU_FlgZeilen::Rahmen(*m, *v) : ALU_FlgZeilen::Einleger(*m, *v, true);
            },
            [m](int i) {
                // The picked row goes into the same model index for frame positions and for edge
                // inserts, so this index alone does not tell which list it refers to.
                if (m) m->SetIndexOvertakeRahmen(i);
            }};
}
