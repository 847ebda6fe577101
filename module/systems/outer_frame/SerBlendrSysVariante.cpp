/*
 * Runs the dialog for one frame variant with its two lists, the edges and the mullions and
 * transoms, and supplies the same rows to the take-over source. To edit a position, the controller
 * puts the selected row's index on the model, opens the dialog for it and refills the list when
 * that dialog succeeds. Taking over copies one position's content to the selected rows, but just
 * to those whose position the profile's permitted usages allow.
 */
#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "platform/framework/Settings.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

using View = T_Pac_View_ALU_SerBlendrSysVariante;
using Ctrl = T_Pac_Ctrl_ALU_SerBlendrSysVariante;
using M = T_Pac_Model_ALU_SerBlendrahmenSystem;
using ALU_BlendrahmenWahl::Text;

namespace {
// Code 1 is a mullion and 2 a transom; other codes have no text and give null.
const wchar_t* PfostenText(int code) { return code == 1 ? L"TST_PFOSTEN" : code == 2 ? L"TST_RIEGEL" : nullptr; }

// Whether a profile's usages permit it at an edge (outer-frame profile or doubling), by the
// edge's code.
bool Erlaubt(const T_VelmarBO_ProfZulVw* zul, int code, bool aufdopplung) {
    // A profile without usage data counts as not permitted. Otherwise the edge code picks the flag
    // and the value 1 permits: code 3 reads GetAufdoppl() for a doubling and GetBlendrahmenl() for
    // the frame profile. Codes outside 1 to 4 are refused.
    if (!zul) return false;
    const T_Velmar_ProfZulVw& z = zul->GetRecord();
    switch (code) {
    case 1: return (aufdopplung ? z.GetAufdoppo() : z.GetBlendrahmeno()) == 1;
    case 2: return (aufdopplung ? z.GetAufdoppu() : z.GetBlendrahmenu()) == 1;
    case 3: return (aufdopplung ? z.GetAufdoppl() : z.GetBlendrahmenl()) == 1;
    case 4: return (aufdopplung ? z.GetAufdoppr() : z.GetBlendrahmenr()) == 1;
    default: return false;
    }
}
}  // namespace

namespace ALU_BlendrahmenWahl {
T_LStringW Text(const wchar_t* key) { return ALU_Positionen::Text(key); }
}  // namespace ALU_BlendrahmenWahl

// ---- rows shared with the take-over source

namespace ALU_RahmenZeilen {
std::vector<T_ListView::Column> PfostenSpalten() { return ALU_Positionen::Spalten(); }
std::vector<T_ListView::Column> KantenSpalten() { return ALU_Positionen::KantenSpalten(L"TST_AUFDOPPLUNGEN"); }
T_ListItemList Kanten(M& m, const T_Velmar_RahmenVariante& v) {
    T_ListItemList rows;
    // Numbers the rows from 0 in list order, so a row's number is the place of its edge in
    // GetRahmenLagen(). The last column tells whether the edge has doublings, not how many.
    int i = 0;
    for (const auto& l : v.GetRahmenLagen())
        rows.push_back(ALU_Positionen::Zeile(m, ALU_Positionen::KantenText(l.GetLage()), l.GetProfil(), i++,
                                             {l.GetVerbindungLU(), l.GetVerbindungRO(), Text(l.GetAufdopplungen().empty() ? L"TST_NEIN" : L"TST_JA")}));
    return rows;
}
T_ListItemList Pfosten(M& m, const T_Velmar_RahmenVariante& v) {
    T_ListItemList rows;
    int i = 0;
    for (const auto& p : v.GetPfostenRiegel()) rows.push_back(ALU_Positionen::Zeile(m, PfostenText(p.GetLage()), p.GetProfil(), i++));
    return rows;
}
}  // namespace ALU_RahmenZeilen

// ---- view

const T_ALU_VarianteDialogArt& View::Art() {
    // The names DLG_BLDVARIANTE, BLDVARRAHMEN and BLDVARPFOSTEN are written out again in
    // LoadUserData; change them in both places.
    static const T_ALU_VarianteDialogArt art{L"ALU_BLDSYSTEM_RAHMENVARIANTE", L"DLG_BLDVARIANTE", ID_KURZBEZ, ID_RAHMEN, ID_PFOSTEN, L"BLDVARRAHMEN",
                                             L"BLDVARPFOSTEN", {{8, 1951}, {9, 1952}, {16, 1943}, {7, 1944}, {18, 1945}, {19, 1946}}, 1944, 1945, 1946,
                                             L"TST_AUFDOPPLUNGEN"};
    return art;
}

void View::LoadUserData() {
    LoadDialogPlacement(L"DLG_BLDVARIANTE");
    if (auto* l = Get<T_ListView>(ID_RAHMEN); l && LoadListLayout(L"BLDVARRAHMEN", *l))
        if (auto* p = Get<T_ListView>(ID_PFOSTEN)) LoadListLayout(L"BLDVARPFOSTEN", *p);
}

T_ListItemList View::RahmenZeilen(Var& v) { return ALU_RahmenZeilen::Kanten(*m_modell, v); }
T_ListItemList View::ZweiteZeilen(Var& v) { return ALU_RahmenZeilen::Pfosten(*m_modell, v); }

void View::Pfosten_Leersetzen() {
    if (T_Velmar_RahmenVariante* v = Variante()) Leere(Zweitliste(), v->GetPfostenRiegel());
    ListeFuellen_Pfosten();
}

void View::Rahmen_Overtake() {
    T_Velmar_RahmenVariante* v = Variante();
    const int q = Quelle(4);
    if (!v || q < 0) return;
    // Taken as a copy, because the source edge may itself be selected and the loop below writes
    // into the selected edges.
    const T_Velmar_RahmenLage quelle = v->GetRahmenLagen()[static_cast<size_t>(q)];
    const T_VelmarBO_ProfZulVw* zul = m_modell->GibZulVerwendungenFuerProfil(quelle.GetProfil());
    for (size_t i : Gewaehlt(Rahmenliste(), v->GetRahmenLagen().size())) {
        T_Velmar_RahmenLage& ziel = v->GetRahmenLagen()[i];
        // An edge that does not permit the profile stays as it is.
        if (!Erlaubt(zul, ziel.GetLage(), false)) continue;
        ziel.UebernimmInhalt(quelle);
        // The doublings are checked after the copy and against the target edge, since one that is
        // permitted at the source edge may not be permitted here.
        auto& dopp = ziel.GetAufdopplungen();
        // Goes from last to first so that a removal does not move entries still to be checked: of
        // three doublings, removing index 1 leaves index 0 where it was.
        for (int d = static_cast<int>(dopp.size()) - 1; d >= 0; --d) {
            const T_VelmarBO_ProfZulVw* dz = m_modell->GibZulVerwendungenFuerProfil(dopp[static_cast<size_t>(d)].GetProfil());
            // A doubling without usage data is kept, whereas a frame profile without it is not
            // copied to any edge.
            if (dz && !Erlaubt(dz, ziel.GetLage(), true)) dopp.RemoveAt(dopp.GetListPos(d));
        }
    }
    ListeFuellen_Rahmen();
}

void View::PfostenRiegel_Overtake() {
    T_Velmar_RahmenVariante* v = Variante();
    const int q = Quelle(2);
    if (!v || q < 0) return;
    // A copy for the same reason as with the edges: the source row can be among the targets.
    const T_Velmar_PfostenRiegel quelle = v->GetPfostenRiegel()[static_cast<size_t>(q)];
    const T_VelmarBO_ProfZulVw* zul = m_modell->GibZulVerwendungenFuerProfil(quelle.GetProfil());
    for (size_t i : Gewaehlt(Zweitliste(), v->GetPfostenRiegel().size())) {
        T_Velmar_PfostenRiegel& ziel = v->GetPfostenRiegel()[i];
        // A transom (code 2) takes a profile whose GetRiegel() is 1, whatever GetPfosten() says,
        // and a mullion the other way round. Missing usage data or another code means no.
        const bool erlaubt = zul && (ziel.GetLage() == 1 ? zul->GetRecord().GetPfosten() == 1 : ziel.GetLage() == 2 && zul->GetRecord().GetRiegel() == 1);
        // A position that does not permit the profile keeps its own, as an edge does; it takes
        // nothing then.
        if (!erlaubt) continue;
        ziel.UebernimmInhalt(quelle);
    }
    ListeFuellen_Pfosten();
}

// ---- controller

void Ctrl::RahmenLage_Bearbeiten() {
    int i = -1;
    if (IsInValid() || !m_sicht->GibIndexForSelektItem_Rahmen(i)) return;
    Aktuell();
    // The edge dialog is not handed an index, so the model has to hold it before the dialog is
    // built.
    m_modell->SetIndexRahmenLage(i);
    static const wchar_t* const keys[] = {L"GRD_BLENDRAHMEN_OBEN", L"GRD_BLENDRAHMEN_UNTEN", L"GRD_BLENDRAHMEN_LINKS", L"GRD_BLENDRAHMEN_RECHTS"};
    // Row 2, for example, opens under GRD_BLENDRAHMEN_LINKS. The range check keeps other indexes
    // from reading past the four keys.
    T_Pac_ALU_BlendrSysLageRahmen dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(i >= 0 && i < 4 ? keys[i] : L""), m_pac);
    if (dlg.Start()) m_sicht->ListeFuellen_Rahmen();
}

void Ctrl::PfostenRiegelLage_Bearbeiten() {
    int i = -1;
    if (IsInValid() || !m_sicht->GibIndexForSelektItem_PfoRiegel(i)) return;
    Aktuell();
    // The same model index serves edges and mullions or transoms, so it is set afresh before each
    // dialog.
    m_modell->SetIndexRahmenLage(i);
    T_Pac_ALU_BlendrSysLagePfoRieg dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(i == 0 ? L"TST_PFOSTEN" : i == 1 ? L"TST_RIEGEL" : L""),
                                       m_pac);
    if (dlg.Start()) m_sicht->ListeFuellen_Pfosten();
}

bool Ctrl::Uebernehmen_Rahmen() { return Uebernahme<T_Pac_ALU_BldsysRahmenOver>(true); }
bool Ctrl::Uebernehmen_Pfosten() { return Uebernahme<T_Pac_ALU_BldsysRahmenOver>(false); }

// ---- take-over source

T_ALU_QuellePositionArt ALU_BldQuelleArt(M* m, bool rahmen) {
    // The flag picks names, columns and rows together, so the columns fit the rows they head.
    return {rahmen ? L"DLG_BLDRAHMEN_OVER" : L"DLG_BLDPFOSTEN_OVER", rahmen ? L"BLDRAHMEN_OVER" : L"BLDPFOSTEN_OVER",
            rahmen ? &ALU_RahmenZeilen::KantenSpalten : &ALU_RahmenZeilen::PfostenSpalten,
            [m, rahmen] {
                // Looked up on each fill, so the list follows the variant that is current then;
                // without a model or variant it is empty.
                auto* v = m ? m->GetAktuelleRahmenVariante() : nullptr;
                if (!v) return T_ListItemList();
                return rahmen ? ALU_RahmenZeilen::Kanten(*m, *v) : ALU_RahmenZeilen::Pfosten(*m, *v);
            },
            [m](int i) {
                if (m) m->SetIndexOvertakeRahmen(i);
            }};
}
