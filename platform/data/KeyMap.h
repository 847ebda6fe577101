#pragma once
#include "platform/runtime/Id.h"
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Old keys to new ones, sixteen bytes a slot (open addressing, linear probing): an import maps
// every key of a whole catalogue, millions, and a node map took some 56 bytes a key. Null is
// never a key here (a null link stays null), so a null old key marks a free slot.
class T_KeyMap {
public:
    // Room for n keys in all without growing.
    void Reserve(size_t n) {
        if (SlotsFor(n) > m_slots.size()) Rehash(SlotsFor(n));
    }
    // from's new key is to (an earlier one is replaced). A null from is not mapped: false.
    bool Set(const T_ID& from, const T_ID& to) {
        const int64_t key = from.GetValue();
        if (key == 0) return false;
        if (SlotsFor(m_used + 1) > m_slots.size()) Rehash(SlotsFor(std::max<size_t>(16, 2 * m_used)));
        T_Slot& slot = m_slots[Find(key)];
        if (slot.from == 0) ++m_used;
        slot = {key, to.GetValue()};
        return true;
    }
    // The new key of from, or null where it has none.
    T_ID Find(const T_ID& from) const {
        const int64_t key = from.GetValue();
        if (key == 0 || m_slots.empty()) return T_ID();
        return T_ID(m_slots[Find(key)].to);
    }
    bool Contains(const T_ID& from) const { return !Find(from).IsNull(); }
    size_t Size() const { return m_used; }
    bool Empty() const { return m_used == 0; }
    // Every key gone, and the memory with them.
    void Clear() {
        std::vector<T_Slot>().swap(m_slots);
        m_used = 0;
    }
    // The slots held (for the memory a map takes).
    size_t Capacity() const { return m_slots.size(); }

private:
    struct T_Slot {
        int64_t from = 0;
        int64_t to = 0;
    };
    // At most four keys in five slots: a probe then passes a few slots, all in a line or two.
    static size_t SlotsFor(size_t keys) { return keys + keys / 4 + 1; }
    // The slot of key, or the free one where it would go (a slot is always free).
    size_t Find(int64_t key) const {
        uint64_t h = static_cast<uint64_t>(key);
        h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ULL;
        h = (h ^ (h >> 27)) * 0x94d049bb133111ebULL;
        h ^= h >> 31;
        const size_t n = m_slots.size();
        // The hash onto 0..n-1 without a division: any number of slots, no power of two.
        size_t i = static_cast<size_t>((static_cast<unsigned __int128>(h) * n) >> 64);
        while (m_slots[i].from != key && m_slots[i].from != 0)
            if (++i == n) i = 0;
        return i;
    }
    void Rehash(size_t slots) {
        std::vector<T_Slot> old(slots);
        old.swap(m_slots);
        for (const T_Slot& s : old)
            if (s.from != 0) m_slots[Find(s.from)] = s;
    }
    std::vector<T_Slot> m_slots;
    size_t m_used = 0;
};
