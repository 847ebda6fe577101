/*
 * Hands out keys one by one from a block reserved in the workspace, under a mutex, and reserves
 * again only when the block is used up.
 */
#include "platform/data/DbKidSource.h"

T_DbKidSource::T_DbKidSource(IWorkSpace& ws, int64_t blockSize) : m_ws(ws), m_blockSize(blockSize) {}

T_ID T_DbKidSource::NextKid() {
    T_Error err;
    err.MitSammelModus(false);
    return NextKid(err);
}

T_ID T_DbKidSource::NextKid(T_Error& err) {
    std::lock_guard<std::mutex> l(m_mutex);
    // Equal at the start too (0 and 0), so the first call reserves; a block of 1000 from 5000
    // gives 5000 to 5999.
    if (m_next == m_end) {
        int64_t first = 0;
        // A failed reservation leaves the range empty, so the next call tries again.
        if (!m_ws.ReserveKeys(m_blockSize, first, err)) return T_ID();
        m_next = first;
        m_end = first + m_blockSize;
    }
    return T_ID(m_next++);
}

T_ID ALU_NewKid(T_Error& err) {
    // err may already hold earlier errors, so only a grown count shows that the source gave its
    // own reason.
    const int before = err.GetCount();
    auto* db = dynamic_cast<T_DbKidSource*>(T_KidFactory::GetSource());
    const T_ID kid = db ? db->NextKid(err) : T_KidFactory::GetNewKid();
    if (kid.IsNull() && err.GetCount() == before) err.AddTailErrKey(L"TDI32_NO_NEW_KEY");
    return kid;
}
