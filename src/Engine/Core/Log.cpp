/*
 * Passes each line to the sink that is set, or else to the standard error in colour, under one
 * lock shared with SetSink.
 */
#include "Engine/Core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <utility>

namespace Vantor::Log {
namespace {

// Recursive, so that a sink may itself write to the log without a deadlock.
std::recursive_mutex g_Mutex;
Sink g_Sink;

void WriteToConsole(Level level, std::string_view message)
{
    // This kind of sink does no locking of its own and relies on g_Mutex, which Write holds.
    static spdlog::logger console("vantor", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    // In the order of Level, whose value is the index.
    constexpr std::array kLevels = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    console.log(kLevels.at(static_cast<size_t>(level)), message);
}

} // namespace

void Write(Level level, std::string_view message)
{
    const std::scoped_lock lock(g_Mutex);
    g_Sink ? g_Sink(level, message) : WriteToConsole(level, message);
}

Sink SetSink(Sink sink)
{
    const std::scoped_lock lock(g_Mutex);
    return std::exchange(g_Sink, std::move(sink));
}

} // namespace Vantor::Log
