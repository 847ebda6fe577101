/*
 * Holds the installed hardware service and the time limit for its calls as process-wide state,
 * both behind one mutex. Beside that it turns (maker, template) keys into the sequence of a
 * description request and reads such a sequence back into keys, so both directions must keep to
 * the same item names.
 */
#include "platform/services/BeschlagsService.h"
#include <mutex>

namespace ALU_Beschlag {
namespace {
std::mutex g_mutex;
std::shared_ptr<IBeschlagsService> g_service;
std::chrono::milliseconds g_limit{2000};
}  // namespace

IBeschlagsService* Service() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_service.get();
}
std::shared_ptr<IBeschlagsService> SetzeService(std::shared_ptr<IBeschlagsService> service) {
    std::lock_guard<std::mutex> lock(g_mutex);
    // After the swap the parameter holds the previous service; returning it passes that share of
    // ownership on, so its destructor does not run under g_mutex.
    std::swap(g_service, service);
    return service;
}
std::chrono::milliseconds Zeitlimit() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_limit;
}
void SetzeZeitlimit(std::chrono::milliseconds ms) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_limit = ms;
}

T_ExchangeItemSequence Anfrage(const std::vector<T_BeschlagVorlage>& keys) {
    T_ExchangeItemSequence anfrage(L"FTKey_List");
    for (const T_BeschlagVorlage& k : keys) {
        T_ExchangeItemClass zeile(L"FTKey");
        T_ExchangeValue hersteller(L"FMKey", T_ExchangeValue::Type::String, {});
        hersteller.SetStringValue(k.hersteller.Trimmed());
        T_ExchangeValue vorlage(L"Key", T_ExchangeValue::Type::String, {});
        vorlage.SetStringValue(k.vorlage.Trimmed());
        zeile.AddItem(hersteller);
        zeile.AddItem(vorlage);
        anfrage.AddItem(zeile);
    }
    return anfrage;
}

std::vector<T_BeschlagVorlage> Schluessel(const T_ExchangeItemSequence& anfrage) {
    std::vector<T_BeschlagVorlage> keys;
    for (const T_ExchangeItem& zeile : anfrage.GetItems()) {
        const T_ExchangeValue* hersteller = zeile.FindValue(L"FMKey");
        const T_ExchangeValue* vorlage = zeile.FindValue(L"Key");
        // The description stays empty, since a request carries none.
        if (hersteller && vorlage) keys.push_back({hersteller->GetText(), vorlage->GetText(), {}});
    }
    return keys;
}
}  // namespace ALU_Beschlag
