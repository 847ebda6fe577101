#include "platform/business/shell/MainModel.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/data/Records.h"
#include <sodium.h>
#include <algorithm>

namespace {
std::unique_ptr<T_VelmarBO_Hersteller> FindHersteller(IWorkSpace* ws, const T_LStringW& kurzbez, T_Error& err) {
    if (!ws) return nullptr;
    auto list = T_VelmarBO_Hersteller::Select(*ws, {{"Kurzbezeichnung", kurzbez}}, {}, err);
    return list.empty() ? nullptr : std::move(list.front());
}

void Wipe(std::string& s) {
    sodium_memzero(s.data(), s.size());
    s.clear();
}
}  // namespace

bool T_Pac_Model_ALU_Pexum::Hersteller_Sperren(const T_LStringW& kurzbez, bool lock, const T_LStringW& password) {
    m_errors.Clear();
    if (!ALU_CheckWriteAccess(m_errors)) return false;
    if (sodium_init() < 0) return false;
    auto bo = FindHersteller(m_ws, kurzbez, m_errors);
    if (!bo) return false;
    T_LStringW hash;
    if (lock) {
        // Only the hash of the password without its outer blanks is kept; an empty one locks too
        // and is lifted with an empty field.
        std::string plain = password.Trimmed().ToUtf8();
        char out[crypto_pwhash_STRBYTES];
        int rc = crypto_pwhash_str(out, plain.data(), plain.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_MEMLIMIT_INTERACTIVE);
        Wipe(plain);
        if (rc != 0) return false;
        hash = T_LStringW::FromUtf8(out);
    }
    bo->Rec().SetGesperrt(lock);
    bo->Rec().SetPasswortHash(hash);
    return bo->Update(*m_ws, m_errors);
}

bool T_Pac_Model_ALU_Pexum::Hersteller_GetPasswort(const T_LStringW& kurzbez, T_LStringW& password) {
    // A read that fails leaves its reason for ShowErrors; a manufacturer without a lock leaves none.
    m_errors.Clear();
    auto bo = FindHersteller(m_ws, kurzbez, m_errors);
    if (!bo || !bo->GetRecord().GetGesperrt()) return false;
    password = bo->GetRecord().GetPasswortHash();
    return true;
}

bool ALU_PasswortPasst(const T_LStringW& stored, const T_LStringW& password) {
    if (sodium_init() < 0) return false;
    std::string hash = stored.Trimmed().ToUtf8();
    if (hash.empty()) return false;
    std::string plain = password.Trimmed().ToUtf8();
    bool ok = crypto_pwhash_str_verify(hash.c_str(), plain.data(), plain.size()) == 0;
    Wipe(plain);
    return ok;
}

bool T_Pac_Model_ALU_Pexum::Ist_Hersteller_Gesperrt(const T_LStringW& kurzbez) {
    T_Error err;
    auto bo = FindHersteller(m_ws, kurzbez, err);
    return bo && bo->GetRecord().GetGesperrt();
}

void T_Pac_Model_ALU_Pexum::ClearPasswort() {
    std::fill(m_passwort.begin(), m_passwort.end(), L'\0');
    std::fill(m_passwortB.begin(), m_passwortB.end(), L'\0');
    m_passwort.clear();
    m_passwortB.clear();
}
