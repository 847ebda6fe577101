#pragma once
#include "platform/business/common/ModelParts.h"
#include <functional>
#include <memory>
#include <vector>

// What a dialog on one element of a list holds (a variant of the shared model, an assembly
// member, one Ix value or compound component of a variant): the element's key, never a
// pointer, so a reload of the list under the open dialog cannot leave it on a freed record.
// The dialog edits a working copy (Draft); Commit writes it into the element as the list holds
// it then, Restore puts the element back as it was when the dialog opened.
template <class R> class T_ALU_Element {
public:
    // Finds the element by its key in the list as it is now; null when it is not there.
    using Finder = std::function<R*(const T_ID&)>;
    // Puts a new element that a reload dropped back into the list; gives it as stored there.
    using Readd = std::function<R*(const R&)>;

    T_ALU_Element() = default;
    // isNew: the element is not stored yet (a row prepared for the dialog, or none: key null);
    // Commit adds it again through readd when a reload dropped it.
    T_ALU_Element(Finder find, const T_ID& key, bool isNew, Readd readd = nullptr)
        : m_find(std::move(find)), m_readd(std::move(readd)), m_key(key), m_neu(isNew || key.IsNull()) {
        if (const R* r = Get()) m_snapshot = std::make_unique<R>(*r);
        m_draft = m_snapshot ? *m_snapshot : R();
    }
    // The element of a child part at index i (-1 or past the end: a new element).
    static T_ALU_Element InPart(T_ChildPart<R>& part, int i, bool isNew = false, Readd readd = nullptr) {
        if (!readd) readd = [&part](const R& r) { return &part.Append(r); };
        return T_ALU_Element([&part](const T_ID& k) { return part.Find(T_RowRef{k}); }, part.RefAt(i).key, isNew,
                             std::move(readd));
    }
    // The element at index i of a plain list (rows with keys); new elements are appended.
    template <class L> static T_ALU_Element InList(L& list, int i) {
        auto find = [&list](const T_ID& k) -> R* {
            for (auto& r : list)
                if (k.IsValid() && r.GetID() == k) return &r;
            return nullptr;
        };
        T_ID key = i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].GetID() : T_ID();
        return T_ALU_Element(find, key, key.IsNull(), [&list](const R& r) {
            list.push_back(r);
            return &list.back();
        });
    }

    const T_ID& Key() const { return m_key; }
    bool IsNew() const { return m_neu; }
    // The element as the list holds it now; null when it is gone or new.
    R* Get() const { return m_find && m_key.IsValid() ? m_find(m_key) : nullptr; }
    // Where the element stands now in a child part; -1 when it is gone or new.
    int IndexIn(const T_ChildPart<R>& part) const { return part.IndexOf(m_key); }

    // The copy the dialog works on; it outlives any reload of the list.
    R& Draft() { return m_draft; }
    const R& Draft() const { return m_draft; }
    // The element as it was when the dialog opened; null for a new one.
    const R* Snapshot() const { return m_snapshot.get(); }

    // Writes the draft into the element. An element the list lost meanwhile is added again
    // when it is new (a reload dropped the row that was never stored); a stored element that
    // is gone gives null (deleted elsewhere: nothing to write into).
    R* Commit() {
        if (R* r = Get()) {
            *r = m_draft;
            return r;
        }
        if (!m_neu || !m_readd) return nullptr;
        R* r = m_readd(m_draft);
        if (r) m_key = r->GetID();
        return r;
    }
    // The element back as it was when the dialog opened (a cancel after a refused save).
    bool Restore() {
        R* r = Get();
        if (!r || !m_snapshot) return false;
        *r = *m_snapshot;
        return true;
    }

private:
    Finder m_find;
    Readd m_readd;
    T_ID m_key;
    bool m_neu = true;
    std::unique_ptr<R> m_snapshot;
    R m_draft;
};
