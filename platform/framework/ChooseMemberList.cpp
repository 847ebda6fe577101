/*
 * Moves rows between a pool list and a chosen list, working on the view's own copy, m_chosen.
 * Refresh loads that copy from the model, each move computes a complete new chosen list, and
 * Fuelle stores it and derives both lists from it. The model's set changes only in
 * UpdateModelData, so a Refresh before that discards the moves made so far.
 */
#include "platform/framework/ChooseMemberList.h"
#include "platform/widgets/Resource.h"
#include <algorithm>

namespace {
// Only the first column is compared, so pool rows sharing that text move together.
bool Enthaelt(const T_ListItemList& rows, const T_ListItem& row) {
    return std::any_of(rows.begin(), rows.end(), [&](const T_ListItem& r) { return r.GetColumnText(0) == row.GetColumnText(0); });
}
}  // namespace

T_Pac_ChooseMemberList::T_Pac_ChooseMemberList(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Pac_Model_ChooseMemberList* model)
    : T_Pac_Basis(runMode, parent) {
    auto* view = new T_Pac_View_ChooseMemberList(this, model, GetBaseWidgetForMyView(this));
    if (!InstallViewAndCtrl(view, new T_Ctrl_Basis(nullptr, model, view, this))) {
        m_view.reset();
        m_ctrl.reset();
    }
}

T_Pac_ChooseMemberList::~T_Pac_ChooseMemberList() { T_Pac_Basis::Stop(); }

T_Pac_View_ChooseMemberList::T_Pac_View_ChooseMemberList(T_Pac_Basis* pac, T_Pac_Model_ChooseMemberList* model,
                                                         T_WidgetContainer* base)
    : T_View_Basis(pac, model, base), m_members(model) {}

bool T_Pac_View_ChooseMemberList::Create() {
    if (!m_base || !m_members) return false;
    // Choosing is no edit of a page: nothing here counts as unsaved content.
    EnableContentChangeReports(false);
    auto grid = std::make_unique<T_GridLayout>(6, 3);
    auto list = [&](int id, const wchar_t* key, int col) {
        auto* l = m_base->AddChild(std::make_unique<T_ListView>(m_base, id));
        l->SetMultiSelect(true);
        l->SetColumns({{TGetResource().GetText(key), 250}});
        grid->Add(l, 0, col, 6, 1);
    };
    list(ID_POOL, L"TAF_VERFUEGBAR", 0);
    list(ID_SET, L"TAF_AUSGEWAEHLT", 2);
    // The buttons take rows 1 to 4 of the middle column, leaving rows 0 and 5 free beside the
    // lists, which span all six.
    int row = 1;
    for (auto [id, key] : {std::pair{ID_ADD, L"TAF_HINZUFUEGEN"}, {ID_REMOVE, L"TAF_ENTFERNEN"},
                           {ID_ADD_ALL, L"TAF_ALLE_HINZUFUEGEN"}, {ID_REMOVE_ALL, L"TAF_ALLE_ENTFERNEN"}}) {
        auto* b = m_base->AddChild(std::make_unique<T_PushButton>(m_base, id));
        b->SetText(TGetResource().GetText(key));
        grid->Add(b, row++, 1);
    }
    m_base->SetLayout(std::move(grid));
    return true;
}

void T_Pac_View_ChooseMemberList::RegisterEvents() {
    Listen(ID_ADD, EVT_NOTIFY, EV_CLICKED, [this](T_Event&) { Hinzufuegen(false); });
    Listen(ID_REMOVE, EVT_NOTIFY, EV_CLICKED, [this](T_Event&) { Entfernen(false); });
    Listen(ID_ADD_ALL, EVT_NOTIFY, EV_CLICKED, [this](T_Event&) { Hinzufuegen(true); });
    Listen(ID_REMOVE_ALL, EVT_NOTIFY, EV_CLICKED, [this](T_Event&) { Entfernen(true); });
    // A double click takes the same path as the button, so it moves the whole selection.
    Listen(ID_POOL, EVT_NOTIFY, EV_DBLCLICKED, [this](T_Event&) { Hinzufuegen(false); });
    Listen(ID_SET, EVT_NOTIFY, EV_DBLCLICKED, [this](T_Event&) { Entfernen(false); });
}

void T_Pac_View_ChooseMemberList::Refresh() { Fuelle(m_members ? m_members->GetMembers() : T_ListItemList()); }

void T_Pac_View_ChooseMemberList::Fuelle(const T_ListItemList& chosen) {
    // Stored before the widgets are checked, so UpdateModelData hands over these rows even if a
    // list is absent.
    m_chosen = chosen;
    T_ListView* pool = GetPoolList();
    T_ListView* set = GetSetList();
    if (!pool || !set || !m_members) return;
    T_ListItemList links;
    for (const T_ListItem& r : m_members->GetMemberPool())
        if (!Enthaelt(m_chosen, r)) links.push_back(r);
    pool->SetRows(std::move(links));
    set->SetRows(m_chosen);
}

void T_Pac_View_ChooseMemberList::Hinzufuegen(bool alle) {
    T_ListView* pool = GetPoolList();
    if (!pool || !m_members) return;
    T_ListItemList chosen = m_chosen;
    // The index counts rows of the left list, which lacks the chosen ones, so the row is read from
    // the widget and not from the model's pool.
    for (int i = 0; i < pool->GetRowCount(); ++i)
        if (alle || pool->IsSelected(i)) chosen.push_back(pool->GetRow(i));
    // Chosen rows keep the order of the pool; rows from outside the pool stay in front.
    T_ListItemList ordered;
    for (const T_ListItem& r : chosen)
        if (!Enthaelt(m_members->GetMemberPool(), r)) ordered.push_back(r);
    // With pool A, B, C, D and chosen D, X, adding B gives D, X, B; the first loop takes X, this
    // one B and D, so the result is X, B, D.
    for (const T_ListItem& r : m_members->GetMemberPool())
        if (Enthaelt(chosen, r)) ordered.push_back(r);
    Fuelle(ordered);
}

// Keeps the unselected rows in their order, or none for alle. Fuelle puts removed pool rows back
// at their pool position; a removed row from outside the pool appears in neither list.
void T_Pac_View_ChooseMemberList::Entfernen(bool alle) {
    T_ListView* set = GetSetList();
    if (!set) return;
    T_ListItemList chosen;
    for (int i = 0; i < set->GetRowCount(); ++i)
        if (!alle && !set->IsSelected(i)) chosen.push_back(set->GetRow(i));
    Fuelle(chosen);
}

void T_Pac_View_ChooseMemberList::UpdateModelData() {
    if (m_members) m_members->TakeMembers(m_chosen);
}
