#pragma once
#include "platform/framework/Component.h"
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// What a page holds beyond its bound fields (a chosen short name on a button, a list's rows, a
// value a dialog gave, a box it fills itself), compared with what it held when it was read,
// saved or discarded. A change taken back (a value chosen and the old one chosen again, a row
// added and removed, a box switched on and off) leaves the page unchanged: nothing is asked and
// nothing written. S is any value with ==; jetzt gives what the page holds now.
template <class S>
class T_ALU_Gehalten final : public T_ReadValues {
public:
    T_ALU_Gehalten(T_View_Basis& view, std::function<S()> jetzt, std::vector<int> widgets = {})
        : m_view(view), m_jetzt(std::move(jetzt)), m_widgets(std::move(widgets)) {
        m_view.AddReadValues(this);
    }
    ~T_ALU_Gehalten() override { m_view.RemoveReadValues(this); }
    T_ALU_Gehalten(const T_ALU_Gehalten&) = delete;
    T_ALU_Gehalten& operator=(const T_ALU_Gehalten&) = delete;

    // What the page holds now is what it read (at the end of its Refresh). Needed where widgets
    // of the page change themselves (the ids given); choices made through Aendere need none.
    void Gelesen() { m_gelesen = m_jetzt(); }
    // Before a user's change (a dialog that edits the held rows in place): a page without a mark
    // of change holds what it read.
    void VorAenderung() {
        if (!m_gelesen || !m_view.HasChangeMark()) m_gelesen = m_jetzt();
        m_view.KeepShownBeforeChange();
    }
    // A dialog of the page stored part of what it holds itself: nachziehen(read, now) brings
    // what was read up to what is stored, so that part no longer counts as a change.
    template <class F>
    void Gespeichert(F&& nachziehen) {
        if (m_gelesen) std::forward<F>(nachziehen)(*m_gelesen, m_jetzt());
    }
    // After it: the page counts as changed while it holds something else than it read.
    void NachAenderung() { m_view.SetComparedChange(); }
    // A user's change carried out by aendern.
    template <class F>
    void Aendere(F&& aendern) {
        VorAenderung();
        std::forward<F>(aendern)();
        NachAenderung();
    }

    // The widgets given (by id) count through the comparison; any other does not answer here.
    bool AnswersFor(const T_Widget* w) const override {
        return w && std::any_of(m_widgets.begin(), m_widgets.end(), [&](int id) { return m_view.GetWidget(id) == w; });
    }
    bool DiffersFromRead() const override { return m_gelesen && !(*m_gelesen == m_jetzt()); }
    void TakeAsRead() override { m_gelesen = m_jetzt(); }

private:
    T_View_Basis& m_view;
    std::function<S()> m_jetzt;
    std::vector<int> m_widgets;
    std::optional<S> m_gelesen;
};
