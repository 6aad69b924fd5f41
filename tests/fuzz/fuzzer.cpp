// A coverage-guided fuzzer of one entry, named by FUZZ_ENTRY when it is built.
#include "engine/core/log.h"
#include "entries.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Thousands of bad inputs a second each log their error: the lines are neither printed nor kept.
    engine::log::setPrinted(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)fuzz::FUZZ_ENTRY(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)engine::log::takeErrors();
    return 0;
}
