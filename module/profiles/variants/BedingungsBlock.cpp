/*
 * Holds a condition made of attribute, operator and value for a host page, which supplies the
 * widgets and the name lookups through the configuration. For attribute and value the block keeps
 * both the key and the shown name; the operator lives in the combo box alone. Zeige loads a stored
 * condition, and the choosers and the clear command change it through the two setters, which keep
 * key, name and button text together. The page reads the result through the getters and passes the
 * keys to Pruefen before saving.
 */
#include "module/profiles/variants/BedingungsBlock.h"
#include "module/choosers/BedingungAttribut.h"
#include "module/choosers/ListenSplitbar.h"
#include "platform/widgets/Modal.h"

namespace {
// The attribute key "<key>#<number>"; false when it is not made of exactly these two parts.
bool TeileKey(const T_LStringW& key, T_LStringW& teil, int& nummer) {
    // "abc#12" gives "abc" and 12, while "abc" and "a#1#2" are refused. The outputs are written
    // only on success, so a caller's defaults survive a refusal.
    size_t pos = key.find(L'#');
    if (pos == T_LStringW::npos || key.find(L'#', pos + 1) != T_LStringW::npos) return false;
    long long n = 0;
    if (!T_LStringW(key.substr(pos + 1)).ToInt(n)) return false;
    teil = T_LStringW(key.substr(0, pos));
    nummer = static_cast<int>(n);
    return true;
}
}  // namespace

void T_ALU_BedingungsBlock::InitEnumData() {
    auto* box = m_view.Get<T_ComboBox>(m_konfig.op);
    if (!box) return;
    box->Clear();
    // Without an operator source the box stays empty, and GetOperator then answers 0.
    for (const T_ListItem& r : m_konfig.operatoren ? m_konfig.operatoren() : T_ListItemList()) box->AddEntry(r.GetColumnText(0), r.data.value);
}

void T_ALU_BedingungsBlock::RegisterEvents(T_Pac_Basis* parent) {
    // The handlers capture this block and the page's agent, so both have to live as long as the
    // view can deliver events.
    m_view.Listen(m_konfig.attribut, EVT_NOTIFY, EVC_BUTTON, [this, parent](T_Event& e) {
        e.SetProcessed();
        OnButtonSelectAttribut(parent);
    });
    m_view.Listen(m_konfig.wert, EVT_NOTIFY, EVC_BUTTON, [this, parent](T_Event& e) {
        e.SetProcessed();
        OnButtonSelectWert(parent);
    });
}

void T_ALU_BedingungsBlock::Zeige(const T_LStringW& attributKey, int op, const T_LStringW& wertKey) {
    T_LStringW teil;
    int nummer = 0;
    // The key is kept even when it cannot be split or named. The button is then empty, but
    // GetEigenschaftKey still returns the stored key, so showing a condition does not lose it.
    m_attributKey = attributKey;
    m_attributKurz = TeileKey(attributKey, teil, nummer) && m_konfig.attributName ? m_konfig.attributName(teil, nummer) : T_LStringW();
    m_wertKey = wertKey;
    m_wertKurz = !wertKey.empty() && m_konfig.wertName ? m_konfig.wertName(wertKey) : T_LStringW();
    if (T_Widget* w = m_view.GetWidget(m_konfig.attribut)) w->SetText(m_attributKurz);
    if (T_Widget* w = m_view.GetWidget(m_konfig.wert)) w->SetText(m_wertKurz);
    if (auto* box = m_view.Get<T_ComboBox>(m_konfig.op)) box->SetCurrent(op == 0 || op == 1 ? op : 0);
}

void T_ALU_BedingungsBlock::ZeigeNeu() { Zeige({}, 0, {}); }

void T_ALU_BedingungsBlock::SetEigenschaftAttribut(const T_LStringW& kurzbez, const T_LStringW& key) {
    // A value belongs to its attribute, so replacing a set attribute by another key, or by the
    // empty one when clearing, drops the value and selects row 0. The same key again, or a first
    // attribute, leaves both as they are.
    if (key != m_attributKey && !m_attributKey.empty()) {
        SetEigenschaftWert({}, {});
        if (auto* box = m_view.Get<T_ComboBox>(m_konfig.op)) box->SetCurrent(0);
    }
    m_attributKurz = kurzbez;
    m_attributKey = key;
    if (T_Widget* w = m_view.GetWidget(m_konfig.attribut)) w->SetText(kurzbez);
}

void T_ALU_BedingungsBlock::SetEigenschaftWert(const T_LStringW& kurzbez, const T_LStringW& key) {
    m_wertKurz = kurzbez;
    m_wertKey = key;
    if (T_Widget* w = m_view.GetWidget(m_konfig.wert)) w->SetText(kurzbez);
}

void T_ALU_BedingungsBlock::OnButtonSelectAttribut(T_Pac_Basis* parent) {
    T_Pac_ALU_ChooseBedingungAttribut chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_BEDINGUNGSATTRIBUTE"), parent,
                                              m_konfig.gruppeAttribute ? m_konfig.gruppeAttribute() : T_ID());
    // On the attribute shown: confirmed untouched, it and its value stay.
    chooser.SetGehalten(m_attributKey);
    // An unchanged key skips the setter, so the button keeps its present text.
    if (chooser.Start() && chooser.GetKey() != m_attributKey) SetEigenschaftAttribut(chooser.GetKurzbez(), chooser.GetKey());
}

void T_ALU_BedingungsBlock::OnButtonSelectWert(T_Pac_Basis* parent) {
    // Tests the shown name, not the key, because the name is what the value chooser is given. An
    // attribute whose name could not be found opens no chooser.
    if (m_attributKurz.empty()) return;
    T_Pac_ALU_ListenSplitbar chooser(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"PRFI_BEDINGUNGSDATEN"), parent, 0, 29,
                                     m_konfig.gruppeWerte ? m_konfig.gruppeWerte() : T_ID(), T_ID(), m_attributKurz, false);
    // On the value shown, by its base key (the list's hidden column).
    if (!m_wertKey.empty()) chooser.SetGehaltenText(2, m_wertKey);
    if (chooser.Start() && chooser.GetNewBasiskey() != m_wertKey) SetEigenschaftWert(chooser.GetNewKurzbez(), chooser.GetNewBasiskey());
}

bool T_ALU_BedingungsBlock::Loeschen() {
    // Clearing the attribute also clears its value, by way of SetEigenschaftAttribut; clearing the
    // value leaves the attribute and the operator.
    if (ChooseButton_EigenschaftAttribut_HasFocus()) OnChooseButton_DeleteEigenschaftAttribut();
    else if (ChooseButton_EigenschaftWert_HasFocus()) OnChooseButton_DeleteEigenschaftWert();
    else return false;
    return true;
}

bool T_ALU_BedingungsBlock::ChooseButton_EigenschaftAttribut_HasFocus() const {
    T_Widget* w = m_view.GetWidget(m_konfig.attribut);
    return w && w->HasFocus();
}

bool T_ALU_BedingungsBlock::ChooseButton_EigenschaftWert_HasFocus() const {
    T_Widget* w = m_view.GetWidget(m_konfig.wert);
    return w && w->HasFocus();
}

bool T_ALU_BedingungsBlock::HatFokus() const {
    return ChooseButton_EigenschaftAttribut_HasFocus() || ChooseButton_EigenschaftWert_HasFocus();
}

int T_ALU_BedingungsBlock::GetOperator() const {
    auto* box = m_view.Get<T_ComboBox>(m_konfig.op);
    // A negative current row means no selection and is reported as row 0, the same row that Zeige
    // falls back to.
    return box && box->GetCurrent() >= 0 ? box->GetCurrent() : 0;
}

bool T_ALU_BedingungsBlock::Pruefen(const T_LStringW& attributKey, const T_LStringW& wertKey) const {
    // Judges the keys passed in, not those of the block. No attribute passes whatever the value
    // is; an attribute with an empty value key is refused.
    if (attributKey.empty() || !wertKey.empty()) return true;
    T_MessageBox(L"ALU_MSG_EIGENSCHAFT_OHNE_WERT", m_konfig.caption, T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    return false;
}

void T_ALU_BedingungsBlock::SetReadOnly(bool readOnly) {
    // A widget the page does not have is skipped.
    for (int id : {m_konfig.attribut, m_konfig.op, m_konfig.wert})
        if (T_Widget* w = m_view.GetWidget(id)) w->SetReadOnly(readOnly);
}
