#pragma once
#include "platform/settings/UserSettings.h"
#include <functional>

// The condition of an additional-profile entry on a dialog page: a condition attribute (choose
// button), an operator (combo box) and a value of the attribute (choose button). The pages of
// the additional profiles of profiles and of the frame, sash, fixed-glazing and coupling systems
// declare it with their widget ids and how their model names attributes and values.
class T_ALU_BedingungsBlock {
public:
    struct Konfig {
        int attribut = 0, op = 0, wert = 0;  // widget ids
        // The profile group whose attributes the attribute chooser lists, and the one whose
        // values the value chooser lists.
        std::function<T_ID()> gruppeAttribute, gruppeWerte;
        // Shown names of a stored attribute key ("<key>#<number>") and value key; empty: none.
        std::function<T_LStringW(const T_LStringW& key, int nummer)> attributName;
        std::function<T_LStringW(const T_LStringW& key)> wertName;
        std::function<T_ListItemList()> operatoren;
        // Caption of the refusal of an attribute without a value.
        const wchar_t* caption = L"TST_ZusatzprofilZuordnen";
    };
    T_ALU_BedingungsBlock(T_ALU_ViewBasis& view, Konfig konfig) : m_view(view), m_konfig(std::move(konfig)) {}

    // Fills the operator box (InitEnumData).
    void InitEnumData();
    // The choose buttons open their choosers on the page's agent.
    void RegisterEvents(T_Pac_Basis* parent);
    // Shows a stored condition; an operator other than 0 or 1 shows row 0.
    void Zeige(const T_LStringW& attributKey, int op, const T_LStringW& wertKey);
    // A new entry: no condition, operator row 0.
    void ZeigeNeu();
    // A chosen attribute: another one than before clears the value and resets the operator.
    void SetEigenschaftAttribut(const T_LStringW& kurzbez, const T_LStringW& key);
    void SetEigenschaftWert(const T_LStringW& kurzbez, const T_LStringW& key);
    void OnButtonSelectAttribut(T_Pac_Basis* parent);
    // Only with an attribute shown.
    void OnButtonSelectWert(T_Pac_Basis* parent);
    // The clear command: clears the attribute or the value, whichever choose button has the
    // focus; false when neither has it.
    bool Loeschen();
    // One of the two choose buttons has the focus.
    bool HatFokus() const;
    bool ChooseButton_EigenschaftAttribut_HasFocus() const;
    bool ChooseButton_EigenschaftWert_HasFocus() const;
    void OnChooseButton_DeleteEigenschaftAttribut() { SetEigenschaftAttribut({}, {}); }
    void OnChooseButton_DeleteEigenschaftWert() { SetEigenschaftWert({}, {}); }
    // The selected operator row (0 without one).
    int GetOperator() const;
    const T_LStringW& GetAttribut() const { return m_attributKurz; }
    const T_LStringW& GetEigenschaftKey() const { return m_attributKey; }
    const T_LStringW& GetWert() const { return m_wertKurz; }
    const T_LStringW& GetWertKey() const { return m_wertKey; }
    // An attribute without a value is refused with a message box; true otherwise.
    bool Pruefen(const T_LStringW& attributKey, const T_LStringW& wertKey) const;
    void SetReadOnly(bool readOnly);

private:
    T_ALU_ViewBasis& m_view;
    Konfig m_konfig;
    T_LStringW m_attributKurz, m_attributKey, m_wertKurz, m_wertKey;
};
