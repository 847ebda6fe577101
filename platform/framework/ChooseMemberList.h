#pragma once
#include "platform/framework/Component.h"

// What the choose-members dialog works on: the rows that can be chosen (the pool) and the rows
// chosen (the set). A row is known by the text of its first column.
class T_Pac_Model_ChooseMemberList : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ChooseMemberList)
public:
    void SetMemberPool(T_ListItemList& pool) { m_pool = pool; }
    void SetMemberSet(T_ListItemList& set) { m_set = set; }
    void GetMemberSet(T_ListItemList& out) const { out = m_set; }
    const T_ListItemList& GetMemberPool() const { return m_pool; }
    const T_ListItemList& GetMembers() const { return m_set; }
    void TakeMembers(T_ListItemList set) { m_set = std::move(set); }
private:
    T_ListItemList m_pool, m_set;
};

// The framework's choose-members dialog: the pool rows not chosen on the left, the chosen rows
// on the right, buttons (and double clicks) move rows across. Start answers true when the user
// confirmed; the model's set then holds the chosen rows in pool order.
class T_Pac_ChooseMemberList : public T_Pac_Basis {
    PX_CLASS(T_Pac_ChooseMemberList)
public:
    T_Pac_ChooseMemberList(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Pac_Model_ChooseMemberList* model);
    ~T_Pac_ChooseMemberList() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
};

class T_Pac_View_ChooseMemberList : public T_View_Basis {
    PX_CLASS(T_Pac_View_ChooseMemberList)
public:
    enum { ID_POOL = 1, ID_SET = 2, ID_ADD = 3, ID_REMOVE = 4, ID_ADD_ALL = 5, ID_REMOVE_ALL = 6 };
    T_Pac_View_ChooseMemberList(T_Pac_Basis* pac, T_Pac_Model_ChooseMemberList* model, T_WidgetContainer* base);
    PX_HOOKS(Create, RegisterEvents, Refresh, UpdateModelData)
    T_ListView* GetPoolList() const { return Get<T_ListView>(ID_POOL); }
    T_ListView* GetSetList() const { return Get<T_ListView>(ID_SET); }
    // Moves the selected rows (all rows) from one list to the other.
    void Hinzufuegen(bool alle);
    void Entfernen(bool alle);
private:
    void Fuelle(const T_ListItemList& chosen);
    T_ListItemList Chosen() const;
    T_Pac_Model_ChooseMemberList* m_members;
    T_ListItemList m_chosen;
};
