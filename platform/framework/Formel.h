#pragma once
#include "platform/framework/Enum.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/FormularValue.h"
#include "platform/widgets/Widgets.h"
#include <memory>

// The variable name a leaf of a formula editor's element tree inserts.
class T_FormelElementData : public T_ItemDataBase {
public:
    explicit T_FormelElementData(const T_LStringW& name) : name(name) {}
    T_LStringW name;
};

// The element tree a formula class fills: nodes below a root position (null).
class T_TreeList {
public:
    void RemoveAll() { m_roots.clear(); }
    // The root position, below which the first nodes go.
    T_TreeItem* Reset() const { return nullptr; }
    // Adds a node below a position (null: the root position); returns the node's own position.
    T_TreeItem* AddChild(T_TreeItem* parent, std::unique_ptr<T_TreeItem> item) {
        if (parent) return parent->AddChild(std::move(item));
        m_roots.push_back(std::move(item));
        return m_roots.back().get();
    }
    const std::vector<std::unique_ptr<T_TreeItem>>& GetRoots() const { return m_roots; }
    std::vector<std::unique_ptr<T_TreeItem>> TakeRoots() { return std::move(m_roots); }
private:
    std::vector<std::unique_ptr<T_TreeItem>> m_roots;
};

// A formula: a text over the variables of its class, kept in its stored form (a point as decimal
// separator, a comma between arguments, variables as the class spells them, functions in upper
// case). The display form uses the user's decimal separator; with a decimal comma the arguments
// are separated by a semicolon, so the two never clash.
class IFormel {
    PX_CLASS_ROOT(IFormel)
public:
    virtual ~IFormel() = default;
    virtual bool GetAllValidVars(T_FormularValueVarList& out) const = 0;
    virtual bool GetAllValidVarsForInput(T_FormularValueVarList& out) const = 0;
    virtual bool FillElementTree(T_TreeList& tree) = 0;
    virtual bool GetUsedVars(T_FormularValueVarList& out, T_Error& err) const = 0;
    // Symbols and their descriptions, index for index.
    virtual bool GetOperatorList(T_String_Array& symbols, T_String_Array& texts) const = 0;
    virtual bool GetFunctionList(T_String_Array& names, T_String_Array& texts) const = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool IsValid() const = 0;
    virtual T_LStringW GetFormelByTranslation(wchar_t decimalSeparator) const = 0;
    // The display form with the separator the formula was last set with.
    virtual T_LStringW GetTranslatedFormel() const = 0;
    virtual T_LStringW GetFormel() const = 0;
    // From the stored form; a text that does not parse is refused (err says where and why) and
    // the formula stays as it was.
    virtual bool SetFormel(const T_LStringW& formel, T_Error& err) = 0;
    // From the display form with that decimal separator.
    virtual bool SetFormelByTranslation(const T_LStringW& formel, wchar_t decimalSeparator, T_Error& err) = 0;
    // Evaluates the formula with the values of vars.
    virtual bool Calc(T_FormularValueVarList& vars, T_FormularValue& result, T_Error& err) const = 0;
    // A validator of input fields taking the display form (with the point; with a separator).
    virtual std::unique_ptr<T_Validator> CreateValidator() const = 0;
    virtual std::unique_ptr<T_Validator> CreateValidator(wchar_t decimalSeparator) const = 0;
    virtual void StoreToArchive(T_Archive& ar, T_ArchiveInfo* info) const = 0;
    virtual void LoadFromArchive(T_Archive& ar, T_ArchiveInfo* info) = 0;
    virtual int ArchiveSize(T_ArchiveInfo* info) const = 0;
    int GetArchiveSize() const { return ArchiveSize(nullptr); }
    virtual std::unique_ptr<IFormel> CreateCopy() const = 0;
};

// The formula base on the expression parser (muparser). A formula class gives its variables
// (GetFormelVars), its element tree and CreateNew.
class T_Formel : public IFormel {
    PX_CLASS(T_Formel)
public:
    T_Formel() = default;
    // The variables of the class; null: a formula without variables.
    virtual const T_FormularValueVarList* GetFormelVars() const { return nullptr; }
    virtual std::unique_ptr<T_Formel> CreateNew() const { return std::make_unique<T_Formel>(); }

    bool GetAllValidVars(T_FormularValueVarList& out) const override;
    bool GetAllValidVarsForInput(T_FormularValueVarList& out) const override { return GetAllValidVars(out); }
    bool FillElementTree(T_TreeList& tree) override { tree.RemoveAll(); return true; }
    bool GetUsedVars(T_FormularValueVarList& out, T_Error& err) const override;
    bool GetOperatorList(T_String_Array& symbols, T_String_Array& texts) const override;
    bool GetFunctionList(T_String_Array& names, T_String_Array& texts) const override;
    bool IsEmpty() const override { return m_formel.Trimmed().empty(); }
    bool IsValid() const override;
    T_LStringW GetFormelByTranslation(wchar_t decimalSeparator) const override;
    T_LStringW GetTranslatedFormel() const override { return GetFormelByTranslation(m_separator); }
    T_LStringW GetFormel() const override { return m_formel; }
    bool SetFormel(const T_LStringW& formel, T_Error& err) override;
    bool SetFormelByTranslation(const T_LStringW& formel, wchar_t decimalSeparator, T_Error& err) override;
    bool Calc(T_FormularValueVarList& vars, T_FormularValue& result, T_Error& err) const override;
    std::unique_ptr<T_Validator> CreateValidator() const override { return CreateValidator(L'.'); }
    std::unique_ptr<T_Validator> CreateValidator(wchar_t decimalSeparator) const override;
    void StoreToArchive(T_Archive& ar, T_ArchiveInfo* info) const override;
    void LoadFromArchive(T_Archive& ar, T_ArchiveInfo* info) override;
    int ArchiveSize(T_ArchiveInfo* info) const override;
    std::unique_ptr<IFormel> CreateCopy() const override;

    // Which names a formula may use: the vocabulary's variables, or, for a formula field without
    // a class of its own, any name beginning with a letter that is not a function (only the
    // syntax and the trial evaluation are checked then).
    enum class Namen { Vokabular, Beliebig };
    // Checks a display form over a vocabulary; gives the stored form, or false with the reason
    // (the kind, the name and the position, counted from 1) in err.
    static bool Translate(const T_LStringW& display, wchar_t decimalSeparator, const T_FormularValueVarList* vars,
                          T_LStringW& stored, T_Error& err, Namen namen = Namen::Vokabular);

    // A stored form as the user reads it with that decimal separator.
    static T_LStringW Anzeige(const T_LStringW& stored, wchar_t decimalSeparator);

private:
    T_LStringW m_formel;
    wchar_t m_separator = L'.';
};
