#include "platform/services/ProviderServer.h"
#include "platform/runtime/SingletonManager.h"
#include "platform/runtime/Report.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
class T_Path6Svc : public IPath6Svc {
public:
    T_LStringW GetTempPath() override {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        fs::path base = runtime && *runtime ? fs::path(runtime) : fs::temp_directory_path();
        fs::path dir = base / ("pexum-" + std::to_string(getuid()));
        std::error_code ec;
        fs::create_directories(dir, ec);
        // Whoever made it, it must be ours and private.
        struct stat st{};
        if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) return {};
        chmod(dir.c_str(), 0700);
        return T_LStringW::FromUtf8(dir.string());
    }
    T_LStringW MakeUniqueFile(const T_LStringW& prefix, const T_LStringW& extension) override {
        T_LStringW dir = GetTempPath();
        if (dir.empty()) return {};
        std::string pattern = (fs::path(dir.ToUtf8()) / (prefix.ToUtf8() + "-XXXXXX")).string();
        std::string suffix = extension.empty() ? "" : "." + extension.ToUtf8();
        pattern += suffix;
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back(0);
        int fd = mkstemps(buf.data(), static_cast<int>(suffix.size()));
        if (fd < 0) return {};
        close(fd);
        return T_LStringW::FromUtf8(buf.data());
    }
};
}

T_ProviderServer& T_ProviderServer::Get() {
    return T_SingletonManager::Get().Obtain<T_ProviderServer>(L"dovizi32", L"T_ProviderServer",
                                                              [] { return std::make_unique<T_ProviderServer>(); });
}

void ReleaseProviderServer(bool moduleEnds) {
    if (!moduleEnds) T_SingletonManager::Get().UnRegisterSingleton(L"dovizi32", L"T_ProviderServer");
}

void DumpProviderServer(T_Report* report) {
    if (!report || !T_SingletonManager::Get().Contains(L"dovizi32", L"T_ProviderServer")) return;
    char address[32];
    std::snprintf(address, sizeof address, "0x%llx",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&T_ProviderServer::Get())));
    report->AddRow({L"T_ProviderServer", T_LStringW::FromUtf8(address)});
}

IService* T_ServiceProvider::GetService(const T_LStringW& name) {
    static T_Path6Svc path;
    if (name == L"IPath6Svc") return &path;
    return nullptr;
}

int ALU_RemoveOldTempFiles(std::chrono::seconds maxAge) {
    IPath6Svc* paths = GibProviderServer().GetService(L"IPath6Svc");
    const T_LStringW dir = paths ? paths->GetTempPath() : T_LStringW();
    if (dir.empty()) return 0;
    const auto grenze = fs::file_time_type::clock::now() - maxAge;
    auto unsere = [](const std::string& name) {
        for (const char* ende : {".html", ".db", ".db-wal", ".db-shm", ".db-journal"}) {
            const std::string e(ende);
            if (name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0) return true;
        }
        return false;
    };
    int entfernt = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dir.ToUtf8(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        if (!it->is_regular_file(e) || it->is_symlink(e) || !unsere(it->path().filename().string())) continue;
        const auto zeit = fs::last_write_time(it->path(), e);
        if (e || zeit >= grenze) continue;
        if (fs::remove(it->path(), e)) ++entfernt;
    }
    return entfernt;
}
