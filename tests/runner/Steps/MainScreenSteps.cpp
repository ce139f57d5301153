// The main screen, and the requests for another scene that come from other places than its switch.

#include "Engine/Text/Strings.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/InputModule.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "runner/Targets.h"
#include "runner/Vocabulary.h"

#include <fmt/ranges.h>

namespace Vantor::Scenario {
namespace {

const Step kSleepAfter("sleep after SECONDS", "How long the game may go without input; the login steps put it off.",
                       [](Run&, Words& words) { GetModule<InputModule>().SleepReachTime = words.Int(); });

const Step kRequestScene("request scene HOME|BATTLE|DUNGEON", "As a guide or a reply would.", [](Run&, Words& words) {
    const std::string scene = words.Text();
    if (scene == "home") {
        GameEntry::Event().Fire(EnterHomeEventArgs::Create());
    } else if (scene == "battle") {
        GameEntry::Event().Fire(EnterBattleNormalEventArgs::Create());
    } else {
        GameEntry::Event().Fire(EnterBattleDungeonEventArgs::Create());
    }
});

const Step kOpenForm("open form ID [NUMBER]",
                     "Opens a form that no control of the game opens; the number is its argument.",
                     [](Run&, Words& words) {
                         const int form = words.Int();
                         UIExtension::OpenUIForm(form, words.IsEmpty() ? UserData() : UserData(words.Int()));
                     });

bool IsPieceShown()
{
    return !!FindTarget("UIFurnaceReplaceForm#Btn_Equip");
}

// A piece from the furnace, decided as a player decides it: it goes on when it fills an empty slot or raises the power,
// and what is not worn is sold. A piece taken off for it is decided in turn. A piece of the worn one's power shows the
// rising arrow with a change of 0: it is sold, or the two would be swapped for ever.
void DecidePieces(Run& run)
{
    // The automatic furnace may show its next piece as soon as one is decided.
    constexpr int kMostTaps = 12;
    for (int taps = 0; IsPieceShown(); ++taps) {
        if (taps == kMostTaps) {
            throw Error("the piece is never decided");
        }
        const bool isBetter = !FindTarget("UIFurnaceReplaceForm#Btn_Sell") ||
                              (Test(run, Words("sprite UIFurnaceReplaceForm#New/Img_Is jt2")).holds &&
                               !Test(run, Words("text UIFurnaceReplaceForm#New/TxtM_BattleNum 0")).holds);
        TapAt(run, AwaitTouchable(run, isBetter ? "UIFurnaceReplaceForm#Btn_Equip" : "UIFurnaceReplaceForm#Btn_Sell"));
        run.Advance(1s);
        // A piece with some better lines is sold only when the sale is confirmed.
        if (!isBetter && FindTarget("UICommon_PromptForm#Btn_Sure")) {
            TapAt(run, AwaitTouchable(run, "UICommon_PromptForm#Btn_Sure"));
            run.Advance(1s);
        }
    }
}

const Step kDecidePiece("decide piece",
                        "Puts on a piece from the furnace that is better, and sells the rest, if one is shown, "
                        "confirming a sale.",
                        [](Run& run, Words&) { DecidePieces(run); });

bool IsDefeatShown()
{
    return !!FindTarget("UIFight_BattleFailForm#Main/Btn_Close");
}

const Step kPlayOnAndTap(
    "play on and tap TARGET",
    "Decides the furnace's pieces and closes the notice of a lost battle while it waits for the target, then taps it.",
    [](Run& run, Words& words) {
        const std::string target = words.Text();
        for (;;) {
            DecidePieces(run);
            if (IsDefeatShown()) {
                TapAt(run, AwaitTouchable(run, "UIFight_BattleFailForm#Main/Btn_Close"));
                run.Advance(1s);
            }
            const auto isInterrupted = [] { return IsPieceShown() || IsDefeatShown(); };
            if (const std::optional<Vec2> point = AwaitTouchableUnless(run, target, isInterrupted)) {
                TapAt(run, *point);
                return;
            }
        }
    });

// A task that names a hero is met by that hero: whom its words name stands in the line-up.
const Condition kTaskHeroes("task heroes in the line-up",
                            "Every hero whom the task bar's words name stands in the line-up.", [](Run&, Words&) {
                                const Ref<Node> desc = FindTarget("MainTaskItem#TxtM_Desc");
                                if (!desc) {
                                    return Verdict{false, "no task is shown"};
                                }
                                const std::string text = TextOf(*desc);
                                const auto& places = GetModule<PartnerModule>().dic_HeroInfo;
                                std::vector<std::string> outside;
                                for (const cfg::Hero& hero : GameEntry::Tables().TbHero().DataList()) {
                                    const std::string name = Localize(hero.Name);
                                    const bool isFielded = std::ranges::any_of(
                                        places, [&](const auto& place) { return place.second == hero.ID; });
                                    if (!name.empty() && Contains(text, name) && !isFielded) {
                                        outside.push_back(name);
                                    }
                                }
                                return Verdict{outside.empty(), outside.empty()
                                                                    ? '"' + text + '"'
                                                                    : fmt::format("\"{}\" names {}, out of the line-up",
                                                                                  text, fmt::join(outside, ", "))};
                            });

} // namespace
} // namespace Vantor::Scenario
