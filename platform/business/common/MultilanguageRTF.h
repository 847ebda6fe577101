#pragma once
#include "platform/runtime/String.h"

// The languages every multilingual print text offers.
class T_MultilanguageRTF {
public:
    static bool SetAvailableLanguages(const T_String_Array& codes, const T_String_Array& names);
    static const T_String_Array& GetAvailableCodes();
    static const T_String_Array& GetAvailableNames();
};

// Pictures of the business library (folder pictures of manufacturers, series...).
void ALU_RegisterPixmapPictureSource();
bool ALU_IsPixmapPictureSourceRegistered();
