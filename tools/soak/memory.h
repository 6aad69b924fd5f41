#pragma once
/// How much memory the process holds: the bytes its allocator has handed out and not had back, and its resident
/// size. Under the address sanitizer the allocator is the sanitizer's, which keeps its own count.
#include <cstdint>

namespace soak {

struct MemoryUse {
    std::int64_t inUseBytes = 0;
    std::int64_t residentBytes = 0;
};

MemoryUse memoryUse();

}  // namespace soak
