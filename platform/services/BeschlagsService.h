#pragma once
#include "platform/runtime/ExchangeItem.h"
#include "platform/runtime/String.h"
#include <chrono>
#include <memory>
#include <vector>

// The hardware-data service: it knows the hardware makers, their templates (by key) and the
// templates' descriptions. It lies outside the system; the sash-type models reach it only through
// this interface, and check every answer before they use it.
struct T_BeschlagVorlage {
    T_LStringW hersteller;    // the maker
    T_LStringW vorlage;       // the template key
    T_LStringW beschreibung;  // empty where the service gave none
};

class IBeschlagsService {
public:
    using Frist = std::chrono::steady_clock::time_point;
    virtual ~IBeschlagsService() = default;
    // The service chooses a maker (hersteller in: a wish, may be empty) and gives its templates.
    // False when it gives nothing or the deadline passed.
    virtual bool GibVorlagen(T_LStringW& hersteller, std::vector<T_BeschlagVorlage>& vorlagen, Frist frist) = 0;
    // Descriptions of the keys asked ("FTKey_List": one "FTKey" of "FMKey" (maker) and "Key"
    // (template) per row); the answer may hold fewer or other rows, in any order. False when it
    // gives nothing or the deadline passed.
    virtual bool GibBeschreibungen(const T_ExchangeItemSequence& anfrage, std::vector<T_BeschlagVorlage>& antwort, Frist frist) = 0;
};

namespace ALU_Beschlag {
// The description request of the (maker, template) keys, in their order, blanks trimmed.
T_ExchangeItemSequence Anfrage(const std::vector<T_BeschlagVorlage>& keys);
// The keys a request asks for, in its order (a row without both values is skipped).
std::vector<T_BeschlagVorlage> Schluessel(const T_ExchangeItemSequence& anfrage);
// The service of this installation; null when none is installed.
IBeschlagsService* Service();
// Installs a service (the host's, a test's); the previous one is returned.
std::shared_ptr<IBeschlagsService> SetzeService(std::shared_ptr<IBeschlagsService> service);
// How long one call may take before its answer is dropped.
std::chrono::milliseconds Zeitlimit();
void SetzeZeitlimit(std::chrono::milliseconds ms);
}  // namespace ALU_Beschlag
