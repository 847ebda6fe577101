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
