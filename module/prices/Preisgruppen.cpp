#include "module/prices/Preisgruppen.h"
#include "platform/settings/PageBindings.h"

namespace {

using M = T_Pac_Model_ALU_Preisgruppen_bearbeiten;
using R = T_Velmar_Preisgruppe;
enum { ID_KURZBEZ = 3, ID_BEZ = 4, ID_NEU = 2 };

const wchar_t* Titel(T_Pac_Model_ALU_Pexum& m) {
    switch (m.GibKennungPreisgruppe()) {
    case 0: return L"TST_INHALTPREISGRUPPEFARBNEUTRAL";
    case 1: return L"TST_InhaltPreisgruppe2farbig";
    case 2: return L"TST_InhaltPreisgruppe1farbig";
    case 3: return L"TST_InhaltPreisgruppeDichtungen";
    case 5: return L"TST_InhaltPreisgruppeSonderteile";
    default: return L"TST_UNBEKANNTEAUSFUEHRUNG";
    }
}

T_ListItemList GibListePreisgruppe(T_Uc_ALU_Pexum& uc, const T_LStringW& kurzbez) {
    T_ListItemList rows;
    IWorkSpace* ws = uc.GetModel()->GetWorkSpace();
    if (!ws) return rows;
    for (const auto& bo : ALU_Preise::Preisgruppen(*ws, uc.GibIDAktiverHersteller(), uc.GetModel()->GibKennungPreisgruppe(), kurzbez))
        rows.push_back(ALU_ListenZeile(bo->GetKid(), {bo->GetRecord().GetKurzbezeichnung(), bo->GetRecord().GetBezeichnung()},
                                       static_cast<int>(rows.size())));
    return rows;
}

// The editor and the copy are the record dialog's view and controller on the group's model.
using T_Pac_View_ALU_Preisgruppen_bearbeiten = T_ALU_RecordView<M>;
using T_Pac_Ctrl_ALU_Preisgruppen_bearbeiten = T_ALU_RecordCtrl<M>;
using T_Pac_View_ALU_PreisGrSaveAs = T_ALU_RecordView<M>;
using T_Pac_Ctrl_ALU_PreisGrSaveAs = T_ALU_RecordCtrl<M>;

// The list page's commands.
using D = T_Pac_ALU_Preisgruppen_bearbeiten;
using K = T_Pac_ALU_PreisGrSaveAs;
bool NeuePreisgruppeAnlegen(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, T_LStringW& neu) {
    return ALU_ListenDialog<D>(L"TST_PREISGRUPPEN_ANLEGEN", pac, neu, &D::GibNeuePreisgruppe, uc.GetModel()->GibKennungPreisgruppe(),
                               uc.GibIDAktiverHersteller(), T_LStringW());
}
bool PreisgruppeBearbeiten(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
    return ALU_ListenDialog<D>(L"TST_Preisgruppen_bearbeiten", pac, neu, nullptr, uc.GetModel()->GibKennungPreisgruppe(),
                               uc.GibIDAktiverHersteller(), row.GetColumnText(0));
}
bool PreisgruppeSpeichernUnter(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
    return ALU_ListenDialog<K>(L"TST_PREISGRUPPE_SAVEAS", pac, neu, &K::GibKurzbezeichnung, uc.GibIDAktiverHersteller(),
                               uc.GetModel()->GibKennungPreisgruppe(), row.GetColumnText(0));
}
// Deletes a group; false when the model refused it (the reason is in err).
bool LoeschePreisGruppe(T_Uc_ALU_Pexum& uc, const T_ID& id, T_Error& err) {
    return ALU_Preise::LoeschePreisgruppe(uc.GetModel()->GetWorkSpace(), id, err);
}

}  // namespace

T_Pac_ALU_Preisgruppen_bearbeiten::T_Pac_ALU_Preisgruppen_bearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, int farbkz,
                                                                     const T_ID& hersteller, const T_LStringW& kurzbez)
    : T_ALU_RecordDialog(runMode, parent) {
    M* m = Modell();
    if (!m) return;
    m->SetEmpty();
    m->SetKennung(farbkz);
    m->SetHersteller(hersteller);
    m->SetPreisgruppenBez(kurzbez);
    if (!kurzbez.empty()) {
        m->SetOrgKurzbez(kurzbez);
        m->SetNeu(false);
        m->GetPreisgruppe(hersteller, farbkz, kurzbez);
    }
    Installiere(m, {{L"ALU_PREISGRUPPEN_BEARBEITEN", L"DLG_PREISGRUPPEN", ID_KURZBEZ, ID_KURZBEZ},
                    {ALU_Bind::Text<M>(ID_KURZBEZ, ALU_GetSet<R>(&M::GetKurzBez, &M::SetKurzBez, R::F_Kurzbezeichnung)),
                     ALU_Bind::Text<M>(ID_BEZ, ALU_GetSet<R>(&M::GetBezeichnung, &M::SetBezeichnung, R::F_Bezeichnung))},
                    nullptr, &M::Speichern});
}

// The model's group is the copy to be: of the source's manufacturer and colour code, its short
// name the one typed.
T_Pac_ALU_PreisGrSaveAs::T_Pac_ALU_PreisGrSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& hersteller, int farbkz,
                                                 const T_LStringW& quelle)
    : T_ALU_RecordDialog(runMode, parent) {
    M* m = Modell();
    if (!m) return;
    m->SetEmpty();
    m->SetHersteller(hersteller);
    m->SetKennung(farbkz);
    Installiere(m, {{L"ALU_PREISGRUPPE_SAVEAS", L"DLG_PreisGrSaveAs", ID_NEU, ID_NEU},
                    {ALU_Bind::Text<M>(ID_NEU, ALU_Field(&M::Gruppe, T_Velmar_Preisgruppe::F_Kurzbezeichnung))},
                    &M::Pruefen,
                    [=](M& g) { return g.PreisgruppeSaveAs(hersteller, farbkz, quelle, g.Gruppe().GetKurzbezeichnung()); }});
}

T_LStringW T_Pac_ALU_PreisGrSaveAs::GibKurzbezeichnung() const { return m_modell ? m_modell->Gruppe().GetKurzbezeichnung() : T_LStringW(); }

void T_Pac_ALU_PreisGrSaveAs::SetzeKurzbezeichnungLeer() {
    if (m_modell) m_modell->Gruppe().SetKurzbezeichnung(T_LStringW());
}

const T_ALU_ListeRechtsArt& ALU_ListePreisgruppeArt() {
    static const T_ALU_ListeRechtsArt art{
        L"T_Pac_ALU_ListePreisgruppe", L"PREISGRUPPE", L"40", L"41", L"TST_PREISGRUPPEN", L"TST_Preisgruppe_loeschen",
        {{L"TST_Kurzbezeichnung", 150}, {L"TST_Bezeichnung", 150}},
        &Titel,
        [](T_Uc_ALU_Pexum& uc) { return GibListePreisgruppe(uc, {}); },
        ALU_EineZeile(&GibListePreisgruppe),
        &NeuePreisgruppeAnlegen,
        &PreisgruppeBearbeiten,
        &PreisgruppeSpeichernUnter,
        &LoeschePreisGruppe,
    };
    return art;
}

T_Pac_Basis* ALU_CreateListePreisgruppe(T_PacRunMode* runMode, T_Pac_Basis* parent) {
    return new T_Pac_ALU_ListePreisgruppe(runMode, parent);
}
