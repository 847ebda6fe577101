#pragma once
#include "platform/business/profiles/ProfilVariante.h"
#include "platform/runtime/Archive.h"
#include <algorithm>
#include <utility>
#include <vector>

// What the frame and sash variants do alike with their nested rows: the rows' archive form (a
// count, then each record), a row kept with its own rows, moving a row or a variant one place.
namespace ALU_VariantenArchiv {
// A count, then each row as store writes it; read back by lade (false: the archive is not one).
template <class T, class Store> void StoreCounted(const std::vector<T>& list, T_Archive& a, Store store) {
    a.WriteInt32(static_cast<int32_t>(list.size()));
    for (const auto& t : list) store(t, a);
}
template <class T, class Lade> bool LoadCounted(std::vector<T>& list, T_Archive& a, Lade lade) {
    int32_t n = 0;
    if (!a.ReadInt32(n) || n < 0) return false;
    list.clear();
    for (int32_t i = 0; i < n; ++i) {
        T t;
        if (!lade(t, a)) return false;
        list.push_back(std::move(t));
    }
    return true;
}

// Records.
template <class R> void StoreList(const std::vector<R>& list, T_Archive& a) {
    StoreCounted(list, a, [](const R& r, T_Archive& to) { ALU_StoreRecord(r, to); });
}
template <class R> bool LoadList(std::vector<R>& list, T_Archive& a) {
    return LoadCounted(list, a, [](R& r, T_Archive& from) { return ALU_LoadRecord(r, from); });
}

// How many bytes the archive form of a row takes.
template <class T> int64_t Groesse(const T& t) {
    T_Archive a;
    t.StoreToArchive(a);
    return a.GetSize();
}

// A row (its record Base) with its own rows: stored as the record, then the rows. A read that
// fails leaves the row as it was.
template <class Base, class List> void StoreMitZeilen(const Base& self, const List& zeilen, T_Archive& a) {
    ALU_StoreRecord(self, a);
    StoreList(zeilen, a);
}
template <class Base, class List> bool LoadMitZeilen(Base& self, List& zeilen, T_Archive& a) {
    Base r;
    std::vector<typename List::value_type> z;
    if (!ALU_LoadRecord(r, a) || !LoadList(z, a)) return false;
    self = r;
    zeilen.assign(z.begin(), z.end());
    return true;
}

// Rows that hold their own archive form.
template <class T> void StoreEach(const std::vector<T>& list, T_Archive& a) {
    StoreCounted(list, a, [](const T& t, T_Archive& to) { t.StoreToArchive(to); });
}
template <class T> bool LoadEach(std::vector<T>& list, T_Archive& a) {
    return LoadCounted(list, a, [](T& t, T_Archive& from) { return t.LoadFromArchive(from); });
}

// One row per code from von to bis, in code order: the list's first row of the code, or a new
// row of it. Rows of codes outside the range or twice are dropped.
template <class List> void NachCode(List& list, int von, int bis) {
    List neu;
    for (int code = von; code <= bis; ++code) {
        auto it = std::find_if(list.begin(), list.end(), [code](const auto& r) { return r.GetLage() == code; });
        neu.push_back(it != list.end() ? *it : typename List::value_type(code));
    }
    list = std::move(neu);
}

// Moves the row at index one place (up: towards the start); index follows it.
template <class List> bool Verschiebe(List& list, int& index, bool up) {
    const int to = up ? index - 1 : index + 1;
    if (index < 0 || to < 0 || index >= static_cast<int>(list.size()) || to >= static_cast<int>(list.size())) return false;
    std::swap(list[static_cast<size_t>(index)], list[static_cast<size_t>(to)]);
    index = to;
    return true;
}

// Moves the variant at index of a variant list one place; index follows it.
template <class Part> bool VerschiebeVariante(Part& part, int& index, bool up) {
    const int target = up ? index - 1 : index + 1;
    if (!part.Move(index, target - index)) return false;
    index = target;
    return true;
}
}  // namespace ALU_VariantenArchiv
