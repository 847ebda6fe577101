/*
 * Gives the process its private temporary folder and keeps that folder small. Callers reach the
 * path service by name through the one provider server, which the singleton manager holds. The
 * upkeep asks the same service for the folder, looks at a stamp file to see whether a walk is due,
 * and then removes old files of known endings unless a lock shows a database copy is in use. An
 * empty folder path means failure throughout, and callers test for it before they build a path.
 */
#include "platform/services/ProviderServer.h"
#include "platform/runtime/SingletonManager.h"
#include "platform/runtime/Report.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
class T_Path6Svc : public IPath6Svc {
public:
    // The user id is part of the name, so users sharing the system's temporary folder get separate
    // ones: with XDG_RUNTIME_DIR unset, user 1000 gets "pexum-1000" there. An empty variable
    // counts as unset.
    T_LStringW GetTempPath() override {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        fs::path base = runtime && *runtime ? fs::path(runtime) : fs::temp_directory_path();
        fs::path dir = base / ("pexum-" + std::to_string(getuid()));
        std::error_code ec;
        fs::create_directories(dir, ec);
        // Whoever made it, it must be ours and private.
        struct stat st{};
        // lstat does not follow links, so a link under this name is refused even when it leads to
        // a folder of the user's own.
        if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) return {};
        chmod(dir.c_str(), 0700);
        return T_LStringW::FromUtf8(dir.string());
    }
    T_LStringW MakeUniqueFile(const T_LStringW& prefix, const T_LStringW& extension) override {
        T_LStringW dir = GetTempPath();
        if (dir.empty()) return {};
        std::string pattern = (fs::path(dir.ToUtf8()) / (prefix.ToUtf8() + "-XXXXXX")).string();
        // The extension comes without its dot. Prefix "log" and extension "html" give
        // "log-XXXXXX.html", and the suffix length 5 tells mkstemps where the six X end.
        std::string suffix = extension.empty() ? "" : "." + extension.ToUtf8();
        pattern += suffix;
        // mkstemps writes the chosen name into its argument, hence a writable, null-terminated
        // copy.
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
    // The two names are the key of the singleton; release and dump must use the same pair to find
    // this object.
    return T_SingletonManager::Get().Obtain<T_ProviderServer>(L"dovizi32", L"T_ProviderServer",
                                                              [] { return std::make_unique<T_ProviderServer>(); });
}

void ReleaseProviderServer(bool moduleEnds) {
    if (!moduleEnds) T_SingletonManager::Get().UnRegisterSingleton(L"dovizi32", L"T_ProviderServer");
}

void DumpProviderServer(T_Report* report) {
    // Contains is asked first because Get would make a server just to report it.
    if (!report || !T_SingletonManager::Get().Contains(L"dovizi32", L"T_ProviderServer")) return;
    char address[32];
    std::snprintf(address, sizeof address, "0x%llx",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&T_ProviderServer::Get())));
    report->AddRow({L"T_ProviderServer", T_LStringW::FromUtf8(address)});
}

IService* I6AcsServiceProvider::GetService(const T_LStringW& name) {
    // Shared by all callers and owned by none of them; it does not depend on the server object's
    // life.
    static T_Path6Svc path;
    if (name == L"IPath6Svc") return &path;
    return nullptr;
}

namespace {
const char* const kUnsere[] = {".html", ".db", ".db-wal", ".db-shm", ".db-journal"};

bool EndsWith(std::string_view name, std::string_view end) {
    // The name must be longer than the ending, so a file called just ".html" does not match.
    return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

// The inodes some process holds a lock on (SQLite locks every open database in WAL mode through
// its -shm, and the file itself while it writes). Read without opening the files: closing a
// descriptor of a file would drop this process's own locks on it.
std::set<unsigned long long> LockedInodes() {
    std::set<unsigned long long> inodes;
    std::ifstream in("/proc/locks");
    std::string line;
    while (std::getline(in, line)) {
        // "1: POSIX  ADVISORY  READ 1234 fd:01:56789 128 128": the inode ends the field of two colons.
        size_t start = 0;
        while (start < line.size()) {
            const size_t end = std::min(line.find(' ', start), line.size());
            const std::string_view field(line.data() + start, end - start);
            const size_t first = field.find(':'), last = field.rfind(':');
            // In "fd:01:56789" the colons stand at 2 and 5, which gives 56789; "1:" has a single
            // colon and is passed over.
            if (first != std::string_view::npos && last != first && last + 1 < field.size()) {
                inodes.insert(std::strtoull(std::string(field.substr(last + 1)).c_str(), nullptr, 10));
                break;
            }
            start = end + 1;
        }
    }
    return inodes;
}
}  // namespace

int ALU_RemoveOldTempFiles(std::chrono::seconds maxAge) {
    IPath6Svc* paths = GibProviderServer().GetService(L"IPath6Svc");
    const T_LStringW dir = paths ? paths->GetTempPath() : T_LStringW();
    if (dir.empty()) return 0;
    const auto grenze = fs::file_time_type::clock::now() - maxAge;
    auto unsere = [](const std::string& name) {
        for (const char* ende : kUnsere)
            if (EndsWith(name, ende)) return true;
        return false;
    };
    // Asked once, at the first old database copy: most tidyings find none.
    bool gelesen = false;
    std::set<unsigned long long> gesperrt;
    auto inBenutzung = [&](const fs::path& p) {
        std::string base = p.string();
        // Cuts a side file back to its database: "x.db-wal" becomes "x.db". The caller passes only
        // names with a .db ending, so rfind finds one.
        base.erase(base.rfind(".db") + 3);
        if (!gelesen) gesperrt = LockedInodes(), gelesen = true;
        for (const std::string& f : {base, base + "-shm"}) {
            struct stat st{};
            if (::stat(f.c_str(), &st) == 0 && gesperrt.count(static_cast<unsigned long long>(st.st_ino))) return true;
        }
        return false;
    };
    int entfernt = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dir.ToUtf8(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        const std::string name = it->path().filename().string();
        // is_regular_file follows links, so links need the second test.
        if (!it->is_regular_file(e) || it->is_symlink(e) || !unsere(name)) continue;
        const auto zeit = fs::last_write_time(it->path(), e);
        // A file whose time cannot be read stays.
        if (e || zeit >= grenze) continue;
        if (!EndsWith(name, ".html") && inBenutzung(it->path())) continue;
        if (fs::remove(it->path(), e)) ++entfernt;
    }
    return entfernt;
}

int ALU_TidyTempFolder(std::chrono::seconds every) {
    IPath6Svc* paths = GibProviderServer().GetService(L"IPath6Svc");
    const T_LStringW dir = paths ? paths->GetTempPath() : T_LStringW();
    if (dir.empty()) return -1;
    const fs::path stamp = fs::path(dir.ToUtf8()) / kTempFolderStamp;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    // With `every` at 24 hours, a stamp 3 hours old or 2 hours ahead means not due; one 30 hours
    // old or 2 days ahead, or none at all, means due.
    const auto zuletzt = fs::last_write_time(stamp, ec);
    // A stamp from the future (a clock set back) does not put the upkeep off for ever.
    if (!ec && zuletzt > now - every && zuletzt <= now + every) return -1;
    // Stamped first: starts beside this one need not walk the folder as well.
    if (ec) std::ofstream(stamp, std::ios::app);
    fs::last_write_time(stamp, now, ec);
    // `every` only spaces the walks; which files go is decided by the default age of
    // ALU_RemoveOldTempFiles. The stamp's own name has none of the endings removed there.
    return ALU_RemoveOldTempFiles();
}

void T_TempFile::Remove() {
    if (m_path.empty()) return;
    std::error_code ec;
    fs::remove(m_path.ToUtf8(), ec);
    // Cleared so that a second call, or the destructor after it, does nothing.
    m_path.clear();
}
