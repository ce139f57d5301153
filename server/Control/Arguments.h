#pragma once

#include <charconv>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Vantor::Server {

// The words of a command line, taken one after another. A missing or malformed one throws.
class Arguments {
public:
    explicit Arguments(const std::string& line) : m_Words(line) {}

    bool AtEnd() { return (m_Words >> std::ws).eof(); }

    std::string Word()
    {
        std::string word;
        if (!(m_Words >> word)) {
            throw std::invalid_argument("an argument is missing");
        }
        return word;
    }

    // All that is left, for a value that may hold blanks.
    std::string Rest()
    {
        std::string rest = Word(), more;
        std::getline(m_Words, more);
        return rest + more;
    }

    template <class Integer = int>
    Integer Number()
    {
        return Parse<Integer>(Word());
    }
    int NumberOr(int fallback) { return AtEnd() ? fallback : Number(); }

    template <class Integer = int>
    static Integer Parse(const std::string& word)
    {
        Integer value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size()) {
            throw std::invalid_argument("not a number: " + word);
        }
        return value;
    }

private:
    std::istringstream m_Words;
};

} // namespace Vantor::Server
