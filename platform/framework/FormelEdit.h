#pragma once
#include "platform/framework/Component.h"
#include "platform/framework/Formel.h"
#include "platform/framework/Gehalten.h"
#include "platform/framework/Model.h"

// The formula editor's model: the formula object of the class being edited (not owned), the
// text being edited, and the module and configuration names its layout is kept under.
class T_Pac_Model_FormelEdit : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_FormelEdit)
public:
    T_Pac_Model_FormelEdit(T_Uc_Basis* uc, bool flag);
    void SetModulname(const T_LStringW& n) { m_modulname = n; }
    const T_LStringW& GetModulname() const { return m_modulname; }
    void SetConfigname(const T_LStringW& n) { m_configname = n; }
    const T_LStringW& GetConfigname() const { return m_configname; }
    void SetFormel(IFormel* f) { m_formel = f; }
    IFormel* GetFormel() const { return m_formel; }
    // The text as the user sees it (display form).
    void SetNewFormel(const T_LStringW& f) { m_newFormel = f; }
    const T_LStringW& GetNewFormel() const { return m_newFormel; }
    // The text with its line breaks turned into blanks.
    T_LStringW GetNewFormelInOneLine() const;
    // The decimal separator of the display form; the user's language gives it.
    void SetDezimaltrenner(wchar_t s) { m_dezimaltrenner = s; }
    wchar_t GetDezimaltrenner() const { return m_dezimaltrenner; }
    // Checks the text as the formula's class does; false with the reasons in err.
    bool PruefeFormel(T_Error& err);
private:
    IFormel* m_formel = nullptr;
    T_LStringW m_modulname, m_configname, m_newFormel;
    wchar_t m_dezimaltrenner;
};

// The formula editor: the formula text beside the element tree of its class, the operators and
// the functions; a double click inserts an element. The text is checked on confirmation.
class T_Pac_FormelEdit : public T_Pac_Basis {
    PX_CLASS(T_Pac_FormelEdit)
public:
    T_Pac_FormelEdit(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Pac_Model_FormelEdit* model);
    ~T_Pac_FormelEdit() override;
};

class T_Pac_View_FormelEdit : public T_View_Basis {
    PX_CLASS(T_Pac_View_FormelEdit)
public:
    enum { ID_FORMEL = 1, ID_ELEMENTE = 2, ID_OPERATOREN = 3, ID_FUNKTIONEN = 4 };
    T_Pac_View_FormelEdit(T_Pac_Basis* pac, T_Pac_Model_FormelEdit* model, T_WidgetContainer* base);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, Refresh, UpdateModelData, SetFocusOnPacWidget, LoadUserData, SaveUserData)
    // Puts an element at the end of the text.
    void Einfuegen(const T_LStringW& element);
private:
    T_Pac_Model_FormelEdit* m_editModel;
    T_Edit* m_formel = nullptr;
    T_TreeView* m_elemente = nullptr;
    T_ListView* m_operatoren = nullptr;
    T_ListView* m_funktionen = nullptr;
    // The text as typed or inserted: an insertion deleted again is no change.
    T_ALU_Gehalten<T_LStringW> m_text{*this, [this] { return m_formel ? m_formel->GetText() : T_LStringW(); }, {ID_FORMEL}};
};

class T_Pac_Ctrl_FormelEdit : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_FormelEdit)
public:
    T_Pac_Ctrl_FormelEdit(T_Pac_Model_FormelEdit* model, T_View_Basis* view, T_Pac_Basis* pac)
        : T_Ctrl_Basis(nullptr, model, view, pac), m_editModel(model) {}
    bool ValidateData() override;
private:
    T_Pac_Model_FormelEdit* m_editModel;
};
