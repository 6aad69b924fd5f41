#pragma once
/// The exceptions of the engine. A fault in data or in a call throws one of these instead of undefined behaviour; the
/// engine catches it at the callback or routine that it left, logs it, and goes on.
#include <stdexcept>
#include <string>

namespace engine {

/// A call that cannot be carried out: a null reference, an index out of range, a missing row, a bad number.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A fault in a file of the game's data; the message names the file and the object.
class DataError : public Error {
public:
    using Error::Error;
};

}  // namespace engine
