// The text forms of the values that table rows hold.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Vantor::cfg::StringUtil {

template <class T>
std::string ValueToString(const T& value)
{
    // This comes before the fmt branch, which would print "true" instead of "True".
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        // The call is found through the enum's own namespace, so its ToString must be declared
        // there.
        return ToString(value);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return fmt::to_string(value);
    }
}

template <class T>
std::string CollectionToString(const std::vector<T>& values)
{
    std::string text = "[";
    // Empty before the first item and a comma from then on: 1 and 2 give "[1,2]", and an empty
    // vector gives "[]".
    const char* separator = "";
    for (const T& value : values) {
        text.append(separator).append(ValueToString(value));
        separator = ",";
    }
    return text + "]";
}

template <class T>
std::string ValueToString(const std::vector<T>& values)
{
    return CollectionToString(values);
}

template <class T>
std::string ValueToString(const std::optional<T>& value)
{
    // A missing value gives the same text as a present but empty string.
    return value ? ValueToString(*value) : "";
}

} // namespace Vantor::cfg::StringUtil
