#pragma once
#include "platform/data/Records.h"
#include "platform/widgets/MultiLanguageText.h"
#include <memory>
#include <vector>

// A condition of a variant: attribute key and number, operator and system value.
using T_Velmar_AttributEntry = T_Velmar_ProfilVarBedingung;

class T_Velmar_AttributEntryListe : public std::vector<T_Velmar_AttributEntry> {
public:
    std::unique_ptr<T_Velmar_AttributEntryListe> CreateCopy() const {
        return std::make_unique<T_Velmar_AttributEntryListe>(*this);
    }
};

using T_Velmar_VbKomponentenListe = std::vector<T_Velmar_ProfilVarVbKomponente>;

// One variant of a profile with what it carries: its conditions and its compound components.
class T_Velmar_ProfilVariante : public T_Velmar_ProfilVarianten {
    PX_CLASS(T_Velmar_ProfilVariante)
public:
    T_Velmar_ProfilVariante() = default;

    T_Velmar_AttributEntryListe& GetBedingungen() { return m_bedingungen; }
    const T_Velmar_AttributEntryListe& GetBedingungen() const { return m_bedingungen; }
    T_Velmar_VbKomponentenListe& GetVbKomponenten() { return m_vbKomponenten; }
    const T_Velmar_VbKomponentenListe& GetVbKomponenten() const { return m_vbKomponenten; }

    // The multilingual print text kept in the variant's print-text field.
    T_MultiLanguageRTFText GetDrucktext() const;
    void SetDrucktext(const T_MultiLanguageRTFText& text) { SetDruckText(text.ToBlob()); }

    // A copy with the same values and the same keys (the caller gives it new ones).
    std::unique_ptr<T_Velmar_ProfilVariante> CreateCopy() const { return std::make_unique<T_Velmar_ProfilVariante>(*this); }

    void Store(T_Archive& a) const;
    bool Load(T_Archive& a);

private:
    T_Velmar_AttributEntryListe m_bedingungen;
    T_Velmar_VbKomponentenListe m_vbKomponenten;
};

// The variants of a profile in their order; index 0 is the base variant, which never moves.
class T_Velmar_ProfilVarianteListe {
public:
    T_Velmar_ProfilVarianteListe() = default;
    T_Velmar_ProfilVarianteListe(const T_Velmar_ProfilVarianteListe& other) { *this = other; }
    T_Velmar_ProfilVarianteListe& operator=(const T_Velmar_ProfilVarianteListe& other);

    int GetCount() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    // Null outside the list.
    T_Velmar_ProfilVariante* GetAt(int index);
    const T_Velmar_ProfilVariante* GetAt(int index) const;
    T_Velmar_ProfilVariante* GetBasis() { return GetAt(0); }
    const T_Velmar_ProfilVariante* GetBasis() const { return GetAt(0); }
    int IndexOf(const T_ID& id) const;

    T_Velmar_ProfilVariante* AddTail(std::unique_ptr<T_Velmar_ProfilVariante> v);
    void RemoveLast();
    void RemoveAt(int index);
    void RemoveAll() { m_items.clear(); }

    // One more than the highest variant number (0 for an empty list).
    int GetNextVariantenNummer() const;
    // Moves the variant at index one place; index follows it. Nothing moves onto or off index 0.
    bool MoveElement(int& index, bool up);

    int64_t GetArchiveSize() const;
    void Store(T_Archive& a) const;
    bool Load(T_Archive& a);

private:
    std::vector<std::unique_ptr<T_Velmar_ProfilVariante>> m_items;
};

// A record's field values into an archive and back, tagged by their field type.
void ALU_StoreRecord(const T_Record& rec, T_Archive& a);
bool ALU_LoadRecord(T_Record& rec, T_Archive& a);
