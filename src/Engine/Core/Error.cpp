/*
 * Gives errors a readable account of where they arose. The constructor stores only raw addresses;
 * Place looks up their names later, when LogError writes a caught error to the log. Exceptions of
 * other types carry no addresses, so for them LogError names the spot where they were caught.
 */
#include "Engine/Core/Error.h"

#include "Engine/Core/Log.h"

#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <memory>

namespace Vantor {
namespace {

std::string Demangle(const char* symbol)
{
    // The demangler allocates its result with malloc, hence the free. It gives null for a name
    // that it cannot read, and the symbol is then used as it is.
    const std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = text ? text.get() : symbol;
    constexpr std::string_view kNamespace = "Vantor::";
    for (size_t at = 0; (at = name.find(kNamespace, at)) != std::string::npos;) {
        // The search goes on from the same index, since the text that followed has moved there.
        name.erase(at, kNamespace.size());
    }
    return name;
}

// The name of the function around an address; empty for those that would tell a reader nothing.
std::string CallerName(void* address)
{
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_sname) {
        return {};
    }
    std::string name = Demangle(info.dli_sname);
    // Cuts at the first parameter list, which also folds a lambda into the function around it:
    // "Behaviour::Create()::{lambda()#1}" becomes "Behaviour::Create".
    name = name.substr(0, name.find('('));
    // The test for "Error" drops, among others, the constructors of the error classes, which are
    // the innermost calls of the trace.
    const bool isPlumbing = name.ends_with("Error") || name.ends_with("backtrace") || name.starts_with("Detail::") ||
                            name.starts_with("Ref<") || name.find("std::") != std::string::npos;
    return isPlumbing ? std::string() : name;
}

} // namespace

Error::Error(const std::string& message) : std::runtime_error(message)
{
    // Deeper calls than the array has room for are cut off.
    m_CallerCount = backtrace(m_Callers.data(), static_cast<int>(m_Callers.size()));
}

std::string Error::Place() const
{
    std::string place;
    for (int i = 0; i < m_CallerCount; ++i) {
        if (const std::string name = CallerName(m_Callers[i]); !name.empty()) {
            place += (place.empty() ? "" : " <- ") + name;
        }
    }
    return place;
}

std::string TypeName(const std::type_info& type)
{
    return Demangle(type.name());
}

void LogError(const std::exception_ptr& error, std::source_location caughtAt)
{
    std::string message = "unknown error";
    std::string place;
    try {
        // An exception_ptr cannot be looked into, so it is thrown again to be sorted by type.
        // Error must be caught before its base std::exception, or its place would be lost.
        std::rethrow_exception(error);
    } catch (const Error& ours) {
        message = ours.what();
        place = ours.Place();
    } catch (const std::exception& other) {
        message = other.what();
    } catch (...) {
    }
    // Also reached by an Error none of whose callers has a name worth showing.
    if (place.empty()) {
        place = fmt::format("{}:{}", caughtAt.file_name(), caughtAt.line());
    }
    Log::Error("{} (in {})", message, place);
}

} // namespace Vantor
