/*
 * Gives engine tests a folder of their own, a log that fails the test on unexpected errors, and
 * control over time. Step and StepUntil move the test's clock by fixed frames, while PumpUntil
 * waits in real time for the network.
 */
#include "Support/EngineTest.h"

#include "Engine/Net/Network.h"
#include "Engine/Platform/Device.h"

#include <cstdlib>
#include <fstream>
#include <utility>

namespace Vantor {

TempFolder::TempFolder()
{
    // mkdtemp writes the final name over the X's, so it needs a string of our own.
    std::string pattern = std::filesystem::temp_directory_path() / "vantor-test-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw Error("Cannot make a temporary folder");
    }
    m_Path = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code the removal does not throw on a file system error, which would end the
    // program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& name, std::string_view bytes) const
{
    const std::filesystem::path file = m_Path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

ErrorLog::ErrorLog()
{
    m_Previous = Log::SetSink([this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) {
            m_Errors.emplace_back(message);
        }
    });
}

ErrorLog::~ErrorLog()
{
    // Put back first, because the sink in use points to this object.
    Log::SetSink(std::move(m_Previous));
    for (const std::string& error : m_Errors) {
        ADD_FAILURE() << "Unexpected error in the log: " << error;
    }
}

std::vector<std::string> ErrorLog::Take()
{
    return std::exchange(m_Errors, {});
}

EngineTest::EngineTest()
{
    Device().UseDataFolder(m_Temp.Path() / "data");
}

void EngineTest::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        m_Clock.Advance(kFrame);
        m_App.RunFrame();
    }
}

void EngineTest::Advance(Seconds time)
{
    Step(RoundToInt(time / kFrame));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, Seconds limit)
{
    for (; !condition(); limit -= kFrame) {
        // The condition is tested before the limit, so it is checked once even with a limit of
        // zero.
        if (limit <= 0s) {
            return false;
        }
        Step();
    }
    return true;
}

bool EngineTest::PumpUntil(const std::function<bool()>& condition)
{
    const auto giveUpAt = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUpAt) {
            return false;
        }
        Network::WaitForProgress(2ms);
        m_App.RunFrame();
    }
    return true;
}

} // namespace Vantor
