#pragma once
#include "platform/widgets/Widgets.h"
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// A long list filled without holding the window: its first rows at once, every row read on a
// thread of its own and taken in when they are there, while the window repaints and takes
// clicks. Read compactly there, the rows are made on the window's thread in slices, one posted
// task each, so the window answers between them and the rows take the memory its own fills freed. Rows the user selected meanwhile stay selected (by key), and an order the user chose by
// a heading meanwhile then holds for the whole list; else the rows are by the first column, or as
// given. Where nothing runs tasks later (a script),
// the caller fills the list at once as ever.
class T_ALU_LangeListe {
public:
    // A list of this many rows or more is long.
    static constexpr int64_t kLang = 20000;
    // Rows made in one task on the window's thread.
    static constexpr size_t kZeilenJeScheibe = 25000;
    struct T_Auftrag {
        // On the window's thread: the first rows, in the order of the whole list.
        std::function<T_ListItemList()> erste;
        // On the thread: every row in the list's order. Looks at halt now and then; false when
        // stopped or failed (the list then keeps its first rows).
        std::function<bool(T_ListItemList& rows, const std::atomic<bool>& halt)> alle;
        // In place of alle: on the thread, every row read and put in order in the caller's own
        // compact form, anzahl the number of rows; false when stopped or failed.
        std::function<bool(size_t& anzahl, const std::atomic<bool>& halt)> lesen;
        // Then on the window's thread, slice by slice: rows[von, bis) made from those read, in
        // their order. A row may hold texts of an earlier one (their memory is taken again);
        // its other fields are reset.
        std::function<void(size_t von, size_t bis, T_ListItemList& rows)> machen;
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
    // Starts the fill (a running one stops first); false, with the list untouched, where
    // nothing runs tasks later.
    bool Fuellen(T_ListView& list, T_Auftrag auftrag);
    bool Laeuft() const { return m_lauf != nullptr; }
    // Stops a running fill; the list keeps what it shows.
    void Abbrechen();

private:
    struct T_Lauf;
    std::shared_ptr<T_Lauf> m_lauf;
    void Uebernehmen(const std::shared_ptr<T_Lauf>& lauf);
    // Makes the next slice of rows; the last one takes the rows in.
    void Scheibe(const std::shared_ptr<T_Lauf>& lauf);
    static void Weiter(const std::weak_ptr<T_Lauf>& weak, void (T_ALU_LangeListe::*schritt)(const std::shared_ptr<T_Lauf>&));
};

// The numbers 0 to n-1 of rows read compactly, in the order of their text key(i): sorted by the
// key's first 4 * kWoerter codes (each as code(c) gives it), kept beside each row's number so the
// sort reads memory in turn; rest(a, b) decides only where those agree. A code of U+FFFF or above
// ends the part kept: rest decides from there on.
template <class Index, size_t kWoerter, class Key, class Code, class Rest>
std::vector<Index> ALU_NachAnfangOrdnen(size_t n, Key key, Code code, Rest rest) {
    struct T_Schluessel {
        uint64_t anfang[kWoerter];
        Index zeile;
    };
    std::vector<T_Schluessel> keys(n);
    for (size_t i = 0; i < n; ++i) {
        T_Schluessel& k = keys[i];
        k = {{}, static_cast<Index>(i)};
        const std::wstring_view text = key(i);
        for (size_t c = 0; c < text.size() && c < 4 * kWoerter; ++c) {
            const uint64_t f = std::min<uint64_t>(static_cast<uint32_t>(code(text[c])), 0xFFFF);
            k.anfang[c / 4] |= f << (48 - 16 * (c % 4));
            if (f == 0xFFFF) break;
        }
    }
    std::sort(keys.begin(), keys.end(), [&](const T_Schluessel& a, const T_Schluessel& b) {
        for (size_t w = 0; w < kWoerter; ++w)
            if (a.anfang[w] != b.anfang[w]) return a.anfang[w] < b.anfang[w];
        return rest(static_cast<size_t>(a.zeile), static_cast<size_t>(b.zeile));
    });
    std::vector<Index> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = keys[i].zeile;
    return order;
}
