#pragma once
#include "platform/kit/DialogAgent.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/runtime/Containers.h"
#include "platform/settings/UserSettings.h"

// The checkable list of the price groups of one colour code; gives back the checked groups and a
// summary ("TST_ALLE" when every row is checked or there is none, the one short name, else
// "TST_SELEKTIERT").
class T_Pac_ALU_ProfilRabattgruppeErsetzen_SelectPreisGruppen : public T_ALU_DialogAgent {
    PX_CLASS(T_Pac_ALU_ProfilRabattgruppeErsetzen_SelectPreisGruppen)
public:
    T_Pac_ALU_ProfilRabattgruppeErsetzen_SelectPreisGruppen(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Uc_ALU_ProfileAllg* uc,
                                                            T_Pac_Model_ALU_ProfAllg* model, const int& farbkz,
                                                            const T_String_Array& namen);
    T_LStringW GetSelectPreisgruppen(T_String_Array& namen, T_Kid_Array& ids) const;
    // Every group of the colour code was chosen (not only a group whose name reads so).
    bool AlleGewaehlt() const { return m_alle; }
    void SetzeErgebnis(T_String_Array namen, T_Kid_Array ids, T_LStringW text, bool alle) {
        m_namen = std::move(namen);
        m_ids = std::move(ids);
        m_text = std::move(text);
        m_alle = alle;
    }

private:
    T_String_Array m_namen;
    T_Kid_Array m_ids;
    T_LStringW m_text;
    bool m_alle = false;
};

// The bulk price dialogs on the profiles chosen in a profile list (identifiers kept by the
// caller while the dialog runs): take-over between price groups, conversion, replacement of the
// discount group; and the conversion of a profile kind of the active profile group. Each runs its
// work as one background job.
PX_DIALOG_AGENT(T_Pac_ALU_PreisdatenUebernehmen, int profilArt, T_SList<T_ID>& profile);

PX_DIALOG_AGENT(T_Pac_ALU_PreiseUmrechnenSelectProfile, int profilArt, T_SList<T_ID>& profile);

PX_DIALOG_AGENT(T_Pac_ALU_ProfilRabattgruppeErsetzen, int profilArt, T_SList<T_ID>& profile);

PX_DIALOG_AGENT(T_Pac_ALU_ProfilPreiseUmrechnen, int profilArt);

// Starters of the profile lists' bulk commands (1939, 1940, 1235) and the tree's 1231.
namespace ALU_PreiseAufProfilen {
void Uebernehmen(T_PacRunMode* runMode, T_Pac_Basis* parent, int profilArt, T_SList<T_ID>& profile);
void Umrechnen(T_PacRunMode* runMode, T_Pac_Basis* parent, int profilArt, T_SList<T_ID>& profile);
void RabattErsetzen(T_PacRunMode* runMode, T_Pac_Basis* parent, int profilArt, T_SList<T_ID>& profile);
void ProfilArtUmrechnen(T_Pac_Basis* parent, int profilArt);
}  // namespace ALU_PreiseAufProfilen
