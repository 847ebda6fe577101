#include "platform/runtime/SingletonManager.h"

T_SingletonManager& T_SingletonManager::Get() {
    static T_SingletonManager m;
    return m;
}
bool T_SingletonManager::Contains(const T_LStringW& module, const T_LStringW& key) const {
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    return m_objects.count({module, key}) != 0;
}
void T_SingletonManager::ReleaseModule(const T_LStringW& module) {
    std::map<std::pair<T_LStringW, T_LStringW>, std::unique_ptr<Holder>> doomed;
    {
        std::lock_guard<std::recursive_mutex> l(m_mutex);
        for (auto it = m_objects.begin(); it != m_objects.end();) {
            if (it->first.first == module) {
                doomed.insert(std::move(*it));
                it = m_objects.erase(it);
            } else ++it;
        }
    }
}
void T_SingletonManager::ReleaseAll() {
    std::map<std::pair<T_LStringW, T_LStringW>, std::unique_ptr<Holder>> doomed;
    std::lock_guard<std::recursive_mutex> l(m_mutex);
    doomed.swap(m_objects);
}
