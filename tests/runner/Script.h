#pragma once

#include "Engine/Core/Task.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Vantor::Scenario {

// The words of one step, taken from the front. Asking for one that is missing or malformed throws.
class Words {
public:
    // Double quotes keep spaces together.
    explicit Words(std::string_view line);

    bool IsEmpty() const { return m_Words.empty(); }
    // Takes the next words if they are these.
    bool Take(std::string_view phrase);
    // The same for the last word but one, and gives the last: "... within 30s".
    std::optional<Words> TakeSuffix(std::string_view keyword);

    std::string Text();
    int Int();
    double Number();
    // "200ms", "1.5s", "10m" or "2h".
    Seconds Duration();
    // All that is left, joined by spaces.
    std::string Rest();

    // Takes a comparison such as ">= 500", or a bare number, and applies it.
    bool Compare(double actual);

private:
    Words() = default;

    std::vector<std::string> m_Words;
};

// One step, and where it stands. A repeat that may end early has a line before each turn, which passes over the
// `rest` lines of that turn and those to come once its condition holds.
struct Line {
    std::string place;
    std::string text;
    std::string until;
    size_t rest = 0;
};

// Reads a script, with "include FILE" and "repeat N [until CONDITION]" ... "end" unfolded.
std::vector<Line> ReadScript(const std::filesystem::path& file);

} // namespace Vantor::Scenario
