#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vantor {

// The steps that a test's forms, entities and states have run, and what the test wants done inside them.
class Trace {
public:
    static void Note(const std::string& step)
    {
        s_Steps.push_back(step);
        if (const auto hook = s_Hooks.extract(step)) {
            hook.mapped()();
        }
    }

    // Runs `action` inside the next step of that name.
    static void During(const std::string& step, std::function<void()> action) { s_Hooks[step] = std::move(action); }

    // The steps since the last call, joined by ", ".
    static std::string Take()
    {
        std::string text;
        for (const std::string& step : std::exchange(s_Steps, {})) {
            text += (text.empty() ? "" : ", ") + step;
        }
        return text;
    }

    // As a fixture's member, it keeps tests apart that run in one process.
    Trace()
    {
        s_Steps.clear();
        s_Hooks.clear();
    }

private:
    static inline std::vector<std::string> s_Steps;
    static inline std::map<std::string, std::function<void()>> s_Hooks;
};

} // namespace Vantor
