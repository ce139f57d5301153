#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

// The platform's log. It may be written from any thread.
namespace Vantor::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);

// Sends the lines to `sink` instead of the standard error; an empty sink restores that. Gives the one before.
Sink SetSink(Sink sink);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace Vantor::Log
