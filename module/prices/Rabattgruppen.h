#pragma once
#include <optional>
#include "platform/kit/DialogAgent.h"
#include "platform/kit/ListPage.h"
#include "platform/business/prices/Rabattgruppe.h"
#include "platform/kit/RecordDialog.h"
#include <memory>

// The discount-group list's row: the groups of the active profile group.
const T_ALU_ListeRechtsArt& ALU_ListeRabattgruppeArt();
T_Pac_Basis* ALU_CreateListeRabattgruppe(T_PacRunMode* runMode, T_Pac_Basis* parent);

using T_Pac_ALU_ListeRabattgruppe = T_ALU_ListPageOf<&ALU_ListeRabattgruppeArt>;
using T_Pac_View_ALU_ListeRabattgruppe = T_ALU_ListeRechtsView;
using T_Pac_Ctrl_ALU_ListeRabattgruppe = T_ALU_ListeRechtsCtrl;

// Creates (a profile group, no discount group) or edits (a discount group) one discount group.
class T_Pac_ALU_RabattgruppeBearbeiten : public T_ALU_RecordDialog<T_Uc_ALU_Rabattgruppe> {
    PX_CLASS(T_Pac_ALU_RabattgruppeBearbeiten)
public:
    T_Pac_ALU_RabattgruppeBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& profilgruppe, const T_ID& rabattgruppe);
    T_LStringW GebeKurzbezeichnung() const { return m_modell ? m_modell->GetKurzbezeichnung() : T_LStringW(); }
};

// Copies a discount group under a new short name.
class T_Pac_ALU_RabattGrSaveAs : public T_ALU_RecordDialog<T_Uc_ALU_Rabattgruppe> {
    PX_CLASS(T_Pac_ALU_RabattGrSaveAs)
public:
    T_Pac_ALU_RabattGrSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent, T_ID quelle);
    // The new short name as typed.
    T_LStringW GibKurzbezeichnung() const;
    // Empties it (the field shows it at the next refresh).
    void SetzeKurzbezeichnungLeer();
};

// The modal chooser of the active profile group's discount groups (short name, designation,
// rate); the first row stands for no discount group.
class T_Pac_ALU_ChooserRabattgruppe : public T_ALU_DialogAgent {
    PX_CLASS(T_Pac_ALU_ChooserRabattgruppe)
public:
    T_Pac_ALU_ChooserRabattgruppe(T_PacRunMode* runMode, T_Pac_Basis* parent);
    // After a confirmed Start: the chosen row's short name (empty for the no-entry row) and
    // designation; both empty when no single row was selected.
    void GibRabattGruppenBezeichnungen(T_LStringW& kurzbez, T_LStringW& bezeichnung) const;
    void SetzeAuswahl(const T_LStringW& kurzbez, const T_LStringW& bezeichnung) {
        m_kurzbez = kurzbez;
        m_bezeichnung = bezeichnung;
    }
    // Before Start: the short name the caller shows (empty or the no-entry text: none), on which
    // the list opens; confirmed without another choice it is given back.
    void SetGehalten(const T_LStringW& kurzbez);
    const std::optional<T_LStringW>& Gehalten() const { return m_gehalten; }

private:
    T_LStringW m_kurzbez, m_bezeichnung;
    std::optional<T_LStringW> m_gehalten;
};

// Runs the chooser with its key from parent; true with the choice when the user confirmed.
// kurzbez holds on entry the short name shown, on which the chooser opens.
bool ALU_RabattgruppeWaehlen(T_Pac_Basis* parent, T_LStringW& kurzbez, T_LStringW& bezeichnung);
