/*
 * Turns type information into a short class name and throws the Singleton template's two errors
 * with it.
 */
#include "foundation/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace foundation {

std::string plainTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle returns malloc memory that the caller must free; name holds its own copy by
    // now, and free accepts null.
    std::free(demangled);
    // Keep what follows the last namespace separator before any template arguments.
    const auto head = name.substr(0, name.find('<'));
    // Searching only before the "<" keeps a "::" among the arguments from matching: "a::Box<b::C>"
    // gives "Box<b::C>".
    const auto separator = head.rfind("::");
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

void throwSecondSingleton(const std::type_info& type) {
    throw SingletonException("This " + plainTypeName(type) + " Singleton Instance is not null !!!");
}

void throwSingletonInUse(const std::type_info& type) {
    throw SingletonException("The " + plainTypeName(type) + " singleton was asked for while it was being made");
}

}  // namespace foundation
