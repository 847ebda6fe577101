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
template <class K, class V> using T_Map = std::map<K, V>;
template <class T> using T_ScalarObjArray = std::vector<T>;
using T_Int32_Array = std::vector<int32_t>;
#include <unordered_map>
template <class K, class V> using T_KeyValue_Map = std::unordered_map<K, V>;
