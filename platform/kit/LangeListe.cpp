#include "platform/kit/LangeListe.h"
#include "platform/widgets/Modal.h"
#include <algorithm>
#include <thread>
#include <unordered_set>

struct T_ALU_LangeListe::T_Lauf {
    T_ALU_LangeListe* owner = nullptr;
    T_ListView* list = nullptr;
    T_Auftrag auftrag;
    std::atomic<bool> halt{false};
    T_ListItemList rows;
    size_t anzahl = 0, gemacht = 0;
    bool ok = false;
    std::thread thread;
};

T_ALU_LangeListe::~T_ALU_LangeListe() { Abbrechen(); }

bool T_ALU_LangeListe::Moeglich() { return ALU_Fenster::PostsTasks(); }

void T_ALU_LangeListe::Abbrechen() {
    if (!m_lauf) return;
    std::shared_ptr<T_Lauf> lauf = std::move(m_lauf);
    lauf->owner = nullptr;
    lauf->halt = true;
    // The thread looks at halt between its reads: the wait is one read at most.
    if (lauf->thread.joinable()) lauf->thread.join();
}

bool T_ALU_LangeListe::Fuellen(T_ListView& list, T_Auftrag auftrag) {
    Abbrechen();
    if (!Moeglich()) return false;
    auto lauf = std::make_shared<T_Lauf>();
    lauf->owner = this;
    lauf->list = &list;
    lauf->auftrag = std::move(auftrag);
    const T_ListViewSortInfo sortierung = list.GetSortInfo();
    // The rows shown before go with the thread: freeing a long list's rows takes a while too.
    T_ListItemList alt = list.TakeRows();
    list.SetRows(lauf->auftrag.erste ? lauf->auftrag.erste() : T_ListItemList());
    if (sortierung.HasColumn()) list.SortItems(sortierung);
    else if (lauf->auftrag.ordnen) list.SortByColumn(0, true);
    m_lauf = lauf;
    T_Lauf* l = lauf.get();
    std::weak_ptr<T_Lauf> weak = lauf;
    // The owner joins the thread before the run goes: the thread may use it throughout.
    lauf->thread = std::thread([l, weak, alt = std::move(alt)]() mutable {
        if (l->auftrag.lesen) {
            l->ok = l->auftrag.machen && l->auftrag.lesen(l->anzahl, l->halt);
            if (l->halt) return;
            if (l->ok) {
                // The rows shown before are the new rows' places; those left over go here.
                alt.resize(l->anzahl);
                l->rows = std::move(alt);
                Weiter(weak, &T_ALU_LangeListe::Scheibe);
                return;
            }
        } else {
            alt.clear();
            l->ok = l->auftrag.alle && l->auftrag.alle(l->rows, l->halt);
            if (l->halt) return;
        }
        Weiter(weak, &T_ALU_LangeListe::Uebernehmen);
    });
    return true;
}

void T_ALU_LangeListe::Weiter(const std::weak_ptr<T_Lauf>& weak, void (T_ALU_LangeListe::*schritt)(const std::shared_ptr<T_Lauf>&)) {
    ALU_Fenster::Post([weak, schritt] {
        if (std::shared_ptr<T_Lauf> run = weak.lock(); run && run->owner) (run->owner->*schritt)(run);
    });
}

void T_ALU_LangeListe::Scheibe(const std::shared_ptr<T_Lauf>& lauf) {
    if (lauf != m_lauf) return;
    if (lauf->thread.joinable()) lauf->thread.join();
    const size_t von = lauf->gemacht, bis = std::min(lauf->anzahl, von + kZeilenJeScheibe);
    for (size_t i = von; i < bis; ++i) {
        T_ListItem& row = lauf->rows[i];
        row.data = {};
        row.picture = -1;
        row.checkable = row.checked = false;
        row.object.reset();
    }
    lauf->auftrag.machen(von, bis, lauf->rows);
    lauf->gemacht = bis;
    // The next slice after what waits meanwhile: the window answers in between.
    if (bis < lauf->anzahl) Weiter(lauf, &T_ALU_LangeListe::Scheibe);
    else Uebernehmen(lauf);
}

void T_ALU_LangeListe::Uebernehmen(const std::shared_ptr<T_Lauf>& lauf) {
    if (lauf != m_lauf) return;
    if (lauf->thread.joinable()) lauf->thread.join();
    m_lauf.reset();
    lauf->owner = nullptr;
    T_ListView& list = *lauf->list;
    if (!lauf->ok) {
        if (lauf->auftrag.fertig) lauf->auftrag.fertig(false);
        return;
    }
    // What the user did with the first rows holds for all of them.
    std::unordered_set<T_ID> gewaehlt;
    for (int row : list.GetSelection()) gewaehlt.insert(list.GetRow(row).data.id);
    const T_ListViewSortInfo sortierung = list.GetSortInfo();
    list.SetRows(std::move(lauf->rows));
    if (sortierung.HasColumn()) list.SortItems(sortierung);
    else if (lauf->auftrag.ordnen) list.SortByColumn(0, true);
    if (!gewaehlt.empty()) {
        std::vector<int> rows;
        for (int i = 0; i < list.GetRowCount(); ++i)
            if (gewaehlt.count(list.GetRow(i).data.id)) rows.push_back(i);
        list.SetSelection(rows);
    }
    if (lauf->auftrag.fertig) lauf->auftrag.fertig(true);
}
