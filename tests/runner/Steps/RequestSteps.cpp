// Single requests, as the forms send them, and what the client knows after them.

#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixBusiness/Module/BattleDungeonModule.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixBusiness/Module/SchemeModule.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "runner/Vocabulary.h"

#include <set>

namespace Vantor::Scenario {
namespace {

// Drives the game's modules directly, without touching the screen, and checks what the client
// holds afterwards. The steps take their arguments from the script's words in order and pass them
// to a module. They run no frame themselves, so a script has to let time pass before it tests
// anything that arrives later. The conditions only read module state and return a verdict along
// with the values seen, which explain a failure.
const Step kAutoSkill("auto skill ON|OFF", "As the toggle of the battle's skills.",
                      [](Run&, Words& words) { GetModule<BattleModule>().SetAutoUseSkill(words.Text() == "on"); });

const Condition kIsAutoSkill("auto skill", "The ship starts its skills by itself.", [](Run&, Words&) {
    const bool isOn = GetModule<BattleModule>().IsAutoUseSkill;
    return Verdict{isOn, isOn ? "on" : "off"};
});

const Step kBeginDungeon("begin dungeon ID STEP", "As the battle button of the dungeon's steps.",
                         [](Run&, Words& words) {
                             // Read into a local first: C++ leaves the order in which call
                             // arguments are evaluated open, so two reads inside the call could
                             // swap. "begin dungeon 3 2" must give ID 3 and step 2.
                             const int id = words.Int();
                             GetModule<BattleDungeonModule>().BattleDungeonBeginRequest(id, words.Int());
                         });

const Step kUseScheme("use scheme N", "As the scheme list: looks at the scheme and puts it into use.",
                      [](Run&, Words& words) {
                          // Read once and kept, as each read takes a word and both requests need
                          // the same number.
                          const int index = words.Int();
                          auto& schemes = GetModule<SchemeModule>();
                          schemes.QuerySchemeRequest(index);
                          schemes.ChangeGameSchemeRequest(0, index);
                      });

const Condition kSchemeInUse("scheme in use N", "The line-up scheme in use, also as the device remembers it.",
                             [](Run&, Words& words) {
                                 const int inUse = GetModule<SchemeModule>().tempSava_SchemeIndex;
                                 const int saved = SchemeModule::SavedSchemeIndex();
                                 const int expected = words.Int();
                                 // Both have to match: for "scheme in use 2", 2 in use with 1
                                 // saved fails.
                                 return Verdict{inUse == expected && saved == expected,
                                                fmt::format("{} in use, {} saved", inUse, saved)};
                             });

const Condition kPower("power agrees", "The combat power that the server sends is the client's own measure of it.",
                       [](Run&, Words&) {
                           const int64_t sent = GetModule<UserInfoModule>().CombatPower();
                           // Rounded to the nearest whole number, halves away from zero, so that
                           // it compares exactly with the integer sent: 1234.5 counts as 1235.
                           const int64_t own = std::llround(GetModule<AttributeModule>().GetComputeCombatAttribute());
                           // Two zeros would agree without showing anything, so a power of zero
                           // fails.
                           return Verdict{sent == own && sent > 0, fmt::format("{} sent, {} computed", sent, own)};
                       });

const Condition kAllFunctionsOpen(
    "all functions open [but ID...]",
    "The client knows every function of the tables as open, but those named, which it knows as still locked.",
    [](Run&, Words& words) {
        // Stays empty without "but", and then every row must be open.
        std::set<int> kept;
        if (words.Take("but")) {
            // Takes all the words that remain, so the IDs must come last.
            while (!words.IsEmpty()) {
                kept.insert(words.Int());
            }
        }
        const auto& unlocks = GetModule<UnlockModule>();
        std::vector<int> locked;
        std::vector<int> opened;
        for (const cfg::FunctionUnlock& row : GameEntry::Tables().TbFunctionUnlock().DataList()) {
            const bool isOpen = unlocks.GetFuncIsUnlock(row.ID);
            // Mismatches count both ways: a row locked though not named, and a named row that is
            // open.
            if (!isOpen && !kept.contains(row.ID)) {
                locked.push_back(row.ID);
            } else if (isOpen && kept.contains(row.ID)) {
                opened.push_back(row.ID);
            }
        }
        const auto listed = [](const std::vector<int>& ids) {
            return ids.empty() ? std::string("none") : fmt::format("{}", fmt::join(ids, " "));
        };
        // With rows 1, 2 and 3 and "but 3", a client that has 1 and 3 open fails with "locked 2;
        // open of those kept: 3".
        return Verdict{locked.empty() && opened.empty(),
                       fmt::format("locked {}; open of those kept: {}", listed(locked), listed(opened))};
    });

} // namespace
} // namespace Vantor::Scenario
