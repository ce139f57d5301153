// The general dialogs and the overlay, asked for as the game's code would.

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Fly/UIFlyForm.h"
#include "HotfixBusiness/Utils/AdIapMgr.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "runner/Targets.h"
#include "runner/Vocabulary.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Vantor::Scenario {
namespace {

// Defines the phrases with which a scenario opens the game's dialogs and overlay and checks the
// result. Each object pairs a phrase and a help line with a lambda that takes its arguments from
// Words in the order the phrase gives them. Steps act through the game's own entry points, while
// conditions return a Verdict holding the outcome and a text of what was seen. The advert step and
// its condition share one string, which the callback of a granted advert extends. The two toast
// conditions look at the same node, one through its opacity and the other through the pixels
// drawn.
const Step kToast("show toast KEY", "As a toast.", [](Run&, Words& words) { UIHelper::Toast(words.Text(), true); });

const Step kPrompt("show prompt KEY", "In a prompt with two buttons.", [](Run&, Words& words) {
    UIHelper::ShowPrompt({.Message = Localize(words.Text()), .Mode = PromptArgs::kSureAndCancel});
});

const Step
    kRewards("show rewards COUNT", "The reward list, with the first items of the table.", [](Run&, Words& words) {
        // A COUNT beyond the end of the table gives every row, because take stops there, and 0
        // opens the form with an empty list. COUNT must not be negative, which take does not
        // allow.
        std::vector<GoodsData> rewards;
        for (const cfg::Item& item : GameEntry::Tables().TbItem().DataList() | std::views::take(words.Int())) {
            rewards.push_back({item.Id, item.Id});
        }
        UIExtension::OpenUIForm(UIFormId::UICommon_RewardForm, rewards);
    });

const Step kPreview(
    "show preview TARGET COUNT", "The reward preview beside the control, with the first items of the table.",
    [](Run&, Words& words) {
        // TARGET has to be taken before COUNT, since each read moves on to the next word.
        const Ref<RectNode> control = FindTarget(words.Text()).As<RectNode>();
        std::vector<GoodsData> rewards;
        for (const cfg::Item& item : GameEntry::Tables().TbItem().DataList() | std::views::take(words.Int())) {
            rewards.push_back(GoodsData::Convert(item.Id));
        }
        // The list is moved into the form's data, so rewards must not be used after this call.
        UIExtension::OpenUIForm(UIFormId::UICommon_PreviewRewardForm,
                                Pooled(PreviewRewardData{control, Localize("UIOffline_Text06"), std::move(rewards)}));
    });

const Step kTip("show tip TARGET KEY", "A tip beside the control.", [](Run&, Words& words) {
    // The control is looked up in a statement of its own so that TARGET is read before KEY.
    const Ref<RectNode> control = FindTarget(words.Text()).As<RectNode>();
    UIExtension::OpenUIForm(UIFormId::UICommon_InfoTipForm, Pooled(InfoTipData{control, Localize(words.Text())}));
});

const Step kCurtain("show curtain ON|OFF", "Starts or ends the flight up.", [](Run&, Words& words) {
    // Just the exact lower-case word "on" starts the flight; "off" or another word ends it. The
    // fly form has to exist by now, because the result of Find is used at once.
    words.Text() == "on" ? UIFlyForm::Find()->PlayUpStartAni() : UIFlyForm::Find()->PlayUpEndAni();
});

// Each granted advert as "asked:granted".
std::string grantedAdverts;

const Step kAdvert("show advert SOURCE", "Asks for a rewarded video.", [](Run&, Words& words) {
    const int asked = words.Int();
    // The number asked for is captured by value, as the callback may run after this step has
    // returned. Entries are parted by one space and are not cleared here, so two grants in one run
    // leave two entries in the order they came.
    AdIapMgr::Instance().ShowRewardVideo(EAdSourceType{asked}, [asked](bool, EAdSourceType source) {
        grantedAdverts += Format("{0}{1}:{2}", grantedAdverts.empty() ? "" : " ", asked, source);
    });
});

// Compares the whole string, so the text must name every grant so far, in order.
const Condition kAdverts("adverts TEXT", R"(Those granted, each as "source asked for:source granted".)",
                         [](Run&, Words& words) { return Verdict{grantedAdverts == words.Text(), grantedAdverts}; });

// A toast fades out and stays in place, so that it is up only while it can be read.
const Condition kToastUp("toast up", "A toast is shown, at least half opaque.", [](Run&, Words&) {
    const Ref<Node> toast = FindTarget("UIFlyForm#Img_ToastBg");
    const Ref<CanvasGroup> group = toast ? toast->Get<CanvasGroup>() : nullptr;
    // A missing toast, an inactive one or one without a canvas group counts as opacity 0, so the
    // condition fails instead of reading through a null reference. Exactly 0.5 passes.
    const float alpha = toast && toast->IsActiveInHierarchy() && group ? group->Alpha() : 0;
    return Verdict{alpha >= 0.5f, Format("its opacity {0}", alpha)};
});

// How light a pixel looks, from 0 to 255.
float Lightness(const Pixel& pixel)
{
    // The weights add up to 1, so white gives 255 and black 0; green counts most, as it does to
    // the eye.
    return 0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b;
}

// The plate is told from what lies around it by its edge: along the straight part of each side, one of the bands just
// inside the edge, its rim or the plate within, against the band just outside it.
const Condition kToastStandsOut("toast stands out",
                                "The toast's plate, as drawn, is told apart from what lies around it at its edge.",
                                [](Run& run, Words&) {
                                    const Ref<RectNode> plate = FindTarget("UIFlyForm#Img_ToastBg").As<RectNode>();
                                    if (!plate || !plate->IsActiveInHierarchy()) {
                                        return Verdict{false, "no toast"};
                                    }
                                    const Bitmap screen = run.Capture();
                                    const Rect local = plate->LocalRect();
                                    const Vec2 low = plate->LocalToScreen(local.min);
                                    const Vec2 high = plate->LocalToScreen(local.max);
                                    // The capture may differ in size from the screen, so points
                                    // are scaled by the ratio of the heights: a capture 540 high
                                    // of a screen 1080 high gives 0.5.
                                    const float scale = screen.height / Screen::Size().y;
                                    // Reads the lightness at a screen point. Screen y grows
                                    // upwards and bitmap rows grow downwards, hence the flip: with
                                    // a height of 1080 and a scale of 0.5, y = 1000 lands on row
                                    // 40. Clamping keeps points beyond the border inside the
                                    // bitmap.
                                    const auto at = [&](Vec2 point) {
                                        const int column = std::clamp(int(point.x * scale), 0, screen.width - 1);
                                        const int row =
                                            std::clamp(int((Screen::Size().y - point.y) * scale), 0, screen.height - 1);
                                        return Lightness(screen.At(column, row));
                                    };
                                    // Clear of the rounded corners; the depths in pixels of the screen's own size.
                                    constexpr float kStraight = 0.3f;
                                    constexpr std::array kInside{1.f, 2.f, 3.f, 4.f, 5.f};
                                    // The first two pixels outside are left out, so that a soft
                                    // edge is not taken for the surroundings.
                                    constexpr std::array kOutside{3.f, 4.f, 5.f};
                                    std::array<float, kInside.size()> inside{};
                                    float outside = 0;
                                    int count = 0;
                                    // Adds one place on the edge to the sums. Inside, each depth
                                    // keeps its own sum, so that a thin rim is not averaged away
                                    // by the plate behind it; outside, the depths share one.
                                    const auto sample = [&](Vec2 edge, Vec2 inward) {
                                        for (size_t i = 0; i < kInside.size(); ++i) {
                                            inside[i] += at(edge + inward * kInside[i]);
                                        }
                                        for (const float depth : kOutside) {
                                            outside += at(edge - inward * depth);
                                        }
                                        ++count;
                                    };
                                    // Walks the middle of all four sides, from 0.3 to 0.7 of their
                                    // length. The places are counted as they are sampled, since
                                    // rounding in t may decide whether the last one is reached.
                                    for (float t = kStraight; t <= 1 - kStraight; t += 0.02f) {
                                        const float x = std::lerp(low.x, high.x, t);
                                        const float y = std::lerp(low.y, high.y, t);
                                        sample({x, low.y}, {0, 1});
                                        sample({x, high.y}, {0, -1});
                                        sample({low.x, y}, {1, 0});
                                        sample({high.x, y}, {-1, 0});
                                    }
                                    // Each place added three outside readings but one to each
                                    // inside band, so the divisors differ: 84 places make 252 here
                                    // and 84 below.
                                    outside /= float(count * kOutside.size());
                                    float apart = 0;
                                    float edge = 0;
                                    for (float band : inside) {
                                        band /= float(count);
                                        // Keeps the band furthest from the surroundings, lighter
                                        // or darker. With 200 outside and bands of 190 and 140,
                                        // the second wins with 60, which passes. The comparison
                                        // admits equality so that edge is set even when no band
                                        // differs, and the message then shows a true lightness.
                                        if (std::abs(band - outside) >= apart) {
                                            apart = std::abs(band - outside);
                                            edge = band;
                                        }
                                    }
                                    // A fifth of the way from black to white.
                                    constexpr float kApart = 51;
                                    return Verdict{apart >= kApart, Format("lightness {0} at its edge, {1} around it",
                                                                           int(edge), int(outside))};
                                });

} // namespace
} // namespace Vantor::Scenario
