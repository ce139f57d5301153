#pragma once

#include "runner/Run.h"
#include "runner/Script.h"

#include <functional>
#include <string>

// What a script can say. Each file of Steps/ adds the words of one feature:
//
//     const Step kDrop("drop item ID", "Throws it overboard.", [](Run& run, Words& words) { ... });
//     const Condition kItem("item ID [OP] N", "The count held.", [](Run& run, Words& words) {
//         return Verdict::Of(Count(words.Int()), words);
//     });
//
// The leading lower-case words of a usage are its name.

namespace Vantor::Scenario {

// Whether a condition holds, and what was seen.
struct Verdict {
    // Compares a number as the script's next words say.
    static Verdict Of(double actual, Words& comparison);

    bool holds;
    std::string seen;
};

// Something that a script does. It throws when it fails.
struct Step {
    Step(std::string usage, std::string help, std::function<void(Run&, Words&)> perform);
};

// Something that "expect" and "wait" can ask about. The client has been started when it is asked.
struct Condition {
    Condition(std::string usage, std::string help, std::function<Verdict(Run&, Words&)> test);
};

void Perform(Run& run, Words words);
// A leading "no" or "not" turns the condition round.
Verdict Test(Run& run, Words words);
std::string DescribeVocabulary();

} // namespace Vantor::Scenario
