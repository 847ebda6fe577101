#pragma once
#include "platform/runtime/String.h"
#include "platform/runtime/Id.h"
#include <cstdint>
#include <variant>
#include <vector>

// Typed field values as records and queries carry them.
enum class T_FieldType { Id, Int32, Int64, Double, Bool, String, Blob };

using X_Id = T_ID;
using X_Int32 = int32_t;
using X_Int64 = int64_t;
using X_Double = double;
using X_Bool = bool;
using X_String = T_LStringW;
using X_Blob = std::vector<uint8_t>;

// One value of any field type; monostate is SQL NULL.
using T_Value = std::variant<std::monostate, T_ID, int32_t, int64_t, double, bool, T_LStringW, std::vector<uint8_t>>;

T_Value DefaultValue(T_FieldType t);
T_LStringW ValueToText(const T_Value& v);
