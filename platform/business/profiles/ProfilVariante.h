#pragma once
#include "platform/business/common/ModelParts.h"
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

using T_Velmar_VerbundKomponente = T_Velmar_ProfilVarVbKomponente;
using T_Velmar_VerbundKomponenteListe = std::vector<T_Velmar_ProfilVarVbKomponente>;

// The Ix values of a variant, kept in ascending support distance.
class T_Velmar_ProfilvarianteIxWertListe : public std::vector<T_Velmar_ProfilvarianteIxWert> {
public:
    // Inserts the value at its place by support distance (after equal ones); its index.
    int AddSorted(const T_Velmar_ProfilvarianteIxWert& wert);
    // The index of the value at that support distance; -1 when there is none.
    int IndexOfStuetzweite(int stuetzweite) const;
};

// One variant of a profile with what it carries: its conditions and its compound components.
class T_Velmar_ProfilVariante : public T_Velmar_ProfilVarianten {
    PX_CLASS(T_Velmar_ProfilVariante)
public:
    T_Velmar_ProfilVariante() = default;

    T_Velmar_AttributEntryListe& GetBedingungen() { return m_bedingungen; }
    const T_Velmar_AttributEntryListe& GetBedingungen() const { return m_bedingungen; }
    T_Velmar_VerbundKomponenteListe& GetVbKomponenten() { return m_vbKomponenten; }
    const T_Velmar_VerbundKomponenteListe& GetVbKomponenten() const { return m_vbKomponenten; }
    T_Velmar_ProfilvarianteIxWertListe& GetIxWerte() { return m_ixWerte; }
    const T_Velmar_ProfilvarianteIxWertListe& GetIxWerte() const { return m_ixWerte; }

    // The multilingual print text kept in the variant's print-text field.
    T_MultiLanguageRTFText GetDrucktext() const;
    void SetDrucktext(const T_MultiLanguageRTFText& text) { SetDruckText(text.ToBlob()); }

    // A copy with the same values and the same keys (the caller gives it new ones).
    std::unique_ptr<T_Velmar_ProfilVariante> CreateCopy() const { return std::make_unique<T_Velmar_ProfilVariante>(*this); }

    void Store(T_Archive& a) const;
    bool Load(T_Archive& a);
    // The same values with the same conditions, compound components and Ix values.
    bool operator==(const T_Velmar_ProfilVariante& o) const {
        return static_cast<const T_Record&>(*this) == static_cast<const T_Record&>(o) && m_bedingungen == o.m_bedingungen &&
               m_vbKomponenten == o.m_vbKomponenten && m_ixWerte == o.m_ixWerte;
    }

private:
    T_Velmar_AttributEntryListe m_bedingungen;
    T_Velmar_VerbundKomponenteListe m_vbKomponenten;
    T_Velmar_ProfilvarianteIxWertListe m_ixWerte;
};

// The variants of a profile in their order, a child part of the profile: read and written with
// each variant's conditions, compound components and Ix values. Index 0 is the base variant,
// which never moves and is never deleted; rows keep their keys, so a dialog holds a variant by
// its key (RefAt, Find) and finds it again after a reload.
class T_Velmar_ProfilVarianteListe : public T_ChildPart<T_Velmar_ProfilVariante> {
public:
    T_Velmar_ProfilVarianteListe();

    int GetCount() const { return Count(); }
    T_Velmar_ProfilVariante* GetAt(int index) { return At(index); }
    const T_Velmar_ProfilVariante* GetAt(int index) const { return At(index); }
    T_Velmar_ProfilVariante* GetBasis() { return At(0); }
    const T_Velmar_ProfilVariante* GetBasis() const { return At(0); }

    // Appends the variant as it is (its key kept, a new one when it has none).
    T_Velmar_ProfilVariante* AddTail(std::unique_ptr<T_Velmar_ProfilVariante> v);
    void RemoveLast() { Remove(Count() - 1); }
    // Any variant, the base one too (the caller decides).
    void RemoveAt(int index) { Remove(index); }

    // One more than the highest variant number (0 for an empty list).
    int GetNextVariantenNummer() const;
    // Moves the variant at index one place; index follows it. Nothing moves onto or off index 0.
    bool MoveElement(int& index, bool up);

    // The whole list into an archive and back (a page's snapshot of the variants).
    void Store(T_Archive& a) const;
    bool Load(T_Archive& a);
    using T_ChildPart<T_Velmar_ProfilVariante>::Load;
    using T_ChildPart<T_Velmar_ProfilVariante>::Store;
};

// A record's field values into an archive and back, tagged by their field type.
void ALU_StoreRecord(const T_Record& rec, T_Archive& a);
bool ALU_LoadRecord(T_Record& rec, T_Archive& a);
