/*
 * Holds a condition as an ordered list of entries, renders an entry as text and converts the list
 * to bytes and back. ToBlob and FromBlob must agree on the order of the fields. FromBlob accepts
 * an entry only once its numbers are in range and the fields it compares are in the definition.
 */
#include "platform/framework/QueryObject.h"
#include "platform/widgets/Resource.h"
#include <utility>

namespace {
constexpr int32_t kFormat = 0x51424A31;  // "QBJ1"
}

bool T_FieldContainerDef::Has(const T_LStringW& name) const {
    for (const Feld& f : m_felder)
        if (f.name == name) return true;
    return false;
}

T_LStringW T_FieldContainerDef::Caption(const T_LStringW& name) const {
    for (const Feld& f : m_felder)
        if (f.name == name) return f.caption;
    return {};
}

T_LStringW T_QueryObjectEntryBase::Text() const {
    // Index 3 gives "<="; an index outside 0 to 5 shows as "?" instead of reading past the table.
    const T_LStringW symbol = op >= 0 && op < kAnzahlOperatoren ? T_LStringW(kOperatoren[op]) : T_LStringW(L"?");
    switch (art) {
    case Wert: return feld + L" " + symbol + L" " + wert;
    case FeldZuFeld: return feld + L" " + symbol + L" " + feld2;
    case Term: break;
    }
    return wert;
}

T_LStringW T_QueryObjectEntryBase::Text(const T_FieldContainerDef& def) const {
    if (art == Term) return wert;
    auto name = [&def](const T_LStringW& f) {
        const T_LStringW key = def.Caption(f);
        return key.empty() ? f : TGetResource().GetText(key);
    };
    // Captions go into a copy, so the entry keeps the names it is stored under.
    T_QueryObjectEntryBase shown = *this;
    shown.feld = name(feld);
    if (art == FeldZuFeld) shown.feld2 = name(feld2);
    return shown.Text();
}

T_QueryObject::T_QueryObject(const T_QueryObject& other) { *this = other; }

T_QueryObject& T_QueryObject::operator=(const T_QueryObject& other) {
    if (this == &other) return *this;
    m_entries.clear();
    // Entries are cloned, not shared: editing one tree leaves its copy as it was.
    for (const auto& e : other.m_entries) m_entries.push_back(std::make_unique<T_QueryObjectEntryBase>(*e));
    return *this;
}

T_QueryObjectEntryBase& T_QueryObject::Append(T_QueryObjectEntryBase e) {
    // Each entry has its own allocation, so the returned reference stays valid when the vector
    // grows, until that entry is removed or the tree is refilled.
    m_entries.push_back(std::make_unique<T_QueryObjectEntryBase>(std::move(e)));
    return *m_entries.back();
}

bool T_QueryObject::RemoveEntry(int i) {
    if (!GetEntry(i)) return false;
    m_entries.erase(m_entries.begin() + i);
    return true;
}

bool T_QueryObject::MoveEntryUp(int i) {
    // For i = 0 there is no entry at -1, so the first one stays put. The and/or travels with the
    // entry when it moves.
    if (!GetEntry(i) || !GetEntry(i - 1)) return false;
    std::swap(m_entries[static_cast<size_t>(i)], m_entries[static_cast<size_t>(i - 1)]);
    return true;
}

bool T_QueryObject::MoveEntryDown(int i) {
    if (!GetEntry(i) || !GetEntry(i + 1)) return false;
    std::swap(m_entries[static_cast<size_t>(i)], m_entries[static_cast<size_t>(i + 1)]);
    return true;
}

std::vector<uint8_t> T_QueryObject::ToBlob() const {
    // No entries give no bytes, not a header with count 0; FromBlob reads that back as the empty
    // tree.
    if (m_entries.empty()) return {};
    T_Archive a;
    a.WriteInt32(kFormat);
    a.WriteInt32(GetEntryCount());
    // All six fields are written whatever the kind of entry, so the reader needs no case per kind.
    for (const auto& e : m_entries) {
        a.WriteInt32(e->art);
        a.WriteInt32(e->verknuepfung);
        a.WriteString(e->feld);
        a.WriteInt32(e->op);
        a.WriteString(e->wert);
        a.WriteString(e->feld2);
    }
    return a.GetBytes();
}

bool T_QueryObject::FromBlob(const std::vector<uint8_t>& bytes, const T_FieldContainerDef& def, T_Error& err) {
    m_entries.clear();
    if (bytes.empty()) return true;
    auto refuse = [&] {
        m_entries.clear();
        err.AddTailErrKey(L"ALU_MSG_BEDINGUNG_UNGUELTIG");
        return false;
    };
    if (bytes.size() > kMaxBytes) return refuse();
    T_Archive a;
    a.SetBytes(bytes);
    int32_t format = 0, n = 0;
    if (!a.ReadInt32(format) || format != kFormat || !a.ReadInt32(n) || n < 0 || n > kMaxEntries) return refuse();
    for (int32_t i = 0; i < n; ++i) {
        T_QueryObjectEntryBase e;
        int32_t art = 0, verkn = 0, op = 0;
        if (!a.ReadInt32(art) || !a.ReadInt32(verkn) || !a.ReadString(e.feld) || !a.ReadInt32(op) || !a.ReadString(e.wert) ||
            !a.ReadString(e.feld2))
            return refuse();
        // Checked before the casts below, so that no value without an enumerator gets into the
        // enums and op is a valid index into kOperatoren.
        if (art < 0 || art > 2 || verkn < 0 || verkn > 1 || op < 0 || op >= T_QueryObjectEntryBase::kAnzahlOperatoren) return refuse();
        e.art = static_cast<T_QueryObjectEntryBase::Art>(art);
        e.verknuepfung = static_cast<T_QueryObjectEntryBase::Verknuepfung>(verkn);
        e.op = op;
        // A term is free text and names no field to look up.
        if (e.art != T_QueryObjectEntryBase::Term && !def.Has(e.feld)) return refuse();
        if (e.art == T_QueryObjectEntryBase::FeldZuFeld && !def.Has(e.feld2)) return refuse();
        Append(std::move(e));
    }
    // Bytes left over after the announced number of entries also make the blob invalid.
    if (!a.AtEnd()) return refuse();
    return true;
}
