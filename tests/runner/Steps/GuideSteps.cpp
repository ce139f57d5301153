// The tutorial's guides, played as a player would: a tap on each line of a dialogue, on what the pointer shows, on the
// card of something new; the other steps go on by themselves.

#include "Engine/Render/Screen.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Guide/GuideManager.h"
#include "HotfixBusiness/Guide/GuideModule.h"
#include "HotfixBusiness/UI/Guide/UIGuideForm.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "runner/Targets.h"
#include "runner/Vocabulary.h"

#include <set>

namespace Vantor::Scenario {
namespace {

// Plays the tutorial by asking GuideManager again and again which step is running and doing what
// that step's table row calls for. The two play steps share one loop, which waits for the guide,
// asks the caller whether the goal is reached and otherwise plays the step once. Taps wait until
// their target can be touched or the pointer has come to rest. The goal has to be judged from the
// step last seen as well, since a guide may be over before its final step is ever observed. The
// conditions read the guide's state and the tables without playing.
constexpr Seconds kPatience = 60s;
constexpr Seconds kLineStands = 5s; // long enough for any line to be typed out
constexpr float kStill = 1;         // pixels a frame

// The values are matched against GuideType in the guide tables. A type without a case in PlayStep
// simply gets a frame.
enum StepType {
    kEnd = 0,
    kDialogue = 1,
    kPointer = 3,
    kNewHero = 5,
    kHeroCheck = 6,
    kNewCannon = 8,
    kFurnaceCheck = 9
};

const cfg::Guide_Type& GuideRow(int id)
{
    const auto row = GameEntry::Tables().TbGuide_Type().GetOrDefault(id);
    if (!row) {
        throw Error(fmt::format("there is no guide {}", id));
    }
    return *row;
}

// False while a different guide is running too, which is how PlayGuide notices that one guide has
// handed over to another.
bool IsRunning(int id)
{
    return GuideManager::Instance().IsGuiding() && GuideManager::Instance().GuideId() == id;
}

std::string DescribeGuide()
{
    const GuideManager& guides = GuideManager::Instance();
    return guides.IsGuiding() ? fmt::format("guide {} at step {}", guides.GuideId(), guides.Step()) : "no guide";
}

bool IsShown(Run& run, const std::string& form)
{
    // Goes through the script's own "form" condition, so that these helpers and the scripts agree
    // on what counts as shown.
    return Test(run, Words("form " + form)).holds;
}

// The pointer's target, tapped through the hole once it stands still.
void TapPointed(Run& run)
{
    std::optional<Vec2> point;
    const auto isStill = [&] {
        const Ref<UIGuideForm> guide = UIExtension::GetUIForm<UIGuideForm>(UIFormId::UIGuideForm);
        const Ref<RectNode> target = guide ? guide->Target() : nullptr;
        // Stores the new centre and compares it with the one from the check before, so at least
        // two checks are needed. Centres at x = 100, 104 and 104.5 move by 4 and then 0.5 pixels,
        // and the third counts as still. If the target disappears, the comparison starts over.
        const auto before = std::exchange(point, target ? std::optional(target->ScreenCenter()) : std::nullopt);
        return point && before && glm::distance(*before, *point) <= kStill;
    };
    if (!run.AdvanceUntil(isStill, kPatience)) {
        throw Error("the pointer shows nothing");
    }
    TapAt(run, *point);
}

// Does what the running step waits for, once; a step that goes on by itself is given a frame.
void PlayStep(Run& run)
{
    // A guide must be running, since its id and step select the row; at() throws if the step lies
    // outside the list.
    const GuideManager& guides = GuideManager::Instance();
    const cfg::GuideInfo& step = GuideRow(guides.GuideId()).GuideList.at(guides.Step());
    switch (step.GuideType) {
    case kDialogue:
        if (IsShown(run, "UIRoleDialogueForm")) {
            run.Advance(kLineStands);
            TapAt(run, AwaitTouchable(run, "UIRoleDialogueForm#Btn_Next"));
            return;
        }
        break;
    case kPointer:
        if (IsShown(run, "UIGuideForm")) {
            // A step without a locator has no node to point at, so the form's own button is tapped
            // instead.
            step.UiGuideLocator.empty() ? TapAt(run, AwaitTouchable(run, "UIGuideForm#Btn_Model")) : TapPointed(run);
            return;
        }
        break;
    case kNewHero:
        if (IsShown(run, "UIPartner_NewTotalForm")) {
            TapAt(run, AwaitTouchable(run, "UIPartner_NewTotalForm#Btn_Yes"));
            return;
        }
        break;
    case kNewCannon:
        if (IsShown(run, "UISideCannon_NewGetForm")) {
            run.Advance(1s);
            // Taps a place on the screen instead of a button: at 1080 by 1920 it is (540, 192).
            TapAt(run, Vec2{0.5f, 0.1f} * Screen::Size());
            return;
        }
        break;
    default: break;
    }
    // Also reached when the step's form is not up yet. Without this frame the game would not move
    // on and the caller's loop would find the same state again.
    run.Frame();
}

// Plays the guide until `isThere` holds, and fails once it has stopped or has gone on to another guide. `isThere` is
// asked with the step last seen.
void PlayGuide(Run& run, int id, const std::function<bool(int lastStep)>& isThere, std::string_view there)
{
    // Called only for its exception, so an unknown id fails at once and not after a minute of
    // waiting.
    GuideRow(id);
    // Stands for no step seen yet. It also counts as the one before step 0, so the "step - 1"
    // comparisons work for a guide's first step.
    int lastStep = -1;
    if (!run.AdvanceUntil([&] { return IsRunning(id); }, kPatience)) {
        throw Error(fmt::format("guide {} does not begin; {}", id, DescribeGuide()));
    }
    // The goal is asked before the checks below, so a guide that stopped because it was finished
    // is no failure. The budget shrinks by one frame's length per turn, however long a tap in it
    // takes: at 20ms a frame, 60s allows 3000 turns for the whole guide.
    for (Seconds left = kPatience; !isThere(lastStep); left -= run.frameTime) {
        if (!IsRunning(id)) {
            throw Error(
                fmt::format("guide {} has stopped at step {} before {}; {}", id, lastStep, there, DescribeGuide()));
        }
        if (left <= 0s) {
            throw Error(fmt::format("guide {} stays at step {}", id, lastStep));
        }
        // Noted before playing, because the step may end the guide and its number could then no
        // longer be asked for.
        lastStep = GuideManager::Instance().Step();
        PlayStep(run);
    }
}

// A step that ends its guide, or hands over to another, is over once the step before it has ended.
bool EndsAtOnce(int id, int step)
{
    const int type = GuideRow(id).GuideList.at(step).GuideType;
    return type == kEnd || type == kHeroCheck || type == kFurnaceCheck;
}

const Step kPlayTo("play guide ID to step N",
                   "Waits for the guide, and plays it until its step N (from 0) has begun, or has passed at once.",
                   [](Run& run, Words& words) {
                       const int id = words.Int();
                       if (!words.Take("to step")) {
                           throw FormatError("\"to step N\" is missing");
                       }
                       const int step = words.Int();
                       // Checked before any play: a guide with 4 steps accepts 0 to 3.
                       if (step < 0 || step >= std::ssize(GuideRow(id).GuideList)) {
                           throw Error(fmt::format("guide {} has no step {}", id, step));
                       }
                       PlayGuide(
                           run, id,
                           [&](int lastStep) {
                               const GuideManager& guides = GuideManager::Instance();
                               if (IsRunning(id)) {
                                   // At or beyond, since the guide may pass the wanted step
                                   // between two checks.
                                   return guides.Step() >= step;
                               }
                               // For step 4, a guide that is no longer running passes only if step
                               // 3 was the last seen and step 4 ends at once; otherwise PlayGuide
                               // reports that it stopped too early.
                               return lastStep == step - 1 && EndsAtOnce(id, step);
                           },
                           fmt::format("step {}", step));
                   });

const Step kPlayThrough("play through guide ID",
                        "Waits for the guide, and plays it to its end; nothing once the server counts it as done.",
                        [](Run& run, Words& words) {
                            const int id = words.Int();
                            run.Frame();
                            // A guide that is running is still played, even if it already counts
                            // as complete.
                            if (!IsRunning(id) && GetModule<GuideModule>().GetGuideIsComplete(id)) {
                                return;
                            }
                            const int last = static_cast<int>(GuideRow(id).GuideList.size()) - 1;
                            PlayGuide(
                                run, id,
                                [&](int lastStep) {
                                    // With 4 steps, stopping after step 3 was seen is the end.
                                    // Stopping after step 2 counts only if step 3 is of a kind
                                    // that ends at once.
                                    return !IsRunning(id) &&
                                           (lastStep == last || (lastStep == last - 1 && EndsAtOnce(id, last)));
                                },
                                "its end");
                        });

const Condition kGuide("guide ID [step N]", "That guide runs; at that step, from 0.", [](Run&, Words& words) {
    const int id = words.Int();
    // Without the word "step" no number is read and any step will do.
    const bool isAtStep = !words.Take("step") || GuideManager::Instance().Step() == words.Int();
    return Verdict{IsRunning(id) && isAtStep, DescribeGuide()};
});

const Condition kGuideSteps("steps of guide ID [OP] N", "How many steps the guide's row has.", [](Run&, Words& words) {
    // An unknown guide throws here and is not counted as having 0 steps.
    return Verdict::Of(static_cast<double>(GuideRow(words.Int()).GuideList.size()), words);
});

const Condition kAllGuides("all guides ID...", "The ids of the content's guides, in any order, and no others.",
                           [](Run&, Words& words) {
                               // Sets make order and repetition irrelevant: "3 1 1" matches rows 1
                               // and 3. A missing id and an extra one both fail, and the ids seen
                               // are printed in ascending order.
                               std::set<int> listed;
                               while (!words.IsEmpty()) {
                                   listed.insert(words.Int());
                               }
                               std::set<int> rows;
                               for (const cfg::Guide_Type& row : GameEntry::Tables().TbGuide_Type().DataList()) {
                                   rows.insert(row.ID);
                               }
                               return Verdict{listed == rows, fmt::format("{}", fmt::join(rows, " "))};
                           });

} // namespace
} // namespace Vantor::Scenario
