#pragma once
#include "platform/runtime/String.h"
#include "platform/runtime/Memory.h"
#include <new>

// Class identity and allocation of one class, written once:
//   class T_Foo : public T_Base { PX_CLASS(T_Foo) ... };
// Classes with a virtual ClassName somewhere above them get it overridden.
// The names are each library's own: as shared objects they would be resolved by name at every
// start, thousands of them. A class in an unnamed namespace has no symbol to hide, and GCC says
// so once per class; the attribute is right for every other class, so that note is silenced here.
#define PX_HIDDEN_BEGIN                                                              \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wattributes\"") \
    __attribute__((visibility("hidden")))
#define PX_HIDDEN_END _Pragma("GCC diagnostic pop")
#define PX_CLASS_STATIC(Name)                                                        \
public:                                                                              \
    PX_HIDDEN_BEGIN static const T_LStringW& StaticClassName() {                     \
        static const T_LStringW n(L## #Name);                                        \
        return n;                                                                    \
    }                                                                                \
    PX_HIDDEN_END                                                                    \
    static const T_LStringW& StaticClassString() { return StaticClassName(); }       \
    PX_HIDDEN_BEGIN static const T_LStringW& StaticLowerClassName() {                \
        static const T_LStringW n = T_LStringW(StaticClassName()).MakeLower();                     \
        return n;                                                                    \
    }                                                                                \
    PX_HIDDEN_END                                                                    \
    static void* operator new(std::size_t s) { return GetMemory(s); }                \
    static void operator delete(void* p) noexcept { ReleaseMemory(p); }              \
    static void* operator new(std::size_t, void* where) noexcept { return where; }   \
    static void operator delete(void*, void*) noexcept {}

#define PX_CLASS(Name)                                                               \
    PX_CLASS_STATIC(Name)                                                            \
    const T_LStringW& ClassName() const override { return StaticClassName(); }      \
    const T_LStringW& LowerClassName() const override { return StaticLowerClassName(); } \
private:

// The same for a class that answers another class-name string than its type name (what panel
// and placement code receive); its static name stays the type name.
#define PX_CLASS_NAMED(Name, Text)                                                   \
    PX_CLASS_STATIC(Name)                                                            \
    const T_LStringW& ClassName() const override {                                   \
        static const T_LStringW n(Text);                                             \
        return n;                                                                    \
    }                                                                                \
    const T_LStringW& LowerClassName() const override {                              \
        static const T_LStringW n = T_LStringW(Text).MakeLower();                      \
        return n;                                                                    \
    }                                                                                \
private:

// For the root of a hierarchy: declares the virtuals the macro above overrides.
#define PX_CLASS_ROOT(Name)                                                          \
    PX_CLASS_STATIC(Name)                                                            \
    virtual const T_LStringW& ClassName() const { return StaticClassName(); }       \
    virtual const T_LStringW& LowerClassName() const { return StaticLowerClassName(); } \
private:

// Non-polymorphic classes: identity without virtuals.
#define PX_CLASS_PLAIN(Name)                                                         \
    PX_CLASS_STATIC(Name)                                                            \
    const T_LStringW& ClassName() const { return StaticClassName(); }               \
    const T_LStringW& LowerClassName() const { return StaticLowerClassName(); }     \
private:
