#pragma once

#include <array>
#include <exception>
#include <source_location>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Vantor {

// A failed operation. It remembers the calls that led to it, so that the log can say where it happened.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    // The innermost callers, as "A <- B <- C".
    std::string Place() const;

private:
    std::array<void*, 10> m_Callers{};
    int m_CallerCount = 0;
};

// Bytes or a file that cannot be decoded.
struct SerializationError : Error {
    using Error::Error;
};

struct MissingKeyError : Error {
    using Error::Error;
};

struct DuplicateKeyError : Error {
    using Error::Error;
};

struct InvalidArgumentError : Error {
    using Error::Error;
};

// Text that does not have the expected form.
struct FormatError : Error {
    using Error::Error;
};

// The use of a reference that is empty or whose target is gone.
struct DeadReferenceError : Error {
    using Error::Error;
};

// The readable name of a type, without our namespace.
std::string TypeName(const std::type_info& type);

// Writes a caught error to the log, with its place.
void LogError(const std::exception_ptr& error, std::source_location caughtAt = std::source_location::current());

// The error boundary: runs `action`, and logs what it throws instead of passing it on. False if it threw.
template <typename Action>
bool Guarded(Action&& action, std::source_location where = std::source_location::current())
{
    try {
        action();
        return true;
    } catch (...) {
        LogError(std::current_exception(), where);
        return false;
    }
}

} // namespace Vantor
