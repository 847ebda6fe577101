#pragma once
#include "platform/runtime/String.h"
#include <filesystem>
#include <string_view>

// A file path with the pieces the components ask for.
class T_FileName {
public:
    T_FileName() = default;
    explicit T_FileName(const T_LStringW& path) : m_path(path.ToUtf8()) {}
    explicit T_FileName(std::filesystem::path p) : m_path(std::move(p)) {}
    T_FileName(const T_LStringW& folder, const T_LStringW& name, const T_LStringW& ext);

    T_LStringW GetFullPath() const { return T_LStringW::FromUtf8(m_path.string()); }
    T_LStringW GetName() const { return T_LStringW::FromUtf8(m_path.stem().string()); }
    T_LStringW GetExtension() const;
    T_LStringW GetFolder() const { return T_LStringW::FromUtf8(m_path.parent_path().string()); }
    const std::filesystem::path& Path() const { return m_path; }
    bool Exists() const;
private:
    std::filesystem::path m_path;
};

// Makes the folders of path that are missing, each for this user only (0700 whatever the umask);
// folders that exist are left as they are. False with the reason in ec.
bool ALU_CreatePrivateFolders(const std::filesystem::path& path, std::error_code& ec);

// A new empty file beside target with a unique name, made exclusively: never a file or link that
// was there before; mode before the umask (a mode for this user only is kept whatever the umask). Returns its descriptor (-1 with errno set) and its path
// in made.
int ALU_CreateFileBeside(const std::filesystem::path& target, std::filesystem::path& made, unsigned mode = 0666);
// Replaces target's content: written to a file made exclusively beside it, then moved over it, so a
// failed write keeps the old content and a file or link planted there is never written through.
// False with the system's reason in why. mode as for ALU_CreateFileBeside. durable: the content
// is on the disk before it takes the old one's place; without, a crash may leave the old content
// or none (for a file that only saves work when it is there).
bool ALU_ReplaceFile(const std::filesystem::path& target, std::string_view content, std::string& why, unsigned mode = 0666,
                     bool durable = true);
// The same written in pieces, for content too large to hold: Write appends (buffered), Commit
// puts the file in target's place; without a Commit (a failure, a cancel) the file beside goes
// again and target stays as it was. False with the system's reason in why.
class T_FileReplacement {
public:
    T_FileReplacement(const std::filesystem::path& target, unsigned mode = 0666, bool durable = true);
    ~T_FileReplacement();
    T_FileReplacement(const T_FileReplacement&) = delete;
    T_FileReplacement& operator=(const T_FileReplacement&) = delete;
    bool Opened(std::string& why) const;
    // What is appended waits here until it makes a piece worth a write.
    std::string& Buffer() { return m_buffer; }
    bool Write(std::string_view text);
    // Writes the buffer out once it holds a piece; false once a write failed.
    bool Flush(bool all = false);
    bool Commit(std::string& why);

private:
    bool WriteOut(const char* p, size_t n);
    static constexpr size_t kPiece = 1u << 20;
    std::filesystem::path m_target, m_tmp;
    int m_fd = -1;
    int m_errno = 0;
    bool m_durable;
    std::string m_buffer;
};
// A file named by outside input (a stored name) inside folder: false for an empty or absolute name
// or one that climbs out with "..", and for one whose links lead outside the folder.
bool ALU_FileInFolder(const std::filesystem::path& folder, const std::string& name, std::filesystem::path& file);
