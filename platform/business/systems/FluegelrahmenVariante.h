#pragma once
#include "platform/business/systems/RahmenVariante.h"

// The sash inserts of a sash position in their order.
class T_Velmar_FluegelEinlegerListe : public std::vector<T_Velmar_FluegelEinleger> {
public:
    T_Velmar_FluegelEinleger* pElement(int i) { return i >= 0 && i < static_cast<int>(size()) ? &(*this)[static_cast<size_t>(i)] : nullptr; }
    void RemoveAll() { clear(); }
    void RemoveAt(int i) {
        if (i >= 0 && i < static_cast<int>(size())) erase(begin() + i);
    }
    void AddTail(const T_Velmar_FluegelEinleger& e) { push_back(e); }
    // Moves the insert at index one place (up: towards the start); index follows it.
    bool MoveElement(int& index, bool up);
};

// One sash position of a sash variant (edge 1 top, 2 bottom, 3 left, 4 right) with its inserts.
class T_Velmar_FlgRahmenLage : public T_Velmar_SerFlgLage {
    PX_CLASS(T_Velmar_FlgRahmenLage)
public:
    enum { OBEN = 1, UNTEN = 2, LINKS = 3, RECHTS = 4 };
    T_Velmar_FlgRahmenLage() = default;
    explicit T_Velmar_FlgRahmenLage(int code) { SetLage(code); }

    T_Velmar_FluegelEinlegerListe& GetEinleger() { return m_einleger; }
    const T_Velmar_FluegelEinlegerListe& GetEinleger() const { return m_einleger; }
    // The content of other (profiles, edge value, connections, inserts); this position keeps its
    // key, its edge and its variant. The inserts become new rows of this position.
    void UebernimmInhalt(const T_Velmar_FlgRahmenLage& other);
    // No profile, no inner connections, no inserts; the edge stays.
    void LeerSetzen();

    int64_t GetArchiveSize() const;
    void StoreToArchive(T_Archive& a) const;
    bool LoadFromArchive(T_Archive& a);
    bool operator==(const T_Velmar_FlgRahmenLage& o) const {
        return static_cast<const T_Record&>(*this) == static_cast<const T_Record&>(o) && m_einleger == o.m_einleger;
    }

private:
    T_Velmar_FluegelEinlegerListe m_einleger;
};
using T_Velmar_FlgRahmenLageListe = std::vector<T_Velmar_FlgRahmenLage>;

// The frame-insert position of a sash variant at one edge: the frame profile and its insert rows
// (the row record the outer frame's doublings use; stored in the sash system's own table).
class T_Velmar_RahmenEinleger : public T_Velmar_SerFlgRahmenEinleger {
    PX_CLASS(T_Velmar_RahmenEinleger)
public:
    T_Velmar_RahmenEinleger() = default;
    explicit T_Velmar_RahmenEinleger(int code) { SetLage(code); }

    T_Velmar_RahmenAufdopplungListe& GetEinlegerListe() { return m_zeilen; }
    const T_Velmar_RahmenAufdopplungListe& GetEinlegerListe() const { return m_zeilen; }
    // The profile of the first insert row; null without one.
    T_ID GibErstesEinlegerProfil() const { return m_zeilen.empty() ? T_ID() : m_zeilen.front().GetProfil(); }
    void UebernimmInhalt(const T_Velmar_RahmenEinleger& other);
    void LeerSetzen();

    int64_t GetArchiveSize() const;
    void StoreToArchive(T_Archive& a) const;
    bool LoadFromArchive(T_Archive& a);
    bool operator==(const T_Velmar_RahmenEinleger& o) const {
        return static_cast<const T_Record&>(*this) == static_cast<const T_Record&>(o) && m_zeilen == o.m_zeilen;
    }

private:
    T_Velmar_RahmenAufdopplungListe m_zeilen;
};
using T_Velmar_RahmenEinlegerListe = std::vector<T_Velmar_RahmenEinleger>;

// A variant of a sash-type system with its four sash positions and four frame-insert positions
// (index 0 top, 1 bottom, 2 left, 3 right). A new record already holds all eight; nothing adds
// or removes one.
class T_ALU_FluegelrahmenVariante : public T_Velmar_FluegelrahmenVariante {
    PX_CLASS(T_ALU_FluegelrahmenVariante)
public:
    T_ALU_FluegelrahmenVariante();

    T_Velmar_FlgRahmenLageListe& GetRahmenLagen() { return m_lagen; }
    const T_Velmar_FlgRahmenLageListe& GetRahmenLagen() const { return m_lagen; }
    T_Velmar_RahmenEinlegerListe& GetRahmenEinleger() { return m_einleger; }
    const T_Velmar_RahmenEinlegerListe& GetRahmenEinleger() const { return m_einleger; }

    T_MultiLanguageRTFText GetDrucktext() const;
    void SetDrucktext(const T_MultiLanguageRTFText& text) { SetDruckText(text.ToBlob()); }
    // Whether any frame-insert position has an insert row with a profile.
    bool HatEinleger() const;
    // Whether a sash position carries an (inner) sash profile: what a compound-sash variant lists.
    bool HatFluegelprofil() const;

    std::unique_ptr<T_ALU_FluegelrahmenVariante> CreateCopy() const { return std::make_unique<T_ALU_FluegelrahmenVariante>(*this); }
    // Every nested row without a key, so that the next write stores them as new rows.
    void ForgetNestedKeys();
    // Four positions of each kind again after a read of rows another tool left incomplete.
    void Vervollstaendigen();

    int64_t GetArchiveSize() const;
    void StoreToArchive(T_Archive& a) const;
    bool LoadFromArchive(T_Archive& a);
    bool operator==(const T_ALU_FluegelrahmenVariante& o) const;

private:
    T_Velmar_FlgRahmenLageListe m_lagen;
    T_Velmar_RahmenEinlegerListe m_einleger;
};

// The variants of a sash-type system in their order, a child part of the system: read and
// written with each variant's positions and inserts. Index 0 is the base variant: it never moves
// and is never deleted.
class T_Velmar_FluegelrahmenVarianteListe : public T_ChildPart<T_ALU_FluegelrahmenVariante> {
public:
    T_Velmar_FluegelrahmenVarianteListe();
    int GetCount() const { return Count(); }
    int Anzahl() const { return Count(); }
    T_ALU_FluegelrahmenVariante* pElement(int index) { return At(index); }
    const T_ALU_FluegelrahmenVariante* pElement(int index) const { return At(index); }
    T_ALU_FluegelrahmenVariante* AddTail(std::unique_ptr<T_ALU_FluegelrahmenVariante> v);
    void RemoveLast() { Remove(Count() - 1); }
    // Moves the variant at index one place; index follows it. Nothing moves onto or off index 0.
    bool MoveElement(int& index, bool up);
};
