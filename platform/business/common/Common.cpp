#include "platform/business/common/MultilanguageRTF.h"

namespace {
T_String_Array g_codes, g_names;
bool g_pictureSource = false;
}

bool T_MultilanguageRTF::SetAvailableLanguages(const T_String_Array& codes, const T_String_Array& names) {
    if (codes.size() != names.size() || codes.empty()) return false;
    g_codes = codes;
    g_names = names;
    return true;
}
const T_String_Array& T_MultilanguageRTF::GetAvailableCodes() { return g_codes; }
const T_String_Array& T_MultilanguageRTF::GetAvailableNames() { return g_names; }

void ALU_RegisterPixmapPictureSource() { g_pictureSource = true; }
bool ALU_IsPixmapPictureSourceRegistered() { return g_pictureSource; }
