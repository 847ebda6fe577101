#pragma once
#include "platform/data/WorkSpace.h"
#include "platform/runtime/Id.h"
#include <mutex>

// New keys from the workspace's key sequence (PX_KID_SEQUENCE), reserved in blocks so a large copy
// does not write the sequence once per row. Keys left in a block when the program ends are skipped.
class T_DbKidSource : public IKidSource {
public:
    explicit T_DbKidSource(IWorkSpace& ws, int64_t blockSize = 1000);
    // Null when the sequence cannot be reserved; the reason goes to the active error log.
    T_ID NextKid() override;
    // Null with the reason in err when the sequence cannot be reserved.
    T_ID NextKid(T_Error& err);

private:
    IWorkSpace& m_ws;
    const int64_t m_blockSize;
    std::mutex m_mutex;
    int64_t m_next = 0;
    int64_t m_end = 0;
};

// A new key from the installed source; a null key comes with the reason in err: the sequence's
// own (another program holds the file), else that no key can be drawn.
T_ID ALU_NewKid(T_Error& err);
