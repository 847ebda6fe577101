#include "platform/business/choosers/KurzbChooser.h"
#include "platform/core/ProfApplication.h"
#include "platform/data/WorkSpace.h"
#include <map>
#include <mutex>

namespace {
std::mutex g_mutex;
std::map<int, T_Pac_Model_ALU_KurzbChooser::Zeilen>& Listen() {
    static std::map<int, T_Pac_Model_ALU_KurzbChooser::Zeilen> listen;
    return listen;
}
}  // namespace

T_Pac_Model_ALU_KurzbChooser::T_Pac_Model_ALU_KurzbChooser() : T_Model_Basis(TGetProfApplication().GetWorkSpace()) {}

void T_Pac_Model_ALU_KurzbChooser::RegisterListentyp(int typ, Zeilen zeilen) {
    std::lock_guard lock(g_mutex);
    Listen()[typ] = std::move(zeilen);
}

T_ListItemList T_Pac_Model_ALU_KurzbChooser::GibZeilen() const {
    Zeilen zeilen;
    {
        std::lock_guard lock(g_mutex);
        auto it = Listen().find(m_typ);
        if (it != Listen().end()) zeilen = it->second;
    }
    if (!zeilen || !m_ws) return {};
    return zeilen(*m_ws, m_profilgruppe, m_serie);
}
