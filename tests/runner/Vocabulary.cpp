/*
 * Keeps the words of the script language in two tables, one for steps and one for conditions.
 * Building a Step or Condition stores nothing in the object itself but enters its name and action
 * in the table for its result type. Perform() and Test() match a line's leading words to an entry
 * and hand the remaining words to its action.
 */
#include "runner/Vocabulary.h"

#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"

#include <map>

namespace Vantor::Scenario {
namespace {

template <typename Result>
class Dictionary {
public:
    static Dictionary& Instance()
    {
        // Made on first use, so that constants in other source files can add their words in
        // whatever order they are initialised.
        static Dictionary dictionary;
        return dictionary;
    }

    void Add(std::string usage, std::string help, std::function<Result(Run&, Words&)> action)
    {
        // "drop item ID" stops at the "I", which leaves "drop item " and, trimmed, "drop item". A
        // usage without arguments is its own name.
        const std::string name(Trim(usage.substr(0, usage.find_first_not_of("abcdefghijklmnopqrstuvwxyz- "))));
        if (!m_Entries.try_emplace(name, std::move(usage), std::move(help), std::move(action)).second) {
            throw DuplicateKeyError("\"" + name + "\" has two meanings");
        }
    }

    // Backwards, so that "tap at" is tried before "tap".
    const auto& Find(Words& words) const
    {
        // The map sorts a name before any longer one that begins with it, so from the back the
        // longer one comes first.
        for (auto entry = m_Entries.rbegin(); entry != m_Entries.rend(); ++entry) {
            if (words.Take(entry->first)) {
                return entry->second.action;
            }
        }
        throw FormatError("\"" + words.Text() + "\" means nothing here; see --help");
    }

    std::string Describe() const
    {
        std::string text;
        for (const auto& [name, entry] : m_Entries) {
            text += fmt::format("  {:<44} {}\n", entry.usage, entry.help);
        }
        return text;
    }

private:
    struct Entry {
        std::string usage;
        std::string help;
        std::function<Result(Run&, Words&)> action;
    };

    std::map<std::string, Entry> m_Entries;
};

} // namespace

Verdict Verdict::Of(double actual, Words& comparison)
{
    return {comparison.Compare(actual), ToText(actual)};
}

Step::Step(std::string usage, std::string help, std::function<void(Run&, Words&)> perform)
{
    Dictionary<void>::Instance().Add(std::move(usage), std::move(help), std::move(perform));
}

Condition::Condition(std::string usage, std::string help, std::function<Verdict(Run&, Words&)> test)
{
    Dictionary<Verdict>::Instance().Add(std::move(usage), std::move(help), std::move(test));
}

void Perform(Run& run, Words words)
{
    Dictionary<void>::Instance().Find(words)(run, words);
    // The action takes its arguments out of the same `words`, so whatever remains was not
    // understood. This is known only after the step has run.
    if (!words.IsEmpty()) {
        throw FormatError("\"" + words.Rest() + "\" is left over");
    }
}

Verdict Test(Run& run, Words words)
{
    run.StartClient();
    const bool isNegated = words.Take("no") || words.Take("not");
    Verdict verdict = Dictionary<Verdict>::Instance().Find(words)(run, words);
    // Flips the result when negated; `seen` still tells what was found.
    verdict.holds ^= isNegated;
    return verdict;
}

std::string DescribeVocabulary()
{
    return "Steps (also \"include FILE\", and \"repeat N [as K] [until CONDITION]\" ... \"end\", where {K} is the turn "
           "from 0, and no turn begins once the condition holds):\n" +
           Dictionary<void>::Instance().Describe() +
           "\nConditions (\"no\" or \"not\" may precede each; OP is one of == < <= > >=):\n" +
           Dictionary<Verdict>::Instance().Describe();
}

} // namespace Vantor::Scenario
