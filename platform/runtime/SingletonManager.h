#pragma once
#include "platform/runtime/Report.h"
#include "platform/runtime/String.h"
#include <map>
#include <memory>
#include <mutex>

// Process-wide objects registered under a module's process name; freed together at the end.
class T_SingletonManager {
public:
    struct Holder {
        virtual ~Holder() = default;
        virtual const void* Address() const = 0;
    };
    static T_SingletonManager& Get();

    // Returns the object registered under (module, key), creating it with make() on first use.
    template <class T, class Make>
    T& Obtain(const T_LStringW& module, const T_LStringW& key, Make make) {
        std::lock_guard<std::recursive_mutex> l(m_mutex);
        auto it = m_objects.find({module, key});
        if (it == m_objects.end()) RegisterSingleton(module, key, std::make_unique<Typed<T>>(make()));
        return *static_cast<Typed<T>*>(m_objects[{module, key}].get())->object;
    }
    // Takes an object over under (module, key); one already registered there is kept and the
    // new one freed (false).
    bool RegisterSingleton(const T_LStringW& module, const T_LStringW& key, std::unique_ptr<Holder> object);
    // Frees the object of (module, key) before its module ends; false when there is none.
    bool UnRegisterSingleton(const T_LStringW& module, const T_LStringW& key);
    bool Contains(const T_LStringW& module, const T_LStringW& key) const;
    // One row per object of a module: its key (the class name) and its address ("0x…").
    void Report(const T_LStringW& module, T_Report& report) const;
    // Frees every object of one module (the module is unloaded).
    void ReleaseModule(const T_LStringW& module);
    void ReleaseAll();

private:
    template <class T> struct Typed : Holder {
        explicit Typed(std::unique_ptr<T> o) : object(std::move(o)) {}
        const void* Address() const override { return object.get(); }
        std::unique_ptr<T> object;
    };
    // Recursive: an object made on first use may itself ask for others while it is built.
    mutable std::recursive_mutex m_mutex;
    std::map<std::pair<T_LStringW, T_LStringW>, std::unique_ptr<Holder>> m_objects;
};
