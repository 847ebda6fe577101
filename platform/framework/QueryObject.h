#pragma once
#include "platform/runtime/Archive.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/String.h"
#include <memory>
#include <vector>

// The fields a condition tree may name: each by name (what is stored) and caption key (what the
// user reads). A tree's field names come from here only.
class T_FieldContainerDef {
public:
    struct Feld {
        T_LStringW name;
        T_LStringW caption;
    };
    void Add(const T_LStringW& name, const T_LStringW& caption) { m_felder.push_back({name, caption}); }
    const std::vector<Feld>& Felder() const { return m_felder; }
    bool Has(const T_LStringW& name) const;
    // The caption key of a field; empty when the definition has no such field.
    T_LStringW Caption(const T_LStringW& name) const;

private:
    std::vector<Feld> m_felder;
};

// One entry of a condition tree: a field's value compared with a value, a free term, or one field
// compared with another; every entry after the first is joined to what precedes it by and or or.
class T_QueryObjectEntryBase {
public:
    enum Art { Wert = 0, Term = 1, FeldZuFeld = 2 };
    enum Verknuepfung { Und = 0, Oder = 1 };
    // The comparisons, by their symbols' order.
    static constexpr const wchar_t* kOperatoren[] = {L"=", L"<>", L"<", L"<=", L">", L">="};
    static constexpr int kAnzahlOperatoren = 6;

    Art art = Wert;
    Verknuepfung verknuepfung = Und;
    T_LStringW feld;    // Wert, FeldZuFeld
    int op = 0;         // index into kOperatoren
    T_LStringW wert;    // Wert: the value; Term: the term's text
    T_LStringW feld2;   // FeldZuFeld

    void ToogleCombination() { verknuepfung = verknuepfung == Und ? Oder : Und; }
    // "feld = wert", "feld <> feld2" or the term as it stands.
    T_LStringW Text() const;
    // The same with each field named as the field chooser names it (its caption's text).
    T_LStringW Text(const T_FieldContainerDef& def) const;
};

// An ordered condition tree, kept and stored as data: never turned into SQL.
class T_QueryObject {
public:
    T_QueryObject() = default;
    T_QueryObject(const T_QueryObject& other);
    T_QueryObject& operator=(const T_QueryObject& other);
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    // Null outside the tree.
    T_QueryObjectEntryBase* GetEntry(int i) const {
        return i >= 0 && i < GetEntryCount() ? m_entries[static_cast<size_t>(i)].get() : nullptr;
    }
    T_QueryObjectEntryBase& Append(T_QueryObjectEntryBase e);
    bool RemoveEntry(int i);
    bool MoveEntryUp(int i);
    bool MoveEntryDown(int i);

    // A tree stored is at most this large, with at most kMaxEntries entries.
    static constexpr size_t kMaxBytes = 64 * 1024;
    static constexpr int kMaxEntries = 200;
    std::vector<uint8_t> ToBlob() const;
    // False (reason "ALU_MSG_BEDINGUNG_UNGUELTIG") for bytes that are no tree of this format, too
    // large, or name a field the definition lacks; the tree is then left empty. Empty bytes are
    // the empty tree.
    bool FromBlob(const std::vector<uint8_t>& bytes, const T_FieldContainerDef& def, T_Error& err);

private:
    std::vector<std::unique_ptr<T_QueryObjectEntryBase>> m_entries;
};
