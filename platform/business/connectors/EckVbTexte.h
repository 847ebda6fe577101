#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/choosers/Standardtexte.h"
#include "platform/business/connectors/EckVbKatalog.h"
#include <memory>
#include <optional>

class T_Pac_Basis;

// The corner-connection texts of main profiles of a profile group (the standard-texts tab and
// its edit dialog). The page's model lists the group's kinds; a dialog's own model holds one
// kind (profile group and running number) while it is edited and writes it only on
// UpdateEckverbindungen. Writes need the exclusive edit access.
class T_Pac_Model_ALU_EckVbHauptprofil : public T_Pac_Model_ALU_TextTabelle {
    PX_CLASS(T_Pac_Model_ALU_EckVbHauptprofil)
public:
    using T_Pac_Model_ALU_TextTabelle::T_Pac_Model_ALU_TextTabelle;
    T_Pac_Model_ALU_EckVbHauptprofil(T_Pac_Basis*, T_Uc_Basis* uc);
    static constexpr int kRedGlasEinstaende = 4;
    void SetLfdNr(int nummer) { m_lfdNr = nummer; }
    int GetLfdNr() const { return m_lfdNr; }
    // The page's rows: reference designation, reference code, designation and reduced glass
    // inset; the running number is each row's integer data, the inset its picture.
    void GibListeEckverbindungen(T_ListItemList& rows);
    // The entries of the reduced glass inset, by index.
    void GetComboTexte(T_ListItemList& rows) const;
    // Loads the kind of the profile group and running number set (its stored row, or its
    // defaults when it has none); false for a number outside 0-24 or without a group.
    bool GetEckverbindungen();
    T_LStringW GetBezugBezeichnung() const;
    T_LStringW GetBezugkennung() const { return m_item.GetBezugkennung(); }
    T_LStringW GetBezeichnung() const { return m_item.GetBezeichnung(); }
    int GetRedGlasEinstand() const { return m_item.GetRedGlasEinstand(); }
    // Takes the designation and the reduced glass inset of the record into the loaded kind.
    void UpdateModelEckverbindungen(const T_Velmar_TexteEckVbHauptprofil& rec);
    // Writes the loaded kind (a kind not stored yet becomes a row); err says why it refused.
    bool UpdateEckverbindungen(T_Error& err);
    bool ReloadData() override { return GetEckverbindungen(); }
    void RefreshData() override { GetEckverbindungen(); }

private:
    int m_lfdNr = 0;
    bool m_geladen = false;
    T_Velmar_TexteEckVbHauptprofil m_item;
    // The row as shown first: one not stored yet and confirmed as shown is not written.
    T_Velmar_TexteEckVbHauptprofil m_gelesen;
};

// The corner-connection texts of glazing beads and of seals of a profile group. The rows are
// made by EckVbGlasleistenDichtungenAllAnlegen; the page and its dialog edit the designation.
class T_Pac_Model_ALU_EckVbGlasleistenDichtungen : public T_Pac_Model_ALU_TextTabelle {
    PX_CLASS(T_Pac_Model_ALU_EckVbGlasleistenDichtungen)
public:
    using T_Pac_Model_ALU_TextTabelle::T_Pac_Model_ALU_TextTabelle;
    T_Pac_Model_ALU_EckVbGlasleistenDichtungen(T_Pac_Basis*, T_Uc_Basis* uc);
    // The active group's rows of one kind (reference text, short code, designation; the
    // reference as integer data, -1 for a row that names none), null without an active group.
    // The caller owns the list.
    std::unique_ptr<T_ListItemList> GibListeEckverbindungenGlasleisten();
    std::unique_ptr<T_ListItemList> GibListeEckverbindungenDichtungen();
    // Loads the active group's row of the reference; false when there is none.
    bool LoadObject(AT_EckVbGDBezugGlasleisten bezug) { return Lade(ALU_EckVb::kGlasleiste, bezug); }
    bool LoadObject(AT_EckVbGDBezugDichtungen bezug) { return Lade(ALU_EckVb::kDichtung, bezug); }
    // The row loaded, null when none is.
    T_Velmar_TextEckVbGlasleistenDichtungen* GetLoadedItem() { return m_item ? &*m_item : nullptr; }
    bool UpdateEckVbGlasleistenDichtungen(T_Error& err);
    // Makes the rows of every reference of glazing beads and seals the group lacks (their
    // default short codes and designations) in one transaction; the rows it has stay.
    bool EckVbGlasleistenDichtungenAllAnlegen(const T_ID& profilgruppe, T_Error& err);
    bool ReloadData() override;
    void RefreshData() override { ReloadData(); }

private:
    bool Lade(int art, int bezug);
    std::unique_ptr<T_ListItemList> Zeilen(int art);
    int m_art = 0, m_bezug = -1;
    std::optional<T_Velmar_TextEckVbGlasleistenDichtungen> m_item;
};

PX_MODEL_USECASE(T_Uc_ALU_EckVbHauptprofil, T_Pac_Model_ALU_EckVbHauptprofil);

class T_Uc_ALU_EckVbGlasleistenDichtungen : public T_ALU_ModelUseCase<T_Pac_Model_ALU_EckVbGlasleistenDichtungen> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_EckVbGlasleistenDichtungen)
    // The tree's command on a profile group: its glazing-bead and seal texts, all references.
    bool EckVbGlasleistenDichtungenAllAnlegen(const T_ID& profilgruppe);
};
