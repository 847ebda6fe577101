/*
 * Keeps two process-wide registries that map a list kind to the function supplying its rows, and
 * answers a chooser by calling the function registered for its kind. Registration and lookup share
 * one mutex.
 */
#include "platform/business/choosers/KurzbChooser.h"
#include "platform/core/ProfApplication.h"
#include "platform/data/WorkSpace.h"
#include <map>
#include <mutex>

namespace {
std::mutex g_mutex;
std::map<int, T_Pac_Model_ALU_KurzbChooser::Zeilen>& Listen() {
    // Being created on first use, the map is ready even for registrations that run during static
    // initialisation.
    static std::map<int, T_Pac_Model_ALU_KurzbChooser::Zeilen> listen;
    return listen;
}
}  // namespace

T_Pac_Model_ALU_KurzbChooser::T_Pac_Model_ALU_KurzbChooser() : T_Model_Basis(TGetProfApplication().GetWorkSpace()) {}

std::map<int, T_Pac_Model_ALU_KurzbChooser::ZeilenMitKennung>& ListenMitKennung() {
    static std::map<int, T_Pac_Model_ALU_KurzbChooser::ZeilenMitKennung> listen;
    return listen;
}

void T_Pac_Model_ALU_KurzbChooser::RegisterListentypMitKennung(int typ, ZeilenMitKennung zeilen) {
    std::lock_guard lock(g_mutex);
    ListenMitKennung()[typ] = std::move(zeilen);
}

void T_Pac_Model_ALU_KurzbChooser::RegisterListentyp(int typ, Zeilen zeilen) {
    std::lock_guard lock(g_mutex);
    Listen()[typ] = std::move(zeilen);
}

T_ListItemList T_Pac_Model_ALU_KurzbChooser::GibZeilen() const {
    Zeilen zeilen;
    ZeilenMitKennung mitKennung;
    {
        // The functions are copied under the lock and called after its release, so a row function
        // may itself register or query a kind without deadlocking.
        std::lock_guard lock(g_mutex);
        auto k = ListenMitKennung().find(m_typ);
        if (k != ListenMitKennung().end()) mitKennung = k->second;
        auto it = Listen().find(m_typ);
        if (it != Listen().end()) zeilen = it->second;
    }
    // A kind registered in both maps is answered by this one.
    if (mitKennung && m_ws) return mitKennung(*m_ws, m_profilgruppe, m_serie, m_kennung);
    if (!zeilen || !m_ws) return {};
    return zeilen(*m_ws, m_profilgruppe, m_serie);
}
