/*
 * Keeps one text per language and shows the text of a single language at a time. Typed text waits
 * as pending input until FinishTyping hands it to Type, which checks access and length, stores it
 * under the shown language and sends the notices. Loading keeps the raw bytes and a second copy of
 * the texts, so that a save can tell whether a text differs and give back those bytes when none
 * does. The offered languages are shared by all instances; while none are set, the user's own
 * language stands in.
 */
#include "platform/widgets/MultilanguageRTF.h"
#include "platform/widgets/Notify.h"
#include "platform/widgets/Resource.h"
#include <algorithm>

namespace {
// Parallel lists: the name at an index belongs to the code at the same index.
T_String_Array g_codes, g_names;
}

bool T_MultilanguageRTF::SetAvailableLanguages(const T_String_Array& codes, const T_String_Array& names) {
    if (codes.size() != names.size() || codes.empty()) return false;
    g_codes = codes;
    g_names = names;
    return true;
}
const T_String_Array& T_MultilanguageRTF::GetAvailableCodes() { return g_codes; }
const T_String_Array& T_MultilanguageRTF::GetAvailableNames() { return g_names; }

T_MultilanguageRTF::T_MultilanguageRTF(T_Widget* parent, int id) : T_Widget(parent, id), m_texts(2), m_read(2) {
    const T_String_Array codes = GetLanguages();
    const T_LStringW user = TGetResource().GetLanguage();
    // GetLanguages gives at least one code, so front() is valid when the user's language is not
    // offered: with "de" and "en" offered, a user set to "fr" starts with "de".
    m_language = std::find(codes.begin(), codes.end(), user) != codes.end() ? user : codes.front();
}

T_String_Array T_MultilanguageRTF::GetLanguages() const {
    if (!g_codes.empty()) return g_codes;
    T_LStringW user = TGetResource().GetLanguage();
    return {user.empty() ? T_LStringW(L"de") : user};
}

T_LStringW T_MultilanguageRTF::GetLanguageName(const T_LStringW& code) const {
    auto it = std::find(g_codes.begin(), g_codes.end(), code);
    if (it != g_codes.end() && g_names.size() == g_codes.size()) return g_names[static_cast<size_t>(it - g_codes.begin())];
    return code;
}

void T_MultilanguageRTF::ShowLanguage() {
    m_pending = false;
    m_pendingText.clear();
    // The base SetText only shows the string; the class's own one would write it back into
    // m_texts. GetOwnText leaves the field empty for a language without a text, so no other
    // language's text appears under it.
    T_Widget::SetText(m_texts.GetOwnText(m_language));
    Changed();
}

void T_MultilanguageRTF::SetLanguage(const T_LStringW& code) {
    const T_String_Array codes = GetLanguages();
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) return;
    m_language = code;
    ShowLanguage();
}

bool T_MultilanguageRTF::ChooseLanguage(const T_LStringW& code) {
    if (!IsShown() || !IsEnabled()) return false;
    const T_String_Array codes = GetLanguages();
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) return false;
    // Pending text belongs to the language still shown, so it is stored before m_language changes;
    // when it is refused, the language stays.
    if (!FinishTyping()) return false;
    SetLanguage(code);
    return true;
}

void T_MultilanguageRTF::SetText(const T_LStringW& t) {
    m_pending = false;
    m_pendingText.clear();
    m_texts.SetText(m_language, t);
    T_Widget::SetText(t);
    Changed();
}

bool T_MultilanguageRTF::TypeWithoutLeaving(const T_LStringW& text) {
    if (!UserMayAct()) return false;
    SetFocus();
    SetPendingText(text);
    return true;
}

void T_MultilanguageRTF::SetPendingText(const T_LStringW& text) {
    // Text equal to the stored one counts as nothing pending.
    m_pending = text != GetText();
    m_pendingText = m_pending ? text : T_LStringW();
}

bool T_MultilanguageRTF::FinishTyping() {
    if (!m_pending) return true;
    // A copy, since Type takes a reference and m_pendingText is cleared before the text is used.
    T_LStringW text = m_pendingText;
    m_pending = false;
    m_pendingText.clear();
    return Type(text);
}

bool T_MultilanguageRTF::Type(const T_LStringW& text) {
    m_pending = false;
    m_pendingText.clear();
    if (!UserMayAct()) return false;
    // With a limit of 5, a text of length 6 is refused and the stored one stays.
    if (m_maxLength > 0 && text.GetLength() > m_maxLength) {
        ALU_Melde(this, {EV_INPUTREFUSED}, [&text](T_NotifyEvent& e) { e.text = text; });
        return false;
    }
    SetFocus();
    if (text != GetText()) {
        // Goes out while the old text is still held.
        ALU_MeldeVorher(this, EV_TEXTCHANGED);
        m_texts.SetText(m_language, text);
        T_Widget::SetText(text);
        ALU_Melde(this, {EV_TEXTCHANGED}, [&text](T_NotifyEvent& e) { e.text = text; });
    }
    // Sent for an unchanged text too, as the end of the edit.
    ALU_Melde(this, {EV_EDITFINISHED}, [&text](T_NotifyEvent& e) { e.text = text; });
    return true;
}

bool T_MultilanguageRTF::LoadFromArchive(const T_Archive& archive) {
    const bool ok = m_texts.SetFromMultiLanguageText(archive.GetBytes());
    // After a failed load no bytes are kept, so an unmodified save writes an empty archive.
    m_loaded = ok ? archive.GetBytes() : std::vector<uint8_t>();
    m_read = m_texts;
    ShowLanguage();
    return ok;
}

bool T_MultilanguageRTF::SaveToArchive(T_Archive& archive) const {
    archive = T_Archive(IsModified() ? m_texts.ToBlob() : m_loaded);
    return true;
}

void T_MultilanguageRTF::Clear() {
    m_texts.SetFromMultiLanguageText({});
    m_read = m_texts;
    m_loaded.clear();
    ShowLanguage();
}

void T_MultilanguageRTF::LoadText(const T_MultiLanguageRTFText& text) {
    T_Archive archive;
    if (text.GetMultilanguageText(archive)) LoadFromArchive(archive);
    else Clear();
}

bool T_MultilanguageRTF::TakeChangedText(T_MultiLanguageRTFText& text) const {
    T_Archive archive;
    return IsModified() && SaveToArchive(archive) && text.SetMultilanguageText(archive);
}

T_LStringW T_MultilanguageRTF::GetContentKey() const {
    T_LStringW key;
    // Shifted by one so that no character is zero: byte 0 becomes 1, 255 becomes 256.
    for (uint8_t b : m_texts.ToBlob()) key += static_cast<wchar_t>(b + 1);
    return key;
}
