#pragma once
#include "platform/data/BusinessObject.h"
#include "platform/data/FieldTag.h"

// The C++ types of the .def type names: held (PX_CPP_) and taken by setters (PX_ARG_).
#define PX_CPP_Id T_ID
#define PX_CPP_Int32 int32_t
#define PX_CPP_Int64 int64_t
#define PX_CPP_Double double
#define PX_CPP_Bool bool
#define PX_CPP_String T_LStringW
#define PX_CPP_Blob std::vector<uint8_t>
#define PX_ARG_Id T_ID
#define PX_ARG_Int32 int32_t
#define PX_ARG_Int64 int64_t
#define PX_ARG_Double double
#define PX_ARG_Bool bool
#define PX_ARG_String const T_LStringW&
#define PX_ARG_Blob const std::vector<uint8_t>&
// A key field's clearing setter (it then names no record); other types have none.
#define PX_EMPTY_Id(Field) \
    void Set##Field##Empty() { Set(F_##Field, T_Value(std::in_place_type<T_ID>, T_ID())); }
#define PX_EMPTY_Int32(Field)
#define PX_EMPTY_Int64(Field)
#define PX_EMPTY_Double(Field)
#define PX_EMPTY_Bool(Field)
#define PX_EMPTY_String(Field)
#define PX_EMPTY_Blob(Field)
