/*
 * Builds file names, makes folders and replaces files by writing a temporary one beside the target
 * and renaming it over. T_FileReplacement creates that file, records it in a small note, buffers
 * writes, and on Commit flushes, closes, renames and drops the note; its destructor removes what
 * was not committed. The notes let ALU_RemoveFilesOfEndedRuns find what a dead process left, which
 * needs the folder given to ALU_SetBesideNotes first. A mutex guards the notes folder and the map
 * from temporary file to note, while file operations on the notes run outside it.
 */
#include "platform/runtime/FileName.h"
#include "platform/runtime/BesideNotes.h"
#include <map>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <vector>
#include <system_error>
#include <unistd.h>

// The extension comes without its dot: "a" and "xml" give "a.xml". It is appended as text, so a
// dot already in the name stays: "a.b" gives "a.b.xml".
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
// A folder gives false, and so does a path that cannot be examined, since the error code is
// dropped.
bool T_FileName::Exists() const {
    std::error_code ec;
    return std::filesystem::is_regular_file(m_path, ec);
}

bool ALU_CreatePrivateFolders(const std::filesystem::path& path, std::error_code& ec) {
    ec.clear();
    if (path.empty()) return true;
    std::vector<std::filesystem::path> missing;
    // Climbs from the path to its nearest existing ancestor, collecting what is missing deepest
    // first. With only /a present, /a/b/c collects /a/b/c and then /a/b.
    for (std::filesystem::path p = std::filesystem::absolute(path, ec); !ec && !p.empty(); p = p.parent_path()) {
        // Looks at the entry itself, so a link counts as present even when its target is gone.
        const bool there = std::filesystem::exists(std::filesystem::symlink_status(p, ec));
        if (ec && ec != std::errc::no_such_file_or_directory) return false;
        ec.clear();
        if (there) break;
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    if (ec) return false;
    // Runs backwards because a parent must exist before its child can be made. EEXIST is accepted,
    // as another process may have made the folder since the climb.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            ec = std::error_code(errno, std::generic_category());
            return false;
        }
        chmod(it->c_str(), 0700);
    }
    // The climb stops at anything that exists, even a plain file, so the end result still has to
    // be shown to be a folder.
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
        // MakerOf parses this layout, so the two must change together. The temporary file shares
        // the target's folder, which keeps the later rename within one directory.
        p += "." + std::to_string(getpid()) + "-" + std::to_string(random()) + "-" + std::to_string(++counter) + ".tmp";
        int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
        if (fd >= 0) {
            // The umask can only take bits away; fchmod puts the owner's back. 0600 & 077 is 0 and
            // gets this, while 0644 & 077 is 044 and is left to the umask.
            if ((mode & 077) == 0) fchmod(fd, static_cast<mode_t>(mode));
            made = p;
            return fd;
        }
        // Only a name already in use is worth another attempt; any other error would come back
        // with the next name too.
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

namespace {
std::mutex g_notesMutex;
std::filesystem::path g_notes;
// The note of each file a replacement keeps beside its target, until it takes its place or goes.
std::map<std::filesystem::path, std::filesystem::path> g_noted;

// Takes the entry out under the lock and deletes the note after it. A file without a note is
// simply passed over.
void Unnote(const std::filesystem::path& file) {
    std::filesystem::path note;
    {
        std::lock_guard<std::mutex> l(g_notesMutex);
        auto it = g_noted.find(file);
        if (it == g_noted.end()) return;
        note = it->second;
        g_noted.erase(it);
    }
    std::error_code ec;
    std::filesystem::remove(note, ec);
}

// The note of a file made beside a target: "<pid>-<n>.note" holding the file's absolute path.
std::filesystem::path Note(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path folder;
    {
        std::lock_guard<std::mutex> l(g_notesMutex);
        folder = g_notes;
    }
    std::error_code ec;
    if (folder.empty() || !ALU_CreatePrivateFolders(folder, ec)) return {};
    const std::filesystem::path note = folder / (std::to_string(getpid()) + "-" + std::to_string(++counter) + ".note");
    // Stored as an absolute path because the run that reads it may have another working directory.
    const std::string path = std::filesystem::absolute(file, ec).string();
    const int fd = open(note.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return {};
    // A partly written path could name a different file, so such a note is deleted and not entered
    // in the map.
    const bool whole = write(fd, path.data(), path.size()) == static_cast<ssize_t>(path.size());
    close(fd);
    if (whole) {
        std::lock_guard<std::mutex> l(g_notesMutex);
        g_noted[file] = note;
        return note;
    }
    std::filesystem::remove(note, ec);
    return {};
}

// The process that made file if it has ALU_CreateFileBeside's naming, else 0.
long MakerOf(const std::filesystem::path& file) {
    // Example: "a.xml.412-77-3.tmp" loses ".tmp", the last two dashes enclose 77, and the last dot
    // before them precedes 412. The tail "412-77-3" holds only digits and two dashes with no empty
    // part, so the result is 412.
    std::string name = file.filename().string();
    if (!name.ends_with(".tmp")) return 0;
    name.resize(name.size() - 4);
    // "<target>.<pid>-<random>-<counter>": the last two dashes and the dot before the pid.
    const size_t second = name.rfind('-'), first = second == std::string::npos || second == 0 ? std::string::npos : name.rfind('-', second - 1);
    const size_t dot = first == std::string::npos || first == 0 ? std::string::npos : name.rfind('.', first - 1);
    if (dot == std::string::npos || dot + 1 >= first) return 0;
    const std::string digits = name.substr(dot + 1);
    if (digits.find_first_not_of("0123456789-") != std::string::npos || std::count(digits.begin(), digits.end(), '-') != 2 ||
        first + 1 == second || second + 1 == name.size())
        return 0;
    return std::strtol(name.c_str() + dot + 1, nullptr, 10);
}

// Signal 0 delivers nothing and only tests for the process. Only ESRCH counts as ended; a refusal
// for lack of permission means it still exists.
bool Gone(long pid) { return pid > 0 && pid != getpid() && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }
}  // namespace

void ALU_SetBesideNotes(const std::filesystem::path& folder) {
    std::lock_guard<std::mutex> l(g_notesMutex);
    g_notes = folder;
}

std::vector<std::filesystem::path> ALU_RemoveFilesOfEndedRuns() {
    std::vector<std::filesystem::path> removed;
    std::filesystem::path folder;
    {
        std::lock_guard<std::mutex> l(g_notesMutex);
        folder = g_notes;
    }
    if (folder.empty()) return removed;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The first character that is neither digit nor dash must be the dot of ".note": in
        // "412-7.note" that is position 5, and the length 10 minus 5 agrees.
        if (!name.ends_with(".note") || name.find_first_not_of("0123456789-") != name.size() - 5) continue;
        const long pid = std::strtol(name.c_str(), nullptr, 10);
        if (!Gone(pid)) continue;
        std::string path;
        {
            std::ifstream in(it->path(), std::ios::binary);
            path.assign(std::istreambuf_iterator<char>(in), {});
        }
        const std::filesystem::path file(path);
        std::error_code lost;
        // Only what that process made, by its naming: a note cannot make the start remove another file.
        if (file.is_absolute() && MakerOf(file) == pid && std::filesystem::is_regular_file(std::filesystem::symlink_status(file, lost)) &&
            std::filesystem::remove(file, lost))
            removed.push_back(file);
        std::filesystem::remove(it->path(), lost);
    }
    return removed;
}

T_FileReplacement::T_FileReplacement(const std::filesystem::path& target, unsigned mode, bool durable)
    : m_target(target), m_durable(durable) {
    // The error is kept at once, before later calls can change errno. A note that cannot be
    // written does not stop the replacement.
    m_fd = ALU_CreateFileBeside(target, m_tmp, mode);
    if (m_fd < 0) m_errno = errno;
    else Note(m_tmp);
}

T_FileReplacement::~T_FileReplacement() {
    if (m_fd >= 0) close(m_fd);
    std::error_code ec;
    // Empty after a successful Commit or when no file was made, so the target is not touched here.
    if (!m_tmp.empty()) {
        std::filesystem::remove(m_tmp, ec);
        Unnote(m_tmp);
    }
}

bool T_FileReplacement::Opened(std::string& why) const {
    if (m_fd >= 0) return true;
    why = std::strerror(m_errno ? m_errno : EBADF);
    return false;
}

bool T_FileReplacement::Write(std::string_view text) {
    // A large text skips the buffer only when nothing waits there; otherwise it would overtake
    // earlier text.
    if (m_buffer.empty() && text.size() >= kPiece) return WriteOut(text.data(), text.size());
    m_buffer.append(text);
    return Flush();
}

bool T_FileReplacement::Flush(bool all) {
    if (m_fd < 0 || m_errno) return false;
    if (!all && m_buffer.size() < kPiece) return true;
    if (!WriteOut(m_buffer.data(), m_buffer.size())) return false;
    m_buffer.clear();
    return true;
}

bool T_FileReplacement::WriteOut(const char* p, size_t left) {
    if (m_fd < 0 || m_errno) return false;
    while (left > 0) {
        ssize_t n = write(m_fd, p, left);
        // A signal may interrupt a write before any byte is taken, so it is repeated. Short writes
        // continue from where they stopped.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Zero bytes written sets no errno, so EIO stands in. A nonzero m_errno makes every
            // later write and the commit fail.
            m_errno = n == 0 ? EIO : errno;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool T_FileReplacement::Commit(std::string& why) {
    bool ok = Flush(true);
    // The sync comes before the rename, so the new name cannot reach the disk ahead of its
    // content.
    if (ok && m_durable && fsync(m_fd) != 0) {
        m_errno = errno;
        ok = false;
    }
    if (m_fd >= 0 && close(m_fd) != 0 && ok) {
        m_errno = errno;
        ok = false;
    }
    // Cleared even when close failed, so the destructor does not close a number that may by then
    // belong to another file.
    m_fd = -1;
    if (!ok) {
        why = std::strerror(m_errno ? m_errno : EBADF);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(m_tmp, m_target, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    // Dropped after the rename: if the process ends between the two, the leftover note names a
    // path that no longer exists. It needs m_tmp, which is cleared next.
    Unnote(m_tmp);
    m_tmp.clear();
    return true;
}

bool ALU_ReplaceFile(const std::filesystem::path& target, std::string_view content, std::string& why, unsigned mode,
                     bool durable) {
    T_FileReplacement file(target, mode, durable);
    if (!file.Opened(why)) return false;
    // A failed write is told by the commit, which then leaves target as it was.
    file.Write(content);
    return file.Commit(why);
}

bool ALU_FileInFolder(const std::filesystem::path& folder, const std::string& name, std::filesystem::path& file) {
    const std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute() || relative.has_root_path()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    std::error_code ec;
    // Resolves links in whatever part of the path exists, so the target itself need not exist yet.
    const std::filesystem::path base = std::filesystem::weakly_canonical(folder, ec);
    if (ec) return false;
    const std::filesystem::path target = std::filesystem::weakly_canonical(folder / relative, ec);
    if (ec) return false;
    // Inside when the folder's parts begin the target's.
    auto b = base.begin(), t = target.begin();
    // Compares whole parts, not text: /data/inbox/x begins with the text /data/in, but "inbox"
    // differs from "in" and is refused.
    for (; b != base.end(); ++b, ++t)
        if (t == target.end() || *b != *t) return false;
    file = folder / relative;
    return true;
}
