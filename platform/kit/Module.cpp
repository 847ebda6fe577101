#include "platform/kit/Module.h"

const T_LStringW& GetModuleProcessName() {
    static const T_LStringW name(L"dovizi32");
    return name;
}
