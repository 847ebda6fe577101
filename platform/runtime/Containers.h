#pragma once
#include "platform/runtime/String.h"
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

// Thin names over the standard library for the containers the components use.
// Owning arrays hold unique_ptr: a list handed to a caller is handed as its owner.
template <class T> using T_PtrArray = std::vector<std::unique_ptr<T>>;
template <class T> using T_SList = std::list<T>;
template <class T> using T_DList = std::list<T>;
// The ordered map; Lookup fills the value of a key that is there, SetAt inserts or replaces.
template <class K, class V> class T_Map : public std::map<K, V> {
public:
    using std::map<K, V>::map;
    bool Lookup(const K& key, V& value) const {
        auto it = this->find(key);
        if (it == this->end()) return false;
        value = it->second;
        return true;
    }
    void SetAt(const K& key, const V& value) { this->insert_or_assign(key, value); }
};
template <class T> using T_ScalarObjArray = std::vector<T>;
using T_Int32_Array = std::vector<int32_t>;
#include <unordered_map>
// The hash map (T_MapV); InitHashTable gives the number of buckets before the first entry (the
// second argument, the original's allocate-now flag, changes nothing here).
template <class K, class V> class T_KeyValue_Map : public std::unordered_map<K, V> {
public:
    using std::unordered_map<K, V>::unordered_map;
    void InitHashTable(size_t buckets, bool allocNow = true) {
        (void)allocNow;
        this->reserve(buckets);
    }
};
template <class K, class V> using T_MapV = T_KeyValue_Map<K, V>;
