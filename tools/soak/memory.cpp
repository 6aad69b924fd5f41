#include "memory.h"

#include <cstddef>
#include <fstream>

#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of the bytes it has handed out; not every compiler ships its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace soak {

MemoryUse memoryUse() {
    MemoryUse use;
#if defined(__SANITIZE_ADDRESS__)
    use.inUseBytes = std::int64_t(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    use.inUseBytes = std::int64_t(info.uordblks + info.hblkhd);  // small blocks and mapped ones
#endif
    // The second field of statm is the resident size in pages.
    std::ifstream statm("/proc/self/statm");
    std::int64_t total = 0, resident = 0;
    if (statm >> total >> resident) use.residentBytes = resident * std::int64_t(sysconf(_SC_PAGESIZE));
    return use;
}

}  // namespace soak
