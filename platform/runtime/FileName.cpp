#include "platform/runtime/FileName.h"
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <vector>
#include <system_error>
#include <unistd.h>

T_FileName::T_FileName(const T_LStringW& folder, const T_LStringW& name, const T_LStringW& ext) {
    std::string file = name.ToUtf8();
    if (!ext.empty()) file += "." + ext.ToUtf8();
    m_path = std::filesystem::path(folder.ToUtf8()) / file;
}
T_LStringW T_FileName::GetExtension() const {
    std::string e = m_path.extension().string();
    if (!e.empty() && e[0] == '.') e.erase(0, 1);
    return T_LStringW::FromUtf8(e);
}
bool T_FileName::Exists() const {
    std::error_code ec;
    return std::filesystem::is_regular_file(m_path, ec);
}

bool ALU_CreatePrivateFolders(const std::filesystem::path& path, std::error_code& ec) {
    ec.clear();
    if (path.empty()) return true;
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path p = std::filesystem::absolute(path, ec); !ec && !p.empty(); p = p.parent_path()) {
        const bool there = std::filesystem::exists(std::filesystem::symlink_status(p, ec));
        if (ec && ec != std::errc::no_such_file_or_directory) return false;
        ec.clear();
        if (there) break;
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    if (ec) return false;
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            ec = std::error_code(errno, std::generic_category());
            return false;
        }
        chmod(it->c_str(), 0700);
    }
    if (!std::filesystem::is_directory(path, ec)) {
        if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
        return false;
    }
    return true;
}

int ALU_CreateFileBeside(const std::filesystem::path& target, std::filesystem::path& made, unsigned mode) {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path p = target;
        p += "." + std::to_string(getpid()) + "-" + std::to_string(random()) + "-" + std::to_string(++counter) + ".tmp";
        int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
        if (fd >= 0) {
            if ((mode & 077) == 0) fchmod(fd, static_cast<mode_t>(mode));
            made = p;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

bool ALU_ReplaceFile(const std::filesystem::path& target, std::string_view content, std::string& why, unsigned mode,
                     bool durable) {
    std::filesystem::path tmp;
    int fd = ALU_CreateFileBeside(target, tmp, mode);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    const char* p = content.data();
    size_t left = content.size();
    bool ok = true;
    while (ok && left > 0) {
        ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            ok = false;
        } else {
            p += n;
            left -= static_cast<size_t>(n);
        }
    }
    if (ok && durable && fsync(fd) != 0) ok = false;
    if (!ok) why = std::strerror(errno);
    if (close(fd) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(tmp, target, ec);
        if (ec) {
            ok = false;
            why = ec.message();
        }
    }
    if (!ok) std::filesystem::remove(tmp, ec);
    return ok;
}

bool ALU_FileInFolder(const std::filesystem::path& folder, const std::string& name, std::filesystem::path& file) {
    const std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute() || relative.has_root_path()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::weakly_canonical(folder, ec);
    if (ec) return false;
    const std::filesystem::path target = std::filesystem::weakly_canonical(folder / relative, ec);
    if (ec) return false;
    // Inside when the folder's parts begin the target's.
    auto b = base.begin(), t = target.begin();
    for (; b != base.end(); ++b, ++t)
        if (t == target.end() || *b != *t) return false;
    file = folder / relative;
    return true;
}
