#pragma once
#include "platform/business/common/ModelParts.h"
#include "platform/data/Records.h"
#include "platform/runtime/Archive.h"
#include "platform/widgets/MultiLanguageText.h"
#include <memory>
#include <vector>

// A doubling profile of a frame edge: profile, the corner connections at both ends, active flag
// and mounting position.
class T_Velmar_RahmenAufdopplungListe : public std::vector<T_Velmar_RahmenAufdopplung> {
public:
    void RemoveAll() { clear(); }
    void RemoveAt(int i) {
        if (i >= 0 && i < static_cast<int>(size())) erase(begin() + i);
    }
    void AddTail(const T_Velmar_RahmenAufdopplung& d) { push_back(d); }
    // The list position of the entry at index; -1 outside the list.
    int GetListPos(int index) const { return index >= 0 && index < static_cast<int>(size()) ? index : -1; }
    // Moves the entry at index one place (up: towards the start); index follows it.
    bool MoveElement(int& index, bool up);
};

// One edge of a frame variant (code 1 top, 2 bottom, 3 left, 4 right) with its doublings.
class T_Velmar_RahmenLage : public T_Velmar_SerBldLage {
    PX_CLASS(T_Velmar_RahmenLage)
public:
    enum { OBEN = 1, UNTEN = 2, LINKS = 3, RECHTS = 4 };
    T_Velmar_RahmenLage() = default;
    explicit T_Velmar_RahmenLage(int code) { SetLage(code); }

    T_Velmar_RahmenAufdopplungListe& GetAufdopplungen() { return m_aufdopplungen; }
    const T_Velmar_RahmenAufdopplungListe& GetAufdopplungen() const { return m_aufdopplungen; }
    // The content of other (profile, connections, doublings, flag); this edge keeps its key,
    // its code and its variant. The doublings become new rows of this edge.
    void UebernimmInhalt(const T_Velmar_RahmenLage& other);
    // No profile, no connections, no doublings; code and flag stay.
    void LeerSetzen();

    int64_t GetArchiveSize() const;
    void StoreToArchive(T_Archive& a) const;
    bool LoadFromArchive(T_Archive& a);
    bool operator==(const T_Velmar_RahmenLage& o) const {
        return static_cast<const T_Record&>(*this) == static_cast<const T_Record&>(o) && m_aufdopplungen == o.m_aufdopplungen;
    }

private:
    T_Velmar_RahmenAufdopplungListe m_aufdopplungen;
};
using T_Velmar_RahmenLageListe = std::vector<T_Velmar_RahmenLage>;

// The mullion (code 1) or the transom (code 2) of a frame variant.
class T_Velmar_PfostenRiegel : public T_Velmar_PfostenRiegelLage {
    PX_CLASS(T_Velmar_PfostenRiegel)
public:
    enum { PFOSTEN = 1, RIEGEL = 2 };
    T_Velmar_PfostenRiegel() = default;
    explicit T_Velmar_PfostenRiegel(int code) { SetLage(code); }
    // The profile and the twelve connections of other; this position keeps key and code.
    void UebernimmInhalt(const T_Velmar_PfostenRiegel& other);
    void LeerSetzen();
    // The twelve connection fields, by joint group (0 PB, 1 PR, 2 PK), end (true O) and angle.
    static int VerbindungsFeld(int gruppe, bool oben, bool rechterWinkel);
    T_LStringW GetVerbindung(int feld) const;
    void SetVerbindung(int feld, const T_LStringW& code);
};
using T_Velmar_PfostenRiegelListe = std::vector<T_Velmar_PfostenRiegel>;

// A sash variant of a sash-type system of the series, as a permission names it.
struct T_ALU_FlgVarianteKey {
    T_ID system, variante;
    bool operator==(const T_ALU_FlgVarianteKey&) const = default;
};

// A frame variant with its four edges, its two positions and the sash variants permitted with
// it. A new record already holds the edges (top, bottom, left, right) and the positions
// (mullion, transom); nothing adds or removes one.
class T_Velmar_RahmenVariante : public T_Velmar_SerBldVariante {
    PX_CLASS(T_Velmar_RahmenVariante)
public:
    T_Velmar_RahmenVariante();

    T_Velmar_RahmenLageListe& GetRahmenLagen() { return m_lagen; }
    const T_Velmar_RahmenLageListe& GetRahmenLagen() const { return m_lagen; }
    T_Velmar_PfostenRiegelListe& GetPfostenRiegel() { return m_pfostenRiegel; }
    const T_Velmar_PfostenRiegelListe& GetPfostenRiegel() const { return m_pfostenRiegel; }
    std::vector<T_Velmar_SerBldZulFlgsys>& GetZulFlgsysteme() { return m_zulFlg; }
    const std::vector<T_Velmar_SerBldZulFlgsys>& GetZulFlgsysteme() const { return m_zulFlg; }

    // Whether the sash variant is permitted with this frame variant (none stored: not permitted).
    bool GetZulFlgsytem(const T_ALU_FlgVarianteKey& key) const;
    void SetZulFlgsystem(const T_ALU_FlgVarianteKey& key, bool zulaessig);
    void SwitchAktivPassiv(const T_ALU_FlgVarianteKey& key) { SetZulFlgsystem(key, !GetZulFlgsytem(key)); }

    T_MultiLanguageRTFText GetDrucktext() const;
    void SetDrucktext(const T_MultiLanguageRTFText& text) { SetDruckText(text.ToBlob()); }
    // Whether any edge has a profile.
    bool HatRahmenprofile() const;

    // The same content under the same keys (the caller gives new ones where it needs them).
    std::unique_ptr<T_Velmar_RahmenVariante> CreateCopy() const { return std::make_unique<T_Velmar_RahmenVariante>(*this); }
    // Every nested row without a key, so that the next write stores them as new rows.
    void ForgetNestedKeys();
    // Four edges and two positions again after a read of rows another tool left incomplete.
    void Vervollstaendigen();

    int64_t GetArchiveSize() const;
    void StoreToArchive(T_Archive& a) const;
    bool LoadFromArchive(T_Archive& a);
    bool operator==(const T_Velmar_RahmenVariante& o) const;

private:
    T_Velmar_RahmenLageListe m_lagen;
    T_Velmar_PfostenRiegelListe m_pfostenRiegel;
    std::vector<T_Velmar_SerBldZulFlgsys> m_zulFlg;
};

// The frame variants of an outer-frame system in their order, a child part of the system:
// read and written with each variant's edges, doublings, positions and sash permissions. Index 0
// is the base variant: it never moves and is never deleted.
class T_Velmar_RahmenVarianteListe : public T_ChildPart<T_Velmar_RahmenVariante> {
public:
    T_Velmar_RahmenVarianteListe();
    int GetCount() const { return Count(); }
    T_Velmar_RahmenVariante* pElement(int index) { return At(index); }
    const T_Velmar_RahmenVariante* pElement(int index) const { return At(index); }
    // Appends the variant as it is (its key kept, a new one when it has none).
    T_Velmar_RahmenVariante* AddTail(std::unique_ptr<T_Velmar_RahmenVariante> v);
    void RemoveLast() { Remove(Count() - 1); }
    // Moves the variant at index one place; index follows it. Nothing moves onto or off index 0.
    bool MoveElement(int& index, bool up);
};
