#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/Widgets.h"
#include <array>
#include <map>

// The standard-texts page's model: the tree sends "STANDARDTEXT" through it.
class T_Pac_Model_ALU_Standardtexte : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_Standardtexte)
public:
    using T_Model_Basis::T_Model_Basis;
};

PX_MODEL_USECASE(T_Uc_ALU_Standardtexte, T_Pac_Model_ALU_Standardtexte);

// One text of a profile group's text table: its key (a seal position, a reference code or a
// glazing identifier) and its text. A row without id is new.
struct T_ALU_TextZeile {
    T_ID id;
    T_LStringW schluessel;
    T_LStringW text;
    friend bool operator==(const T_ALU_TextZeile&, const T_ALU_TextZeile&) = default;
};
using T_ALU_TextZeilen = std::vector<T_ALU_TextZeile>;

// What the text models share: the profile group the texts belong to, and the save of a page's
// rows in one transaction. A row whose key and text are both emptied is deleted; a new row
// with a key is inserted; the rows not given stay as they are. Keys are unique per table
// (blanks around them do not count). Writes need the exclusive edit access.
class T_Pac_Model_ALU_TextTabelle : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_TextTabelle)
public:
    using T_Model_Basis::T_Model_Basis;
    // The main model's active profile group; null when none is active.
    T_ID GetAktiveProfilgruppe();
    void SetProfilGrID(const T_ID& id) { m_profilgruppe = id; }
    const T_ID& GetProfilGrID() const { return m_profilgruppe; }
protected:
    bool MayWrite(const T_ID& group, T_Error& err);
    T_ID m_profilgruppe;
};

// A seal-position text as the seal pages and tabs see it: the text is its designation.
class T_Velmar_TextDichtungenRahmenFluegel : public T_Velmar_TexteDichtRahmenFlg {
public:
    T_Velmar_TextDichtungenRahmenFluegel() = default;
    explicit T_Velmar_TextDichtungenRahmenFluegel(const T_Velmar_TexteDichtRahmenFlg& r) : T_Velmar_TexteDichtRahmenFlg(r) {}
    T_LStringW GetBezeichnung() const { return GetText(); }
    void SetBezeichnung(const T_LStringW& t) { SetText(t); }
};

// Position texts of frame seals (art "R") and sash seals ("F"), ten positions (0-9) a kind
// with a text and an assignment each. The two kinds are held apart: loading, changing or
// saving one kind leaves the other as it is (the two pages share this model).
class T_Pac_Model_ALU_TexteDichtRahmenFlg : public T_Pac_Model_ALU_TextTabelle {
    PX_CLASS(T_Pac_Model_ALU_TexteDichtRahmenFlg)
public:
    static constexpr int kPositionen = 10;
    using T_Pac_Model_ALU_TextTabelle::T_Pac_Model_ALU_TextTabelle;
    // Loads the ten positions of the kind for the group; they are the ones GetTexteDichtungen
    // and GetZuordnungIndex give until another kind is loaded.
    T_ALU_TextZeilen GetTexteDichtRahmenFlg(const T_ID& profilgruppe, const T_LStringW& art);
    bool SpeichereTexteDichtRahmenFlg(const T_ID& profilgruppe, const T_LStringW& art, const T_ALU_TextZeilen& rows, T_Error& err);
    T_LStringW GetTexteDichtungen(int pos) const;
    int GetZuordnungIndex(int pos) const;
    // The assignments a position may have, by index.
    void GetTexteZuordnung(T_ListItemList& out) const;
    // One position's text and assignment into the kind held.
    void UpdateModelTexteDichtRahmenFlg(const T_Velmar_TextDichtungenRahmenFluegel& rec, int pos, const T_LStringW& art);
    // Writes the ten positions of the kind for the group they were loaded for, in one
    // transaction; the other kind is not written.
    bool UpdateTexteDichtRahmenFlg(T_Error& err, const T_LStringW& art);

private:
    struct Art {
        T_ID gruppe;
        std::array<T_Velmar_TexteDichtRahmenFlg, kPositionen> pos;
    };
    std::map<T_LStringW, Art> m_arten;
    T_LStringW m_zuletzt;
};

// A glazing-identifier text as the identifier page sees it: the text is its description.
class T_ALU_TextVerglasungskennung : public T_Velmar_TextVerglasungskennung {
public:
    T_LStringW GetBezeichnung() const { return GetText(); }
    void SetBezeichnung(const T_LStringW& t) { SetText(t); }
};

// Glazing-identifier texts of a profile group. Glazing rows name an identifier by its number
// 1-10 within the group (copies between groups map by it); the page shows them as the ten
// positions 0-9, position i holding number i + 1.
class T_Pac_Model_ALU_TextVerglasungskennung : public T_Pac_Model_ALU_TextTabelle {
    PX_CLASS(T_Pac_Model_ALU_TextVerglasungskennung)
public:
    static constexpr int kPositionen = 10;
    using T_Pac_Model_ALU_TextTabelle::T_Pac_Model_ALU_TextTabelle;
    // Loads the group's texts: the ten positions below, and every row keyed and sorted.
    T_ALU_TextZeilen GetTextVerglasungskennung(const T_ID& profilgruppe);
    bool SpeichereTextVerglasungskennung(const T_ID& profilgruppe, const T_ALU_TextZeilen& rows, T_Error& err);
    T_LStringW GetBezeichnungVerglasungskennung(int pos) const;
    // One position's description into the texts held.
    void UpdateModelTextVerglasungskennung(const T_Velmar_TextVerglasungskennung& rec, int pos);
    // Writes the ten positions for the group they were loaded for, in one transaction.
    bool UpdateTextVerglasungskennung(T_Error& err);

private:
    T_ID m_geladen;
    std::array<T_Velmar_TextVerglasungskennung, kPositionen> m_pos;
};

PX_MODEL_USECASE(T_Uc_ALU_TexteDichtRahmenFlg, T_Pac_Model_ALU_TexteDichtRahmenFlg);
class T_Uc_ALU_TextVerglasungskennung : public T_ALU_ModelUseCase<T_Pac_Model_ALU_TextVerglasungskennung> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_TextVerglasungskennung)
    // The glazing identifier of that key; none for an invalid or unknown one.
    std::unique_ptr<T_Velmar_TextVerglasungskennung> GetTextVerglasungskennungByID(const T_ID& id) const;
};
