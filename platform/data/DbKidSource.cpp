#include "platform/data/DbKidSource.h"

T_DbKidSource::T_DbKidSource(IWorkSpace& ws, int64_t blockSize) : m_ws(ws), m_blockSize(blockSize) {}

T_ID T_DbKidSource::NextKid() {
    std::lock_guard<std::mutex> l(m_mutex);
    if (m_next == m_end) {
        T_Error err;
        err.MitSammelModus(false);
        int64_t first = 0;
        if (!m_ws.ReserveKeys(m_blockSize, first, err)) return T_ID();
        m_next = first;
        m_end = first + m_blockSize;
    }
    return T_ID(m_next++);
}
