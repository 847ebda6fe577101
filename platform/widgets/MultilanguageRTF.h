#pragma once
#include "platform/runtime/Archive.h"
#include "platform/runtime/String.h"
#include "platform/widgets/MultiLanguageText.h"
#include "platform/widgets/Widget.h"

// A print text in the offered languages: one language is shown at a time and the user switches
// between them; the texts of languages not offered stay as they came. It is loaded and saved as
// the archive of a T_MultiLanguageRTFText. While no text differs from what was loaded, a save
// gives back the loaded bytes themselves (a blob another tool wrote in its own order stays so).
class T_MultilanguageRTF : public T_Widget {
    PX_CLASS(T_MultilanguageRTF)
public:
    T_MultilanguageRTF(T_Widget* parent, int id);

    // The languages every multilingual print text offers: codes and their names, in the same
    // order; false (nothing changes) for lists of other lengths or none.
    static bool SetAvailableLanguages(const T_String_Array& codes, const T_String_Array& names);
    static const T_String_Array& GetAvailableCodes();
    static const T_String_Array& GetAvailableNames();

    // The languages the widget offers (the available ones, else the user's) and their names.
    T_String_Array GetLanguages() const;
    T_LStringW GetLanguageName(const T_LStringW& code) const;
    // The language shown; the program sets it without changing a text.
    const T_LStringW& GetLanguage() const { return m_language; }
    void SetLanguage(const T_LStringW& code);
    // Gesture: the user switches to another offered language (what is being typed is taken
    // first). Reading another language needs no edit access.
    bool ChooseLanguage(const T_LStringW& code);

    // A language's own text as the widget holds it now.
    T_LStringW GetLanguageText(const T_LStringW& code) const { return m_texts.GetOwnText(code); }
    // The program's text for the shown language.
    void SetText(const T_LStringW& t) override;
    // Gestures as on a multi-line edit, for the shown language: refused without input or when
    // the text is longer than the limit.
    bool Type(const T_LStringW& text);
    bool TypeWithoutLeaving(const T_LStringW& text);
    void SetPendingText(const T_LStringW& text);
    bool HasPendingInput() const override { return m_pending; }
    const T_LStringW& GetPendingText() const { return m_pendingText; }
    bool FinishTyping() override;
    // The most characters a language's text takes; 0: no limit.
    void SetMaxLength(int n) { m_maxLength = n; }
    int GetMaxLength() const { return m_maxLength; }

    // Shows the text of the archive; false (and empty) when it holds no such text.
    bool LoadFromArchive(const T_Archive& archive);
    // Writes the texts into the archive (the loaded bytes while nothing differs); an empty
    // archive for no text at all.
    bool SaveToArchive(T_Archive& archive) const;
    // No text in any language.
    void Clear();
    // Shows a record's print text as stored (an empty one clears the widget).
    void LoadText(const T_MultiLanguageRTFText& text);
    // Only when a language's text differs from what was loaded: text takes the widget's texts
    // and true; otherwise text stays as it is (a stored text is never written anew).
    bool TakeChangedText(T_MultiLanguageRTFText& text) const;
    // A language's text differs from what was loaded or cleared.
    bool IsModified() const { return m_texts.ToBlob() != m_read.ToBlob(); }
    // Every language's text in one string: what a comparison of the shown state looks at.
    T_LStringW GetContentKey() const;

private:
    void ShowLanguage();
    T_MultiLanguageRTFText m_texts, m_read;
    std::vector<uint8_t> m_loaded;
    T_LStringW m_language, m_pendingText;
    bool m_pending = false;
    int m_maxLength = 0;
};
