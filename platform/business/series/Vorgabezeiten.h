#pragma once
#include "platform/runtime/ClassIdentity.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/String.h"

class IWorkSpace;

// The product's catalogue of standard times per series. One instance per process, registered
// with the singleton manager under the module's process name on first use.
class T_TVorgabezeiten_ServiceProvider {
    PX_CLASS_ROOT(T_TVorgabezeiten_ServiceProvider)
public:
    virtual ~T_TVorgabezeiten_ServiceProvider() = default;
    static T_TVorgabezeiten_ServiceProvider& Instance();
    // Gives the series of the short name ziel a copy of every standard time of the series of the
    // short name quelle (short names are unique over all profile groups), in one transaction.
    // False with the reasons in err when a series is missing or a write failed: then nothing
    // was copied.
    bool DuplicateVorgabezeitenKatalog(IWorkSpace& ws, const T_LStringW& quelle, const T_LStringW& ziel, T_Error& err);
};
