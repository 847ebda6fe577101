/*
 * Links observers and observables in both directions, so that whichever is destroyed first takes
 * itself out of the other's list. SetChanged walks the list synchronously; a removal meanwhile
 * only nulls its slot, which keeps the indices valid, and the outermost call drops the empty slots
 * at its end.
 */
#include "platform/framework/Observer.h"
#include <algorithm>

T_Observer::~T_Observer() {
    // A copy, because RemoveObserver erases from m_watching during the loop.
    auto watching = m_watching;
    for (T_Observable* o : watching) o->RemoveObserver(this);
}

T_Observable::~T_Observable() {
    for (T_Observer* o : m_observers)
        if (o) o->m_watching.erase(std::remove(o->m_watching.begin(), o->m_watching.end(), this), o->m_watching.end());
}

void T_Observable::AddObserver(T_Observer* o) {
    if (!o || HasObserver(o)) return;
    m_observers.push_back(o);
    o->m_watching.push_back(this);
}

void T_Observable::RemoveObserver(T_Observer* o) {
    for (auto& slot : m_observers)
        if (slot == o) slot = nullptr;  // compacted after notification ends
    if (o) o->m_watching.erase(std::remove(o->m_watching.begin(), o->m_watching.end(), this), o->m_watching.end());
}

bool T_Observable::HasObserver(const T_Observer* o) const {
    return std::find(m_observers.begin(), m_observers.end(), o) != m_observers.end();
}

int T_Observable::CountObservers() const {
    // Slots emptied since the last compaction are still in the list and must not count.
    return static_cast<int>(std::count_if(m_observers.begin(), m_observers.end(), [](auto* o) { return o != nullptr; }));
}

void T_Observable::SetChanged(IMvcMsg* raw) {
    std::unique_ptr<IMvcMsg> msg(raw);
    // Without a message the observers are told all the same, with a null message.
    if (msg) {
        m_sent.push_back(msg->GetCode());
        // The 257th code drops the oldest 128, which leaves 129.
        if (m_sent.size() > 256) m_sent.erase(m_sent.begin(), m_sent.begin() + 128);
    }
    // Observers added while telling are told from the next message on.
    size_t n = m_observers.size();
    ++m_depth;
    for (size_t i = 0; i < n && i < m_observers.size(); ++i)
        if (T_Observer* o = m_observers[i]) o->Update(this, msg.get());
    if (--m_depth > 0) return;
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), nullptr), m_observers.end());
}
