#pragma once
#include "platform/widgets/Widgets.h"
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

// A long list filled without holding the window: its first rows at once, every row read on a
// thread of its own and taken in when they are there, while the window repaints and takes
// clicks. Read compactly there part by part, the rows of each part are made on the window's
// thread as soon as it is read, in slices, one posted task each, so the window answers between
// them, the making overlaps the reading, and the rows take the memory its own fills freed. Rows
// the user selected meanwhile stay selected (by key), and an order the user chose by a heading
// meanwhile then holds for the whole list; else the rows are by the first column, or as given.
// Where nothing runs tasks later (a script), the caller fills the list at once as ever.
class T_ALU_LangeListe {
    struct T_Lauf;

public:
    // A list of this many rows or more is long.
    static constexpr int64_t kLang = 20000;
    // Rows made in one task on the window's thread.
    static constexpr size_t kZeilenJeScheibe = 25000;
    // What the reading thread tells of its rows.
    class T_Lieferung {
    public:
        // About this many rows are coming (the memory for them is made ready on the thread).
        void Erwartet(size_t anzahl);
        // The rows read so far, [0, gelesen): the thread touches them no more; the window's
        // thread makes them now.
        void Teil(size_t gelesen);

    private:
        friend class T_ALU_LangeListe;
        std::weak_ptr<T_Lauf> m_weak;
        T_Lauf* m_lauf = nullptr;
        T_ListItemList* m_alt = nullptr;
        size_t m_erwartet = 0;
        bool m_uebergeben = false;
    };
    struct T_Auftrag {
        // On the window's thread: the first rows, in the order of the whole list.
        std::function<T_ListItemList()> erste;
        // On the thread: every row in the list's order. Looks at halt now and then; false when
        // stopped or failed (the list then keeps its first rows).
        std::function<bool(T_ListItemList& rows, const std::atomic<bool>& halt)> alle;
        // In place of alle: on the thread, the rows read in the caller's own compact form, part
        // by part (see T_Lieferung); false when stopped or failed.
        std::function<bool(T_Lieferung& lieferung, const std::atomic<bool>& halt)> lesen;
        // Then on the window's thread, slice by slice as the parts come: rows[von, bis) made from
        // the rows read von to bis. A row may hold texts of an earlier one (their memory is taken
        // again); its other fields are reset.
        std::function<void(size_t von, size_t bis, T_ListItemList& rows)> machen;
        // Then, once every row is made: the list's order, its row k the row read
        // reihenfolge()[k]-th (each row's index then its place in the list). None: as read.
        std::function<std::vector<uint32_t>()> reihenfolge;
        // On the window's thread, when the list holds every row (true) or the read failed.
        std::function<void(bool ganz)> fertig;
        // False: the rows stay in the order given (a chooser's first row stands before the
        // rest), unless the user chose one by a heading.
        bool ordnen = true;
    };
    T_ALU_LangeListe() = default;
    T_ALU_LangeListe(const T_ALU_LangeListe&) = delete;
    T_ALU_LangeListe& operator=(const T_ALU_LangeListe&) = delete;
    ~T_ALU_LangeListe();
    static bool Moeglich();
    // Called on the thread once it has read every row, before it hands them in: a test holds the
    // fill there (platform/testsupport/LangeListeSchranke.h). Returns when it may go on or halt
    // is set.
    using T_Schranke = void (*)(const std::atomic<bool>& halt);
    static void SetzeSchranke(T_Schranke schranke);
    // Starts the fill (a running one stops first); false, with the list untouched, where
    // nothing runs tasks later.
    bool Fuellen(T_ListView& list, T_Auftrag auftrag);
    bool Laeuft() const { return m_lauf != nullptr; }
    // Stops a running fill; the list keeps what it shows.
    void Abbrechen();
    // Rows a list no longer shows, freed on a thread of their own where tasks run later: freeing a
    // long list's rows takes a while too. At once where nothing runs tasks later.
    void Freigeben(T_ListItemList rows);
    // Rows of a long list no longer shown, kept as places for the next fill (their texts keep
    // their memory): switching between a long list and another list neither frees nor makes a
    // long list's rows each time. A shorter one than those kept is freed.
    void Aufheben(T_ListItemList rows);

private:
    std::shared_ptr<T_Lauf> m_lauf;
    std::thread m_freigabe;
    T_ListItemList m_vorrat;
    void Uebernehmen(const std::shared_ptr<T_Lauf>& lauf);
    // On the thread: the read, then the rows handed in.
    static void Lesen(T_Lauf* l, const std::weak_ptr<T_Lauf>& weak);
    // Makes the next slice of the rows read; once all are made and the read is done, takes them in.
    void Scheibe(const std::shared_ptr<T_Lauf>& lauf);
    static void Weiter(const std::weak_ptr<T_Lauf>& weak, void (T_ALU_LangeListe::*schritt)(const std::shared_ptr<T_Lauf>&));
};

// While held (the program's start until its first window is drawn and idle), a long list's
// read waits: the list shows its first rows, the rest is read once let go. Window's thread only.
void ALU_LangeListenZurueckhalten(bool halten);

// Rows read compactly put in the order of their text key(i), run by run as they come: each run
// sorted among itself by the key's first 4 * kWoerter codes (each as code(c) gives it), kept
// beside each row's number so the sort reads memory in turn, rest(a, b) deciding only where those
// agree (a code of U+FFFF or above ends the part kept: rest decides from there on); the runs
// merged at the end.
template <class Index, size_t kWoerter>
class T_ALU_Laeufe {
public:
    void Vorsehen(size_t anzahl) { m_keys.reserve(anzahl); }
    template <class Key, class Code, class Rest>
    void Lauf(size_t von, size_t bis, Key key, Code code, Rest rest) {
        const size_t anfang = m_keys.size();
        for (size_t i = von; i < bis; ++i) {
            T_Schluessel k{{}, static_cast<Index>(i)};
            const std::wstring_view text = key(i);
            for (size_t c = 0; c < text.size() && c < 4 * kWoerter; ++c) {
                const uint64_t f = std::min<uint64_t>(static_cast<uint32_t>(code(text[c])), 0xFFFF);
                k.anfang[c / 4] |= f << (48 - 16 * (c % 4));
                if (f == 0xFFFF) break;
            }
            m_keys.push_back(k);
        }
        std::sort(m_keys.begin() + static_cast<std::ptrdiff_t>(anfang), m_keys.end(), Vor(rest));
        if (bis > von) m_grenzen.push_back(m_keys.size());
    }
    // The numbers of every row of the runs, in order.
    template <class Rest>
    std::vector<Index> Ordnung(Rest rest) {
        // Neighbouring runs merged pairwise until one is left.
        std::vector<size_t> g = m_grenzen;
        while (g.size() > 2) {
            std::vector<size_t> n{0};
            size_t i = 0;
            for (; i + 2 < g.size(); i += 2) {
                std::inplace_merge(m_keys.begin() + static_cast<std::ptrdiff_t>(g[i]), m_keys.begin() + static_cast<std::ptrdiff_t>(g[i + 1]),
                                   m_keys.begin() + static_cast<std::ptrdiff_t>(g[i + 2]), Vor(rest));
                n.push_back(g[i + 2]);
            }
            if (i + 1 < g.size()) n.push_back(g.back());
            g = std::move(n);
        }
        std::vector<Index> order(m_keys.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = m_keys[i].zeile;
        return order;
    }

private:
    struct T_Schluessel {
        uint64_t anfang[kWoerter];
        Index zeile;
    };
    template <class Rest>
    static auto Vor(Rest& rest) {
        return [&rest](const T_Schluessel& a, const T_Schluessel& b) {
            for (size_t w = 0; w < kWoerter; ++w)
                if (a.anfang[w] != b.anfang[w]) return a.anfang[w] < b.anfang[w];
            return rest(static_cast<size_t>(a.zeile), static_cast<size_t>(b.zeile));
        };
    }
    std::vector<T_Schluessel> m_keys;
    // Where each run ends, after a 0.
    std::vector<size_t> m_grenzen{0};
};

// The numbers 0 to n-1 of rows read compactly, in the order of their text key(i), as one run.
template <class Index, size_t kWoerter, class Key, class Code, class Rest>
std::vector<Index> ALU_NachAnfangOrdnen(size_t n, Key key, Code code, Rest rest) {
    T_ALU_Laeufe<Index, kWoerter> laeufe;
    laeufe.Vorsehen(n);
    laeufe.Lauf(0, n, key, code, rest);
    return laeufe.Ordnung(rest);
}
