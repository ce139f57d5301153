#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Task.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Vantor {

// A fresh folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return m_Path; }
    // Writes a file, with the folders that it needs, and gives its full path.
    std::filesystem::path Write(const std::string& name, std::string_view bytes) const;

private:
    std::filesystem::path m_Path;
};

// Collects the errors that are logged during its life, and fails the test over those that nobody took.
class ErrorLog {
public:
    ErrorLog();
    ~ErrorLog();

    std::vector<std::string> Take();

private:
    std::vector<std::string> m_Errors;
    Log::Sink m_Previous;
};

// A running application whose time passes only as the test steps its frames.
class EngineTest : public testing::Test {
protected:
    static constexpr Milliseconds kFrame = 20ms;

    // The player's data goes to the folder "data" in m_Temp.
    EngineTest();

    void Step(int frames = 1);
    void Advance(Seconds time);
    // Steps until the condition holds; false if it has not within `limit` of simulated time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, Seconds limit = 10s);
    // The same for what a peer must answer: the clock stands still while the network is waited for.
    [[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);
    // The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return m_ErrorLog.Take(); }

    ErrorLog m_ErrorLog;
    TempFolder m_Temp;
    ManualClock m_Clock;
    Application m_App{m_Clock, 1};
};

} // namespace Vantor
