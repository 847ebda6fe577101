/*
 * Keeps one map from (module, key) to owned objects, guarded by a recursive mutex. Objects enter
 * through RegisterSingleton, which Obtain in the header also uses, and leave through the
 * unregister and release methods. Those take the holders out of the map under the lock and destroy
 * them after it is given back, so a destructor that calls the manager finds its own entry already
 * gone.
 */
#include "platform/runtime/SingletonManager.h"
#include <cstdint>
#include <cstdio>

T_SingletonManager& T_SingletonManager::Get() {
    static T_SingletonManager m;
    return m;
}
bool T_SingletonManager::Contains(const T_LStringW& module, const T_LStringW& key) const {
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    return m_objects.count({module, key}) != 0;
}
void T_SingletonManager::Report(const T_LStringW& module, T_Report& report) const {
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    for (const auto& [key, holder] : m_objects) {
        // The map is sorted, so the rows of a module come out in key order.
        if (key.first != module) continue;
        char address[32];
        std::snprintf(address, sizeof address, "0x%llx",
                      static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(holder->Address())));
        report.AddRow({key.second.empty() ? T_LStringW(L"<empty>") : key.second, T_LStringW::FromUtf8(address)});
    }
}

bool T_SingletonManager::RegisterSingleton(const T_LStringW& module, const T_LStringW& key, std::unique_ptr<Holder> object) {
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    // Adds an empty slot for a new key, so one lookup serves both the test and the store.
    auto& slot = m_objects[{module, key}];
    if (slot) return false;
    slot = std::move(object);
    return true;
}

bool T_SingletonManager::UnRegisterSingleton(const T_LStringW& module, const T_LStringW& key) {
    std::unique_ptr<Holder> doomed;  // freed outside the lock: its destructor may ask for others
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    auto it = m_objects.find({module, key});
    if (it == m_objects.end()) return false;
    doomed = std::move(it->second);
    m_objects.erase(it);
    return true;
}

void T_SingletonManager::ReleaseModule(const T_LStringW& module) {
    std::map<std::pair<T_LStringW, T_LStringW>, std::unique_ptr<Holder>> doomed;
    {
        std::lock_guard<std::recursive_mutex> l(m_mutex);
        for (auto it = m_objects.begin(); it != m_objects.end();) {
            if (it->first.first == module) {
                // The const key is copied, the holder moves; erase then drops an entry that owns
                // nothing.
                doomed.insert(std::move(*it));
                it = m_objects.erase(it);
            } else ++it;
        }
    }
}
void T_SingletonManager::ReleaseAll() {
    // Declared before the lock: locals die in reverse order, so the mutex is free when the objects
    // go.
    std::map<std::pair<T_LStringW, T_LStringW>, std::unique_ptr<Holder>> doomed;
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    doomed.swap(m_objects);
}
