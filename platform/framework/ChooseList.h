#pragma once
#include "platform/framework/Component.h"

// What the choose-list dialog offers: rows, some of them ticked at opening, and after a
// confirmation the rows ticked.
class T_Pac_Model_ChooseList : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ChooseList)
public:
    // checked: the rows ticked at opening, by position.
    void SetKomponenten(T_ListItemList rows, std::vector<bool> checked = {}) {
        m_rows = std::move(rows);
        m_checked = std::move(checked);
        m_checked.resize(m_rows.size(), false);
    }
    const T_ListItemList& GetKomponenten() const { return m_rows; }
    const std::vector<bool>& GetChecked() const { return m_checked; }
    void SetChecked(std::vector<bool> c) { m_checked = std::move(c); }
    // The texts of the rows ticked, in row order.
    std::vector<T_LStringW> GetSelected(bool) const;

private:
    T_ListItemList m_rows;
    std::vector<bool> m_checked;
};

// A modal list of which the user ticks several rows (a selection of several); Start answers
// true when the user confirmed, the model then holds the rows ticked.
class T_Pac_ChooseList : public T_Pac_Basis {
    PX_CLASS(T_Pac_ChooseList)
public:
    T_Pac_ChooseList(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Pac_Model_ChooseList* model);
    ~T_Pac_ChooseList() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
};

class T_Pac_View_ChooseList : public T_View_Basis {
    PX_CLASS(T_Pac_View_ChooseList)
public:
    enum { ID_LISTE = 1 };
    T_Pac_View_ChooseList(T_Pac_Basis* pac, T_Pac_Model_ChooseList* model, T_WidgetContainer* base);
    PX_HOOKS(Create, Refresh, UpdateModelData)
    T_ListView* GetListe() const { return Get<T_ListView>(ID_LISTE); }

private:
    T_Pac_Model_ChooseList* m_auswahl;
};
