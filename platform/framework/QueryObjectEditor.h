#pragma once
#include "platform/framework/Component.h"
#include "platform/framework/QueryObject.h"

using AT_ArrayMode = int;

// The modal dialogs that make and change one entry of a condition tree: a field (from the
// definition only), a comparison and a value, or a second field, or a term. Each is true when
// the user confirmed; a new entry is appended at the end of the tree. process names the module
// (its texts), key the dialog.
class T_QueryObjectEntryEditor {
public:
    static bool NewEntry(const T_LStringW& process, const T_LStringW& key, T_QueryObject& qo, const T_FieldContainerDef& def,
                         T_Pac_Basis* parent, AT_ArrayMode mode);
    static bool NewTerm(const T_LStringW& process, const T_LStringW& key, T_QueryObject& qo, const T_FieldContainerDef& def,
                        T_Pac_Basis* parent, AT_ArrayMode mode);
    static bool NewEntryFieldToField(const T_LStringW& process, const T_LStringW& key, T_QueryObject& qo,
                                     const T_FieldContainerDef& def, T_Pac_Basis* parent, AT_ArrayMode mode);
    static bool EditEntry(const T_LStringW& process, const T_LStringW& key, T_QueryObjectEntryBase& entry,
                          const T_FieldContainerDef& def, T_Pac_Basis* parent, AT_ArrayMode mode);
};

// The dialog of one entry; it edits a copy and hands it back only when confirmed.
class T_Pac_QueryObjectEntry : public T_Pac_Basis {
    PX_CLASS(T_Pac_QueryObjectEntry)
public:
    T_Pac_QueryObjectEntry(T_PacRunMode* runMode, T_Pac_Basis* parent, T_QueryObjectEntryBase& entry, const T_FieldContainerDef& def);
    ~T_Pac_QueryObjectEntry() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }

private:
    std::unique_ptr<T_Model_Basis> m_model;
};

class T_Pac_View_QueryObjectEntry : public T_View_Basis {
    PX_CLASS(T_Pac_View_QueryObjectEntry)
public:
    enum { ID_FELD = 1, ID_OPERATOR = 2, ID_WERT = 3, ID_FELD2 = 4 };
    T_Pac_View_QueryObjectEntry(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, T_QueryObjectEntryBase& entry,
                                const T_FieldContainerDef& def);
    PX_HOOKS(Create, Refresh, UpdateModelData)

private:
    T_QueryObjectEntryBase& m_entry;
    const T_FieldContainerDef& m_def;
};

// Refuses an entry without a field (or without a second field, or a term without text).
class T_Pac_Ctrl_QueryObjectEntry : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_QueryObjectEntry)
public:
    T_Pac_Ctrl_QueryObjectEntry(T_Model_Basis* m, T_View_Basis* v, T_Pac_Basis* pac, T_QueryObjectEntryBase& entry)
        : T_Ctrl_Basis(nullptr, m, v, pac), m_entry(entry) {}
    bool ValidateData() override;
    bool SaveData() override { return true; }
    bool RejectData() override { return true; }

private:
    T_QueryObjectEntryBase& m_entry;
};
