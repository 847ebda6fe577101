/*
 * Hands out new ids from a replaceable source and counts the heap blocks between GetMemory and
 * ReleaseMemory, both through atomics that threads can share.
 */
#include "platform/runtime/Id.h"
#include "platform/runtime/Memory.h"
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<IKidSource*> g_kidSource{nullptr};
std::atomic<std::size_t> g_blocks{0};
}

T_ID T_KidFactory::GetNewKid() {
    // Loaded once, so the pointer tested is the one called.
    IKidSource* s = g_kidSource.load();
    return s ? s->NextKid() : T_ID();
}
void T_KidFactory::SetSource(IKidSource* source) { g_kidSource.store(source); }
IKidSource* T_KidFactory::GetSource() { return g_kidSource.load(); }

void* GetMemory(std::size_t size) {
    // malloc(0) may return null, which would look like a failure here.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    ++g_blocks;
    return p;
}
void ReleaseMemory(void* p) noexcept {
    if (!p) return;
    --g_blocks;
    std::free(p);
}
std::size_t GetMemoryBlocksInUse() { return g_blocks.load(); }
