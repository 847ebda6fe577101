#pragma once
#include "platform/runtime/Archive.h"
#include <map>

// A print text in several languages, kept together in one blob: an archive of Int32 version (1),
// Int32 count, then count pairs of language code and text. The texts are plain; a language
// without a text shows the German one, else the first there is.
// A print text as the records keep it: the blob below.
using T_MultiLanguageText = std::vector<uint8_t>;

class T_MultiLanguageRTFText {
public:
    // compression: kept for callers that pass it; the blob is not compressed.
    explicit T_MultiLanguageRTFText(int compression = 0) : m_compression(compression) {}
    // False (and empty) when the blob is not such a text; an empty blob is an empty text.
    bool SetFromMultiLanguageText(const std::vector<uint8_t>& blob);
    std::vector<uint8_t> ToBlob() const;
    T_MultiLanguageText GetMultiLanguageText() const { return ToBlob(); }
    // The text through an archive of its blob: out receives it (false when there is no text),
    // in gives it (false when the archive holds no such text).
    bool GetMultilanguageText(T_Archive& out) const {
        if (IsEmpty()) return false;
        out = T_Archive(ToBlob());
        return true;
    }
    bool SetMultilanguageText(const T_Archive& in) { return SetFromMultiLanguageText(in.GetBytes()); }
    void SetText(const T_LStringW& language, const T_LStringW& text);
    T_LStringW GetText(const T_LStringW& language) const;
    // That language's own text: empty where it has none (no other language stands in).
    T_LStringW GetOwnText(const T_LStringW& language) const {
        auto it = m_texts.find(language);
        return it != m_texts.end() ? it->second : T_LStringW();
    }
    bool IsEmpty() const { return m_texts.empty(); }
    int GetCompression() const { return m_compression; }
private:
    int m_compression;
    std::map<T_LStringW, T_LStringW> m_texts;
};

inline bool T_MultiLanguageRTFText::SetFromMultiLanguageText(const std::vector<uint8_t>& blob) {
    m_texts.clear();
    if (blob.empty()) return true;
    T_Archive a(blob);
    int32_t version = 0, n = 0;
    if (!a.ReadInt32(version) || version != 1 || !a.ReadInt32(n) || n < 0) return false;
    for (int32_t i = 0; i < n; ++i) {
        T_LStringW lang, text;
        if (!a.ReadString(lang) || !a.ReadString(text)) {
            m_texts.clear();
            return false;
        }
        m_texts[lang] = text;
    }
    return true;
}

inline std::vector<uint8_t> T_MultiLanguageRTFText::ToBlob() const {
    if (m_texts.empty()) return {};
    T_Archive a;
    a.WriteInt32(1);
    a.WriteInt32(static_cast<int32_t>(m_texts.size()));
    for (const auto& [lang, text] : m_texts) {
        a.WriteString(lang);
        a.WriteString(text);
    }
    return a.GetBytes();
}

inline void T_MultiLanguageRTFText::SetText(const T_LStringW& language, const T_LStringW& text) {
    if (text.empty()) m_texts.erase(language);
    else m_texts[language] = text;
}

inline T_LStringW T_MultiLanguageRTFText::GetText(const T_LStringW& language) const {
    for (const T_LStringW& l : {language, T_LStringW(L"de")}) {
        auto it = m_texts.find(l);
        if (it != m_texts.end()) return it->second;
    }
    return m_texts.empty() ? T_LStringW() : m_texts.begin()->second;
}
