#pragma once
#include "module/formulas/FormelEnums.h"
#include "platform/framework/Formel.h"

// The vocabulary of a formula class: the union of its enumerations, not case-sensitive, the
// values left empty. One object per class and process.
class T_ALU_FormelVars {
    PX_CLASS_ROOT(T_ALU_FormelVars)
public:
    virtual ~T_ALU_FormelVars() = default;
    const T_FormularValueVarList& GetVars() const { return m_vars; }
protected:
    explicit T_ALU_FormelVars(const T_LStringW& formelKlasse);
private:
    T_FormularValueVarList m_vars;
};

// What the seven formula classes share; each class is a row of the table in FormelKlassen.cpp.
class T_ALU_FormelKlasse : public T_Formel {
    PX_CLASS(T_ALU_FormelKlasse)
public:
    // Empties the tree, then the root node and the class's sections in order.
    bool FillElementTree(T_TreeList& tree) override;
    // The display text of a value of the class's enumerations; other texts come back unchanged.
    T_LStringW GibEnumText(const T_LStringW& wert) const;
    // Empties the array and fills it with the class's variable names.
    bool GetVarNames(T_String_Array& out) const;
    // Sets the formula from its display form; a refusal is shown through the active error
    // handler (a message box, or the log of a running job).
    bool SetFormelByTranslationShowErrors(const T_LStringW& formel, wchar_t decimalSeparator);
    bool SetFormel(const T_LStringW& formel, T_Error& err) override { return T_Formel::SetFormel(formel, err); }
    // The formula editor's configuration name of the class.
    const T_LStringW& GetKonfigurationsname() const;
    // The text keys of the element tree's sections in order (the leaves of the machining times
    // stand below the root, without a key).
    std::vector<T_LStringW> GetAbschnittSchluessel() const;
protected:
    explicit T_ALU_FormelKlasse(const T_LStringW& klasse);
private:
    int m_def;
};

#define PX_FORMELKLASSE(Klasse, Vars, GibVars)                                                    \
    class Vars : public T_ALU_FormelVars {                                                        \
        PX_CLASS(Vars)                                                                            \
    public:                                                                                       \
        Vars() : T_ALU_FormelVars(L## #Klasse) {}                                                 \
    };                                                                                            \
    class Klasse : public T_ALU_FormelKlasse {                                                    \
        PX_CLASS(Klasse)                                                                          \
    public:                                                                                       \
        Klasse() : T_ALU_FormelKlasse(StaticClassName()) {}                                       \
        static const Vars* GibVars() { return ALU_FormelSingleton<Vars>(); }                      \
        const T_FormularValueVarList* GetFormelVars() const override { return &GibVars()->GetVars(); } \
        std::unique_ptr<T_Formel> CreateNew() const override { return std::make_unique<Klasse>(); } \
    };
#include "module/formulas/FormelKlassen.def"
#undef PX_FORMELKLASSE
