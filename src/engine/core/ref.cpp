/*
 * Raises the error for using a null Ref, naming its type readably where demangling works.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

namespace engine {

void throwNullRef(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string readable = status == 0 && name ? name : type.name();
    // The demangler's buffer comes from malloc; freeing null is harmless.
    std::free(name);
    throw Error("null reference to " + readable);
}

}  // namespace engine
