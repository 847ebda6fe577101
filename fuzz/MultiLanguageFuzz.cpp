// Any bytes as a multi-language print text: refused or read, and what is read comes back the same.
#include "platform/widgets/MultiLanguageText.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    T_MultiLanguageRTFText t;
    if (!t.SetFromMultiLanguageText(std::vector<uint8_t>(data, data + size))) return 0;
    T_MultiLanguageRTFText back;
    if (!back.SetFromMultiLanguageText(t.ToBlob())) std::abort();
    for (const wchar_t* lang : {L"de", L"en", L"fr"})
        if (back.GetText(lang) != t.GetText(lang)) std::abort();
    return 0;
}
