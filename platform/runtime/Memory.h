#pragma once
#include <cstddef>

// Every class of the system allocates through these two.
void* GetMemory(std::size_t size);
void ReleaseMemory(void* p) noexcept;
std::size_t GetMemoryBlocksInUse();
