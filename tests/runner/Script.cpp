/*
 * Turns a script into a flat list of steps, and takes a single step apart word by word. ReadScript
 * unrolls includes and repeats as it reads, using Words for its own keywords, and passes other
 * lines on whole. Since reading from Words removes what was read, arguments must be asked for in
 * the order in which they are written.
 */
#include "runner/Script.h"

#include "Engine/Storage/Files.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"

#include <algorithm>

namespace Vantor::Scenario {

Words::Words(std::string_view line)
{
    while (!(line = Trim(line)).empty()) {
        std::string& word = m_Words.emplace_back();
        // A quote only switches the mode and is not kept, so a"b c"d is the one word ab cd, and ""
        // is an empty word. An unclosed quote runs to the end of the line.
        for (bool isQuoted = false; !line.empty() && (isQuoted || line.front() != ' '); line.remove_prefix(1)) {
            line.front() == '"' ? void(isQuoted = !isQuoted) : word.push_back(line.front());
        }
    }
}

bool Words::Take(std::string_view phrase)
{
    const std::vector<std::string> wanted = Split(phrase, ' ');
    // All or nothing: unless the whole phrase matches, the words stay as they were for the next
    // attempt.
    const auto [missing, rest] = std::ranges::mismatch(wanted, m_Words);
    if (missing != wanted.end()) {
        return false;
    }
    m_Words.erase(m_Words.begin(), rest);
    return true;
}

std::optional<Words> Words::TakeSuffix(std::string_view keyword)
{
    if (m_Words.size() < 2 || m_Words.end()[-2] != keyword) {
        return std::nullopt;
    }
    Words suffix;
    suffix.m_Words = {m_Words.back()};
    m_Words.resize(m_Words.size() - 2);
    return suffix;
}

std::string Words::Text()
{
    if (IsEmpty()) {
        throw FormatError("an argument is missing");
    }
    std::string word = std::move(m_Words.front());
    m_Words.erase(m_Words.begin());
    return word;
}

int Words::Int()
{
    return Parse<int>(Text());
}

double Words::Number()
{
    return Parse<double>(Text());
}

Seconds Words::Duration()
{
    const std::string word = Text();
    // "ms" has to come before "s", since 200ms ends with both and cutting only the "s" would leave
    // 200m to parse.
    for (const auto& [suffix, unit] :
         std::initializer_list<std::pair<std::string_view, Seconds>>{{"ms", 1ms}, {"s", 1s}, {"m", 1min}, {"h", 1h}}) {
        if (word.ends_with(suffix)) {
            return Parse<double>(word.substr(0, word.size() - suffix.size())) * unit;
        }
    }
    throw FormatError("\"" + word + "\" is no duration");
}

std::string Words::Rest()
{
    std::string rest = Text();
    while (!IsEmpty()) {
        rest += " " + Text();
    }
    return rest;
}

bool Words::Compare(double actual)
{
    if (Take(">=")) {
        return actual >= Number();
    }
    if (Take("<=")) {
        return actual <= Number();
    }
    if (Take(">")) {
        return actual > Number();
    }
    if (Take("<")) {
        return actual < Number();
    }
    // Operators are whole words: "> 5" compares, while ">5" reaches Number as one word. Without an
    // operator the values must be exactly equal.
    Take("==");
    return actual == Number();
}

std::vector<Line> ReadScript(const std::filesystem::path& file)
{
    struct Block {
        size_t start;
        int times;
        std::string counter; // "{counter}" in the body is the turn, from 0
        std::string until;   // no turn begins once it holds
        std::string place;
    };
    std::vector<Line> lines;
    std::vector<Block> open;
    int number = 0;
    for (const std::string& raw : Split(Files::Read(file), '\n')) {
        const Line line{Format("{0}:{1}", file.string(), ++number), std::string(Trim(raw))};
        Words words(line.text);
        if (line.text.empty() || line.text.starts_with('#')) {
            continue;
        }
        if (words.Take("include")) {
            std::ranges::move(ReadScript(file.parent_path() / words.Text()), std::back_inserter(lines));
        } else if (words.Take("repeat")) {
            // The order is fixed: the count, then "as", then "until", which takes the rest of the
            // line.
            const int times = words.Int();
            std::string counter = words.Take("as") ? "{" + words.Text() + "}" : "";
            open.push_back(
                {lines.size(), times, std::move(counter), words.Take("until") ? words.Rest() : "", line.place});
        } else if (!open.empty() && words.Take("end")) {
            const Block block = open.back();
            const auto start = lines.begin() + static_cast<ptrdiff_t>(block.start);
            const std::vector body(start, lines.end());
            lines.erase(start, lines.end());
            for (int turn = 0; turn < block.times; ++turn) {
                if (!block.until.empty()) {
                    // Covers this turn's body and the later turns, each a check line and a body:
                    // with 3 turns of 2 lines, 9 in all, the checks pass over 8, 5 and 2. Being
                    // relative, the counts stay right when an outer repeat copies them.
                    const auto rest = static_cast<size_t>(block.times - turn) * (body.size() + 1) - 1;
                    lines.push_back({block.place, "until " + block.until, block.until, rest});
                }
                for (Line copy : body) {
                    if (!block.counter.empty()) {
                        copy.text = ReplaceAll(copy.text, block.counter, std::to_string(turn));
                    }
                    lines.push_back(std::move(copy));
                }
            }
            open.pop_back();
        } else {
            lines.push_back(line);
        }
    }
    // The list of open blocks is local to each call, so a repeat has to end in the file that began
    // it.
    if (!open.empty()) {
        throw FormatError(file.string() + ": a repeat has no end");
    }
    return lines;
}

} // namespace Vantor::Scenario
