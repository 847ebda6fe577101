#pragma once
#include "platform/kit/ListPage.h"
#include "platform/widgets/Resource.h"

// The lists of the active profile group's processing macros and systems are twins: a row shows
// short name, name, processing identifier and active text; new and edit open the record's
// editor, save as names the copy in the save-as dialog of the editor's model.
namespace ALU_BearbeitungsListe {

// The rows of the records the query lesen gives for the short name (empty: every record).
template <class M, class Liste>
T_ListItemList Zeilen(T_Uc_ALU_Pexum& uc, M* m, Liste (*lesen)(IWorkSpace&, const T_ID&, const T_LStringW&), const T_LStringW& kurzbez) {
    T_ListItemList rows;
    IWorkSpace* ws = uc.GetModel()->GetWorkSpace();
    const T_ID gruppe = uc.GibIDAktiveProfilgruppe();
    if (!ws || !gruppe.IsValid() || !m) return rows;
    const T_LStringW ja = TGetResource().GetText(L"TST_JA"), nein = TGetResource().GetText(L"TST_NEIN");
    for (const auto& bo : lesen(*ws, gruppe, kurzbez)) {
        const auto& r = bo->GetRecord();
        rows.push_back(ALU_ListenZeile(bo->GetKid(),
                                       {r.GetKurzBez(), r.GetBezeichnung(), m->GetSystemBearbKennungKey_ByKid(r.GetBearbKennung()),
                                        r.GetAktiv() == 1 ? ja : nein},
                                       static_cast<int>(rows.size())));
    }
    return rows;
}

// Save as of the row's record: the model learns group and source, the dialog K the new name.
template <class K, class M> bool Kopieren(M* m, T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu) {
    if (!m) return false;
    m->m_IDProfilgruppe = uc.GibIDAktiveProfilgruppe();
    m->m_IDQuelle = row.data.GetKIDData();
    return ALU_ListenDialog<K>(L"TST_Speichernunter", pac, neu, &K::GibKurzbezeichnung);
}

// The page: its class, layout key, show and new codes, the text key of report and delete
// question, the label's key, rows and dialogs.
inline T_ALU_ListPageArt Art(const wchar_t* klasse, const wchar_t* layout, const wchar_t* zeigen, const wchar_t* anlegen,
                             const wchar_t* schluessel, const wchar_t* inhalt,
                             T_ListItemList (*zeilen)(T_Uc_ALU_Pexum&, const T_LStringW&), T_ALU_ListPageArt::Neu neu,
                             T_ALU_ListPageArt::AufZeile bearbeiten, T_ALU_ListPageArt::AufZeile kopieren,
                             T_ALU_ListPageArt::Loeschen loeschen) {
    return {klasse, layout, zeigen, anlegen, schluessel, schluessel,
            {{L"ALU_KURZBEZEICHNUNG", 150}, {L"ALU_BEZEICHNUNG", 250}, {L"ALU_BEARBEITUNGSKENNUNG", 150}, {L"ALU_AKTIV", 100}},
            [inhalt](T_Pac_Model_ALU_Pexum&) { return inhalt; },
            [zeilen](T_Uc_ALU_Pexum& uc) { return zeilen(uc, {}); },
            ALU_EineZeile(zeilen), std::move(neu), std::move(bearbeiten), std::move(kopieren), std::move(loeschen)};
}

}  // namespace ALU_BearbeitungsListe
