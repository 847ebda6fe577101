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
    // The rows: the thread's until the first part is handed over, the window's thread's after.
    T_ListItemList rows;
    // Rows kept from a longer list shown before: places for this fill, and what is left of them
    // (or of the rows shown before) kept again for the next.
    T_ListItemList rest;
    // The rows shown before, until the thread takes them as the new rows' places.
    T_ListItemList alt;
    // Rows read so far, and whether the read is over (ok tells how): the thread writes them,
    // the window's thread looks.
    std::atomic<size_t> gelesen{0};
    std::atomic<bool> ende{false};
    bool ok = false;
    // The window's thread's own.
    size_t gemacht = 0;
    std::thread thread;
};

namespace {
std::atomic<T_ALU_LangeListe::T_Schranke> g_schranke{nullptr};
// The window's thread's own: whether reads wait, and the starts of those waiting.
bool g_halten = false;
std::vector<std::function<void()>> g_wartend;
}  // namespace

void ALU_LangeListenZurueckhalten(bool halten) {
    g_halten = halten;
    if (halten) return;
    std::vector<std::function<void()>> wartend = std::move(g_wartend);
    g_wartend.clear();
    for (const auto& starten : wartend) starten();
}

void T_ALU_LangeListe::SetzeSchranke(T_Schranke schranke) { g_schranke = schranke; }

void T_ALU_LangeListe::T_Lieferung::Erwartet(size_t anzahl) { m_erwartet = anzahl; }

void T_ALU_LangeListe::T_Lieferung::Teil(size_t gelesen) {
    if (!m_uebergeben) {
        // The rows shown before are the new rows' places, then those kept from a longer list:
        // their texts keep their memory, nothing is freed or made anew while the window waits.
        const size_t n = std::max(m_erwartet, gelesen);
        T_ListItemList& alt = *m_alt;
        T_ListItemList& vorrat = m_lauf->rest;
        T_ListItemList rows;
        if (alt.size() > n) {
            rows.reserve(n);
            for (size_t i = 0; i < n; ++i) rows.push_back(std::move(alt[i]));
            // The longer list's rest is kept for the next fill (a list kept before goes here).
            T_ListItemList frueher = std::move(vorrat);
            vorrat = std::move(alt);
        } else {
            rows = std::move(alt);
            rows.reserve(n);
            while (rows.size() < n && !vorrat.empty()) {
                rows.push_back(std::move(vorrat.back()));
                vorrat.pop_back();
            }
            rows.resize(n);
        }
        m_lauf->rows = std::move(rows);
        m_uebergeben = true;
    }
    m_lauf->gelesen.store(gelesen, std::memory_order_release);
    // Made on the window's thread while the next part is read.
    Weiter(m_weak, &T_ALU_LangeListe::Scheibe);
}

T_ALU_LangeListe::~T_ALU_LangeListe() {
    Abbrechen();
    Freigeben(std::move(m_vorrat));
    if (m_freigabe.joinable()) m_freigabe.join();
}

void T_ALU_LangeListe::Aufheben(T_ListItemList rows) {
    if (rows.size() < static_cast<size_t>(kLang) || !Moeglich() || rows.size() <= m_vorrat.size()) {
        Freigeben(std::move(rows));
        return;
    }
    Freigeben(std::move(m_vorrat));
    m_vorrat = std::move(rows);
}

void T_ALU_LangeListe::Freigeben(T_ListItemList rows) {
    if (m_freigabe.joinable()) m_freigabe.join();
    if (rows.size() < static_cast<size_t>(kLang) || !Moeglich()) return;
    m_freigabe = std::thread([alt = std::move(rows)]() mutable { alt = {}; });
}

bool T_ALU_LangeListe::Moeglich() { return ALU_Fenster::PostsTasks(); }

void T_ALU_LangeListe::Abbrechen() {
    if (!m_lauf) return;
    std::shared_ptr<T_Lauf> lauf = std::move(m_lauf);
    lauf->owner = nullptr;
    lauf->halt = true;
    // The thread looks at halt between its reads: the wait is one read at most.
    if (lauf->thread.joinable()) lauf->thread.join();
    Aufheben(std::move(lauf->rest));
    // Stopped before its read began: the rows shown before are still here.
    Aufheben(std::move(lauf->alt));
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
    lauf->alt = std::move(alt);
    lauf->rest = std::move(m_vorrat);
    m_vorrat = {};
    std::weak_ptr<T_Lauf> weak = lauf;
    auto starten = [weak] {
        std::shared_ptr<T_Lauf> run = weak.lock();
        // Stopped or replaced meanwhile: nothing to read.
        if (!run || !run->owner || run->halt) return;
        T_Lauf* l = run.get();
        // The owner joins the thread before the run goes: the thread may use it throughout.
        l->thread = std::thread([l, weak] { Lesen(l, weak); });
    };
    if (g_halten) g_wartend.push_back(std::move(starten));
    else starten();
    return true;
}

void T_ALU_LangeListe::Lesen(T_Lauf* l, const std::weak_ptr<T_Lauf>& weak) {
    T_ListItemList alt = std::move(l->alt);
    const bool teilweise = static_cast<bool>(l->auftrag.lesen);
    if (teilweise) {
        T_Lieferung lieferung;
        lieferung.m_weak = weak;
        lieferung.m_lauf = l;
        lieferung.m_alt = &alt;
        l->ok = l->auftrag.machen && l->auftrag.lesen(lieferung, l->halt);
        if (l->halt) return;
        // Nothing read: the rows' places are handed over all the same.
        if (l->ok && !lieferung.m_uebergeben) lieferung.Teil(0);
    } else {
        alt.clear();
        l->ok = l->auftrag.alle && l->auftrag.alle(l->rows, l->halt);
    }
    if (l->halt) return;
    if (T_Schranke schranke = g_schranke.load()) schranke(l->halt);
    if (l->halt) return;
    l->ende.store(true, std::memory_order_release);
    Weiter(weak, teilweise ? &T_ALU_LangeListe::Scheibe : &T_ALU_LangeListe::Uebernehmen);
}

void T_ALU_LangeListe::Weiter(const std::weak_ptr<T_Lauf>& weak, void (T_ALU_LangeListe::*schritt)(const std::shared_ptr<T_Lauf>&)) {
    ALU_Fenster::Post([weak, schritt] {
        if (std::shared_ptr<T_Lauf> run = weak.lock(); run && run->owner) (run->owner->*schritt)(run);
    });
}

void T_ALU_LangeListe::Scheibe(const std::shared_ptr<T_Lauf>& lauf) {
    if (lauf != m_lauf) return;
    // The end first: once it is seen, the count read after it is the last one.
    const bool ende = lauf->ende.load(std::memory_order_acquire);
    if (ende && !lauf->ok) {
        Uebernehmen(lauf);
        return;
    }
    const size_t da = lauf->gelesen.load(std::memory_order_acquire);
    if (lauf->gemacht < da) {
        const size_t von = lauf->gemacht, bis = std::min(da, von + kZeilenJeScheibe);
        // More read than the count said (a write meanwhile): the rows grow.
        if (lauf->rows.size() < bis) lauf->rows.resize(bis);
        for (size_t i = von; i < bis; ++i) {
            T_ListItem& row = lauf->rows[i];
            row.data = {};
            row.picture = -1;
            row.checkable = row.checked = false;
            row.object.reset();
        }
        lauf->auftrag.machen(von, bis, lauf->rows);
        lauf->gemacht = bis;
    }
    // The next slice after what waits meanwhile: the window answers in between.
    if (lauf->gemacht < da) Weiter(lauf, &T_ALU_LangeListe::Scheibe);
    else if (ende) Uebernehmen(lauf);
}

namespace {
// The rows put in the list's order in place, each row's index its place: row k becomes the one
// that stood at reihenfolge[k]. Walks each cycle once; reihenfolge is used up.
void Umordnen(T_ListItemList& rows, std::vector<uint32_t>& reihenfolge) {
    const uint32_t fertig = UINT32_MAX;
    for (size_t k = 0; k < reihenfolge.size(); ++k) {
        if (reihenfolge[k] == fertig) continue;
        T_ListItem erste = std::move(rows[k]);
        size_t ziel = k;
        for (size_t von = reihenfolge[ziel]; von != k; von = reihenfolge[ziel]) {
            rows[ziel] = std::move(rows[von]);
            rows[ziel].SetIndex(static_cast<int>(ziel));
            reihenfolge[ziel] = fertig;
            ziel = von;
        }
        rows[ziel] = std::move(erste);
        rows[ziel].SetIndex(static_cast<int>(ziel));
        reihenfolge[ziel] = fertig;
    }
}
}  // namespace

void T_ALU_LangeListe::Uebernehmen(const std::shared_ptr<T_Lauf>& lauf) {
    if (lauf != m_lauf) return;
    if (lauf->thread.joinable()) lauf->thread.join();
    m_lauf.reset();
    lauf->owner = nullptr;
    T_ListView& list = *lauf->list;
    if (!lauf->ok) {
        Aufheben(std::move(lauf->rest));
        if (lauf->auftrag.fertig) lauf->auftrag.fertig(false);
        return;
    }
    if (lauf->auftrag.lesen) {
        // Fewer read than the count said: the places left over go.
        lauf->rows.resize(lauf->gemacht);
        if (lauf->auftrag.reihenfolge) {
            std::vector<uint32_t> reihenfolge = lauf->auftrag.reihenfolge();
            if (reihenfolge.size() == lauf->rows.size()) Umordnen(lauf->rows, reihenfolge);
        }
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
    Aufheben(std::move(lauf->rest));
    if (lauf->auftrag.fertig) lauf->auftrag.fertig(true);
}
