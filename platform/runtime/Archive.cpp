/*
 * Writes values to the end of one byte buffer and reads them back from m_pos, in the order they
 * were written. Each value is a tag byte followed by its bytes as they lie in memory; strings and
 * blobs put a 32-bit length between. The first failed read clears m_ok, and later reads then fail
 * too until Rewind, SetBytes or Clear.
 */
#include "platform/runtime/Archive.h"
#include "platform/runtime/Error.h"
#include <cstring>

void T_Archive::Put(const void* p, size_t n) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    m_data.insert(m_data.end(), b, b + n);
}

// A short buffer copies nothing and leaves m_pos where it was.
bool T_Archive::Get(void* p, size_t n) {
    if (!m_ok || m_pos + n > m_data.size()) { m_ok = false; return false; }
    std::memcpy(p, m_data.data() + m_pos, n);
    m_pos += n;
    return true;
}

bool T_Archive::Expect(Tag t) {
    uint8_t got = 0;
    size_t save = m_pos;
    if (!Get(&got, 1)) return false;
    // The tag is given back, so m_pos still points at the value that was not of the expected type.
    if (got != t) { m_pos = save; m_ok = false; return false; }
    return true;
}

void T_Archive::WriteInt32(int32_t v) { uint8_t t = TInt32; Put(&t, 1); Put(&v, sizeof v); }
void T_Archive::WriteInt64(int64_t v) { uint8_t t = TInt64; Put(&t, 1); Put(&v, sizeof v); }
void T_Archive::WriteDouble(double v) { uint8_t t = TDouble; Put(&t, 1); Put(&v, sizeof v); }
void T_Archive::WriteBool(bool v) { uint8_t t = TBool, b = v ? 1 : 0; Put(&t, 1); Put(&b, 1); }
// The length counts UTF-8 bytes, not letters: "ä" takes 1 + 4 + 2 = 7 bytes.
void T_Archive::WriteString(const T_LStringW& v) {
    uint8_t t = TString; Put(&t, 1);
    std::string u = v.ToUtf8();
    uint32_t n = static_cast<uint32_t>(u.size());
    Put(&n, sizeof n); Put(u.data(), n);
}
void T_Archive::WriteBlob(const std::vector<uint8_t>& v) {
    uint8_t t = TBlob; Put(&t, 1);
    uint32_t n = static_cast<uint32_t>(v.size());
    Put(&n, sizeof n); Put(v.data(), n);
}

bool T_Archive::ReadInt32(int32_t& v) { return Expect(TInt32) && Get(&v, sizeof v); }
bool T_Archive::ReadInt64(int64_t& v) { return Expect(TInt64) && Get(&v, sizeof v); }
bool T_Archive::ReadDouble(double& v) { return Expect(TDouble) && Get(&v, sizeof v); }
bool T_Archive::ReadBool(bool& v) {
    uint8_t b = 0;
    if (!Expect(TBool) || !Get(&b, 1)) return false;
    v = b != 0;
    return true;
}
bool T_Archive::ReadString(T_LStringW& v) {
    uint32_t n = 0;
    if (!Expect(TString) || !Get(&n, sizeof n)) return false;
    // The bytes are taken straight from the buffer, not through Get, so the length read must be
    // checked here first.
    if (m_pos + n > m_data.size()) { m_ok = false; return false; }
    v = T_LStringW::FromUtf8(std::string_view(reinterpret_cast<const char*>(m_data.data() + m_pos), n));
    m_pos += n;
    return true;
}
bool T_Archive::ReadBlob(std::vector<uint8_t>& v) {
    uint32_t n = 0;
    if (!Expect(TBlob) || !Get(&n, sizeof n)) return false;
    if (m_pos + n > m_data.size()) { m_ok = false; return false; }
    v.assign(m_data.begin() + m_pos, m_data.begin() + m_pos + n);
    m_pos += n;
    return true;
}
// WriteId stores an id as a plain TInt64, so there is no tag of its own to expect.
bool T_Archive::ReadId(T_ID& v) {
    int64_t x = 0;
    if (!ReadInt64(x)) return false;
    v = T_ID(x);
    return true;
}

void T_Archive::VersionError(const T_LStringW& className) {
    T_Error::Entry e;
    e.kind = T_Error::Kind::Key;
    e.text = L"TRL_ARCHIVE_VERSION";
    e.value = className;
    T_ErrorLog::Active().Report(e);
}
