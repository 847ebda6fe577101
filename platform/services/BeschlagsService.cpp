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
}  // namespace ALU_Beschlag
