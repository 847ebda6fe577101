#pragma once
#include "platform/runtime/String.h"
#include "platform/runtime/Id.h"
#include <cstdint>
#include <vector>

// Binary archive with typed reads and writes. Each value is tagged, so a read of the wrong
// type fails instead of returning garbage; a failed read sets the archive bad.
class T_Archive {
public:
    T_Archive() = default;
    explicit T_Archive(std::vector<uint8_t> bytes) : m_data(std::move(bytes)) {}

    void WriteInt32(int32_t v);
    void WriteInt64(int64_t v);
    void WriteDouble(double v);
    void WriteBool(bool v);
    void WriteString(const T_LStringW& v);
    void WriteBlob(const std::vector<uint8_t>& v);
    void WriteId(const T_ID& v) { WriteInt64(v.GetValue()); }

    bool ReadInt32(int32_t& v);
    // The same under the names the stored layouts use.
    void StoreInt32(int32_t v) { WriteInt32(v); }
    bool LoadInt32(int32_t& v) { return ReadInt32(v); }
    bool ReadInt64(int64_t& v);
    bool ReadDouble(double& v);
    bool ReadBool(bool& v);
    bool ReadString(T_LStringW& v);
    bool ReadBlob(std::vector<uint8_t>& v);
    bool ReadId(T_ID& v);

    int64_t GetSize() const { return static_cast<int64_t>(m_data.size()); }
    const std::vector<uint8_t>& GetBytes() const { return m_data; }
    void SetBytes(std::vector<uint8_t> b) { m_data = std::move(b); m_pos = 0; m_ok = true; }
    void Rewind() { m_pos = 0; m_ok = true; }
    bool IsOk() const { return m_ok; }
    bool AtEnd() const { return m_pos >= m_data.size(); }
    void Clear() { m_data.clear(); m_pos = 0; m_ok = true; }
    // Reports a stored version the reader does not know ("TRL_ARCHIVE_VERSION", the reader's
    // class name) through the active error log.
    static void VersionError(const T_LStringW& className);

private:
    enum Tag : uint8_t { TInt32 = 1, TInt64, TDouble, TBool, TString, TBlob };
    void Put(const void* p, size_t n);
    bool Get(void* p, size_t n);
    bool Expect(Tag t);
    std::vector<uint8_t> m_data;
    size_t m_pos = 0;
    bool m_ok = true;
};
