#pragma once
#include "platform/kit/Module.h"
#include "platform/framework/Enum.h"
#include "platform/runtime/SingletonManager.h"

// The enumerations of the formula vocabularies. Every data class is a process-wide object made on
// first use (ALU_FormelSingleton); its values stand in one table (FormelEnums.cpp).

// Builds a data object from its row of the table.
class T_ALU_FormelEnumData : public T_EnumData {
    PX_CLASS(T_ALU_FormelEnumData)
public:
    const T_String_List& GetWerte() const { return m_werte; }
protected:
    explicit T_ALU_FormelEnumData(const T_LStringW& dataClass);
private:
    T_String_List m_werte;
};

// One process-wide object per class, registered under the module's process name; after the
// module's objects were released the next call builds a new one. Safe from any thread.
template <class T> T* ALU_FormelSingleton() {
    return &T_SingletonManager::Get().Obtain<T>(GetModuleProcessName(), T::StaticClassName(), [] { return std::make_unique<T>(); });
}

#define PX_FORMEL_ENUMDATA(Name)                                             \
    class T_##Name##Data : public T_ALU_FormelEnumData {                     \
        PX_CLASS(T_##Name##Data)                                             \
    public:                                                                  \
        T_##Name##Data() : T_ALU_FormelEnumData(StaticClassName()) {}        \
    };                                                                       \
    const T_##Name##Data* Gib##Name##Data();
#define PX_FORMEL_ENUM(Name)                                                 \
    PX_FORMEL_ENUMDATA(Name)                                                 \
    class T_##Name : public IEnum {                                          \
        PX_CLASS(T_##Name)                                                   \
    public:                                                                  \
        const T_EnumData* GetEnumData() const override { return Gib##Name##Data(); } \
    };
#include "module/formulas/FormelEnums.def"
#undef PX_FORMEL_ENUM
#undef PX_FORMEL_ENUMDATA
