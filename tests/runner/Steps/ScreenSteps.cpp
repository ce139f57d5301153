// Touching and reading the screen.

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Scene.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/Text/Strings.h"
#include "Engine/Text/Utf8.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasParts.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RecyclingView.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Selectable.h"
#include "HotfixBusiness/UI/Base/UIEntities.h"
#include "HotfixBusiness/UI/Fight/SkillBar.h"
#include "Main.Runtime/GameEntryMain.h"
#include "runner/Targets.h"
#include "runner/Vocabulary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwctype>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

namespace Vantor::Scenario {
namespace {

// Canvas units from a script as screen pixels.
Vec2 TakeOffset(Words& words)
{
    const Vec2 fit = Screen::Size() / Vec2(ScreenCanvas::kDesignWidth, ScreenCanvas::kDesignHeight);
    return Vec2{words.Number(), words.Number()} * std::min(fit.x, fit.y);
}

void Press(Run& run, Key key)
{
    GetInput().KeyDown(key);
    GetInput().KeyUp(key);
    run.Frame();
}

// The rectangle that a node takes on the screen, from all four of its corners: a turned node, such as a finger's hand,
// covers more than the box of two of them.
Rect OnScreen(const RectNode& node)
{
    const Rect local = node.LocalRect();
    Rect place{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2& corner : {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
        const Vec2 point = node.LocalToScreen(corner);
        place = {glm::min(place.min, point), glm::max(place.max, point)};
    }
    return place;
}

// A label that the edge of a list cuts, where the list scrolls that way by less than the label is long: what it holds
// nearly fits, and nothing lies beyond but the rest of that label. A list that scrolls further may cut its last row.
bool IsCutByNearlyFittingList(const Label& label)
{
    const Ref<ScrollView> view = ScrollView::Enclosing(label.GetNode());
    if (!view || !view->Overflows()) {
        return false;
    }
    const Rect text = OnScreen(label.GetRect());
    const Rect port = OnScreen(view->Viewport());
    if (!text.Overlaps(port)) {
        return false;
    }
    const Vec2 scroll = view->MaxOffset() * port.Size() / glm::max(view->Viewport().Size(), Vec2{1});
    for (const int axis : {0, 1}) {
        const bool cut = text.min[axis] < port.min[axis] - 1 || text.max[axis] > port.max[axis] + 1;
        if (cut && scroll[axis] > 0 && scroll[axis] < text.Size()[axis]) {
            return true;
        }
    }
    return false;
}

// A label that a player could not read in full.
void CheckLabels()
{
    for (const Ref<Label>& label : App().GetScene().FindAll<Label>()) {
        if (!label->IsRunning()) {
            continue;
        }
        if (label->Block().Overflows(label->GetRect().Size()) || label->Block().LacksGlyphs()) {
            Log::Error("\"{}\" does not fit, or lacks a glyph, in {}", label->Text(), label->GetNode().Path());
        } else if (!label->Text().empty() && IsCutByNearlyFittingList(*label)) {
            Log::Error("\"{}\" is cut by the edge of a list that nearly fits, in {}", label->Text(),
                       label->GetNode().Path());
        }
    }
}

const Step kTap("tap TARGET",
                "Taps it once it is shown, still and uncovered; anew if a form opens over it as it is pressed.",
                [](Run& run, Words& words) { TapTarget(run, words.Text()); });

const Step kTapOver("tap over TARGET [DX DY]",
                    "Taps where it is now, whatever covers it; or that far from its middle, in canvas units, Y up.",
                    [](Run& run, Words& words) {
                        run.StartClient();
                        const Vec2 middle = FindTarget(words.Text()).As<RectNode>()->ScreenCenter();
                        TapAt(run, middle + (words.IsEmpty() ? Vec2(0) : TakeOffset(words)));
                    });

// The second tap falls on whatever the first one opened, as a player's does who taps on before he sees it.
const Step kTapTwice("tap twice TARGET OTHER TIME",
                     "Taps it, and as long after that press taps where the other is now, whatever covers it.",
                     [](Run& run, Words& words) {
                         const std::string target = words.Text();
                         const std::string other = words.Text();
                         const Seconds apart = words.Duration();
                         const Vec2 first = AwaitTouchable(run, target);
                         GetInput().PointerDown(0, first);
                         run.Frame();
                         GetInput().PointerUp(0, first);
                         run.Frame();
                         run.Advance(apart - 2 * run.frameTime);
                         TapAt(run, FindTarget(other).As<RectNode>()->ScreenCenter());
                     });

// A player who closes a form by a tap on its words may tap them once more after it has gone, not knowing that it has.
const Step kTapOverTwice("tap over twice TARGET TIME",
                         "Taps where it is now, whatever covers it, and as long after that press on the same point.",
                         [](Run& run, Words& words) {
                             run.StartClient();
                             const Vec2 point = FindTarget(words.Text()).As<RectNode>()->ScreenCenter();
                             const Seconds apart = words.Duration();
                             TapAt(run, point);
                             run.Advance(apart - 3 * run.frameTime);
                             TapAt(run, point);
                         });

const Step kTapAt("tap at X Y", "Taps a point given in fractions of the screen, Y up.", [](Run& run, Words& words) {
    run.StartClient();
    TapAt(run, Vec2{words.Number(), words.Number()} * Screen::Size());
});

// Cards that come one after another, as the supply boxes give them.
const Step kClear("clear FORM", "Taps at the foot of the screen while the form is shown, until it has stayed away 3s.",
                  [](Run& run, Words& words) {
                      constexpr Seconds kAway = 3s;
                      constexpr int kMostTaps = 40;
                      const std::string form = words.Text();
                      const auto isShown = [&] { return Test(run, Words("form " + form)).holds; };
                      for (int taps = 0;; ++taps) {
                          if (!run.AdvanceUntil(isShown, kAway)) {
                              return;
                          }
                          if (taps == kMostTaps) {
                              throw Error(form + " is shown after every tap");
                          }
                          run.Advance(500ms);
                          TapAt(run, Vec2{0.5f, 0.1f} * Screen::Size());
                          run.Advance(500ms);
                      }
                  });

const Step kHold("hold TARGET TIME [CONDITION]",
                 "Keeps a finger on it; fails if the condition does not hold after any frame while it stays.",
                 [](Run& run, Words& words) {
                     const Vec2 point = AwaitTouchable(run, words.Text());
                     const Seconds time = words.Duration();
                     const Words condition = std::exchange(words, Words(""));
                     Verdict verdict{.holds = true};
                     GetInput().PointerDown(0, point);
                     if (condition.IsEmpty()) {
                         run.Advance(time);
                     } else {
                         run.Frame();
                         run.AdvanceUntil([&] { return !(verdict = Test(run, condition)).holds; },
                                          time - run.frameTime);
                     }
                     GetInput().PointerUp(0, point);
                     run.Frame();
                     if (!verdict.holds) {
                         throw Error("while held, it does not hold; seen: " + verdict.seen);
                     }
                 });

// Pulls from `start` by the words' offset, and holds there for the rest of their time.
void DragFrom(Run& run, Vec2 start, Words& words)
{
    constexpr int kStrokeFrames = 5;
    const Vec2 end = start + TakeOffset(words);
    GetInput().PointerDown(0, start);
    for (int frame = 1; frame <= kStrokeFrames; ++frame) {
        GetInput().PointerMove(0, Lerp(start, end, static_cast<float>(frame) / kStrokeFrames));
        run.Frame();
    }
    run.Advance(words.Duration() - kStrokeFrames * run.frameTime);
    GetInput().PointerUp(0, end);
    run.Frame();
}

const Step kDrag("drag TARGET DX DY TIME",
                 "Pulls it by canvas units, Y up, and holds it there for the rest of the time.",
                 [](Run& run, Words& words) { DragFrom(run, AwaitTouchable(run, words.Text()), words); });

const Step kDragOver("drag over TARGET DX DY TIME", "Pulls it as drag does, from where it is now, whatever covers it.",
                     [](Run& run, Words& words) {
                         run.StartClient();
                         DragFrom(run, FindTarget(words.Text()).As<RectNode>()->ScreenCenter(), words);
                     });

const Step kType("type TARGET TEXT", "Replaces what an input field holds.", [](Run& run, Words& words) {
    constexpr int kLongestText = 64;
    TapAt(run, AwaitTouchable(run, words.Text()));
    GetInput().KeyDown(Key::End);
    for (int i = 0; i < kLongestText; ++i) {
        GetInput().KeyDown(Key::Backspace);
    }
    GetInput().KeyUp(Key::End);
    GetInput().KeyUp(Key::Backspace);
    GetInput().Text(words.Text());
    Press(run, Key::Enter);
});

const Step kKey("key CHARACTER", "Presses a key.", [](Run& run, Words& words) {
    run.StartClient();
    Press(run, Key{words.Text().at(0)});
});

const Step kShot("shot NAME", "Fails at a text that is cut; with --shots, saves NAME.png.", [](Run& run, Words& words) {
    const std::string name = words.Text();
    run.Frame();
    if (!run.Options().shots.empty()) {
        run.SaveScreenshot(run.Options().shots / (name + ".png"));
    }
    CheckLabels();
});

const Condition kForm("form NAME", "That form, page or launcher view is shown.",
                      [](Run&, Words& words) { return Verdict{!!FindTarget(words.Text()), OpenForms()}; });

const Condition kShown("shown TARGET", "The node is active.", [](Run&, Words& words) {
    const Ref<Node> node = FindTarget(words.Text());
    return Verdict{!!node, node ? node->Path() : "no such node"};
});

// A condition on a target, which does not hold while the target is not shown.
template <typename Judge>
auto OnTarget(Judge judge)
{
    return [judge](Run&, Words& words) {
        const Ref<Node> node = FindTarget(words.Text());
        return node ? judge(*node, words) : Verdict{false, "no such node"};
    };
}

const Condition
    kText("text TARGET [has] TEXT", "Its label says, or contains, that.", OnTarget([](Node& node, Words& words) {
              const std::string text = TextOf(node);
              return Verdict{words.Take("has") ? Contains(text, words.Text()) : text == words.Text(), '"' + text + '"'};
          }));

// A number read on the line after the word that it goes with, as "step / 1", reads as a number alone.
const Condition kNumbersWithWords(
    "numbers with words TARGET",
    "Its label is shown, and no line of it but the first begins with a number where the line before ends in a word.",
    OnTarget([](Node& node, Words&) {
        const Ref<Label> label = node.GetInChildren<Label>();
        if (!label || !label->IsRunning()) {
            return Verdict{false, "no label is shown"};
        }
        const std::vector<std::u32string> lines = label->Block().Lines(label->GetRect().Size());
        std::string shown;
        bool isTorn = false;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::u32string before = i > 0 ? lines[i - 1].substr(0, lines[i - 1].find_last_not_of(U' ') + 1) : U"";
            const bool endsInWord =
                !before.empty() && (std::iswalpha(static_cast<wint_t>(before.back())) || before.back() >= 0x2E80);
            isTorn |= endsInWord && !lines[i].empty() && lines[i].front() >= U'0' && lines[i].front() <= U'9';
            shown += (i > 0 ? " | " : "") + Utf8::Encode(lines[i]);
        }
        return Verdict{!isTorn, '"' + shown + '"'};
    }));

// What moves to draw the eye, such as a finger that nudges when a tap beside it is swallowed, plays a state for it.
const Condition kPlaying("playing TARGET STATE", "Its animator plays that state now.",
                         OnTarget([](Node& node, Words& words) {
                             const Ref<Animator> animator = node.Get<Animator>();
                             const std::string state = animator ? animator->CurrentState() : "no animator";
                             return Verdict{animator && state == words.Text(), state};
                         }));

const Condition kSprite("sprite TARGET NAME", "Its image shows that sprite.", OnTarget([](Node& node, Words& words) {
                            const SpritePtr& sprite = node.Get<Image>()->GetSprite();
                            const std::string name = sprite ? sprite->name : "none";
                            return Verdict{name == words.Text(), name};
                        }));

// The hues that a player tells apart at a glance, in degrees: those of the palette's accents.
constexpr std::pair<std::string_view, float> kHues[] = {{"red", 5},    {"orange", 29}, {"yellow", 46}, {"green", 98},
                                                        {"teal", 173}, {"blue", 207},  {"purple", 267}};

// What a button's colour says (go, take off, a state that holds) is read from its plate, not from its caption.
const Condition
    kHue("hue TARGET NAME",
         "Its image, as its colour tints it, is mostly of that hue: red, orange, yellow, green, teal, blue "
         "or purple, the nearest to the mean of its opaque and coloured pixels inside the border; or grey, when "
         "it has no such pixels or is drawn greyed out.",
         OnTarget([](Node& node, Words& words) {
             const std::string wanted = words.Text();
             constexpr std::string_view kGrey = "grey";
             if (wanted != kGrey &&
                 std::ranges::find(kHues, wanted, [](const auto& hue) { return hue.first; }) == std::end(kHues)) {
                 return Verdict{false, "no hue is named " + wanted};
             }
             const Ref<Image> image = node.Get<Image>();
             const SpritePtr sprite = image ? image->GetSprite() : nullptr;
             if (!sprite || !sprite->texture) {
                 return Verdict{false, "no sprite"};
             }
             // A control greyed out, as one that is locked or spent, shows none of its sprite's colours.
             if (const MaterialPtr& material = image->GetMaterial(); material && material->gray) {
                 return Verdict{wanted == kGrey, sprite->name + " is greyed out"};
             }
             const Color tint = image->GetColor();
             const Bitmap page = sprite->texture->Decode();
             const Rect inner = sprite->InnerUv();
             const int left = std::clamp(int(inner.min.x * page.width), 0, page.width - 1);
             const int right = std::clamp(int(inner.max.x * page.width), left + 1, page.width);
             const int top = std::clamp(int((1 - inner.max.y) * page.height), 0, page.height - 1);
             const int bottom = std::clamp(int((1 - inner.min.y) * page.height), top + 1, page.height);
             // Hues go round, so they are summed as directions.
             Vec2 sum{0};
             for (int y = top; y < bottom; ++y) {
                 for (int x = left; x < right; ++x) {
                     const Pixel pixel = page.At(x, y);
                     const Vec3 rgb = Vec3{pixel.r, pixel.g, pixel.b} / 255.0f * Vec3{tint.r, tint.g, tint.b};
                     const float high = std::max({rgb.r, rgb.g, rgb.b});
                     const float low = std::min({rgb.r, rgb.g, rgb.b});
                     constexpr float kGreyest = 0.25f;
                     if (pixel.a < UINT8_MAX || high <= 0 || (high - low) / high < kGreyest) {
                         continue;
                     }
                     const float span = high - low;
                     const float sixths = high == rgb.r   ? std::fmod((rgb.g - rgb.b) / span + 6, 6.0f)
                                          : high == rgb.g ? (rgb.b - rgb.r) / span + 2
                                                          : (rgb.r - rgb.g) / span + 4;
                     const float angle = glm::radians(60 * sixths);
                     sum += Vec2{std::cos(angle), std::sin(angle)};
                 }
             }
             if (sum == Vec2{0}) {
                 return Verdict{wanted == kGrey, sprite->name + " is grey"};
             }
             const float mean = std::fmod(glm::degrees(std::atan2(sum.y, sum.x)) + 360, 360.0f);
             const auto distance = [mean](float hue) {
                 const float apart = std::fabs(mean - hue);
                 return std::min(apart, 360 - apart);
             };
             const auto nearest =
                 std::ranges::min_element(kHues, {}, [&](const auto& hue) { return distance(hue.second); });
             return Verdict{nearest->first == wanted, sprite->name + " is " + std::string(nearest->first)};
         }));

const Condition kGreyed("greyed TARGET", "Its image is drawn grey, as what cannot be done yet.",
                        OnTarget([](Node& node, Words&) {
                            const Ref<Image> image = node.Get<Image>();
                            const bool isGrey = image && image->GetMaterial() && image->GetMaterial()->gray;
                            return Verdict{isGrey, isGrey ? "grey" : "in colour"};
                        }));

// A plate that stands out of the page, a card's or a button's, promises that a tap on it does something: what only
// tells the player something must not wear one.
const Condition kRaised("raised TARGET",
                        "It, or a picture shown in it, wears a raised plate: a card, a button or a round button.",
                        OnTarget([](Node& node, Words&) {
                            constexpr std::string_view kRaisedPlates[] = {"panel_card", "btn_", "round_"};
                            std::vector<Ref<Image>> images = node.GetAllInChildren<Image>();
                            if (const Ref<Image> own = node.Get<Image>()) {
                                images.push_back(own);
                            }
                            for (const Ref<Image>& image : images) {
                                const SpritePtr& sprite = image->GetSprite();
                                if (!image->IsRunning() || image->Alpha() <= 0 || !sprite) {
                                    continue;
                                }
                                for (const std::string_view plate : kRaisedPlates) {
                                    if (sprite->name.starts_with(plate)) {
                                        return Verdict{true, image->GetNode().Path() + " wears " + sprite->name};
                                    }
                                }
                            }
                            return Verdict{false, "no raised plate"};
                        }));

// A plate that lies over the world must hide it: what shows through a clear one reads as drawn over the control.
const Condition
    kSolid("solid TARGET",
           "Its image hides what lies under it: its colour is opaque, and so is every pixel of its sprite "
           "inside the border, which a sliced drawing stretches over the plate.",
           OnTarget([](Node& node, Words&) {
               const Ref<Image> image = node.Get<Image>();
               if (!image) {
                   return Verdict{false, "no image"};
               }
               if (image->Alpha() < 1) {
                   return Verdict{false, "its colour lets through " + std::to_string(1 - image->Alpha())};
               }
               const SpritePtr& sprite = image->GetSprite();
               if (!sprite || !sprite->texture) {
                   return Verdict{true, "a plain colour"};
               }
               const Bitmap page = sprite->texture->Decode();
               const Rect inner = sprite->InnerUv();
               const auto column = [&](float u) { return std::clamp(int(u * page.width), 0, page.width - 1); };
               const auto row = [&](float v) { return std::clamp(int((1 - v) * page.height), 0, page.height - 1); };
               int clearest = UINT8_MAX;
               for (int y = row(inner.max.y); y <= std::max(row(inner.max.y), row(inner.min.y) - 1); ++y) {
                   for (int x = column(inner.min.x); x <= std::max(column(inner.min.x), column(inner.max.x) - 1); ++x) {
                       clearest = std::min<int>(clearest, page.At(x, y).a);
                   }
               }
               return Verdict{clearest == UINT8_MAX,
                              sprite->name + " lets through " + std::to_string(UINT8_MAX - clearest) + "/255"};
           }));

// A condition on the two targets that it names, which does not hold while either is not shown.
template <typename Judge>
auto OnBoth(Judge judge)
{
    return [judge](Run&, Words& words) {
        const std::string first = words.Text();
        const std::string second = words.Text();
        const Ref<RectNode> a = FindTarget(first).As<RectNode>();
        const Ref<RectNode> b = FindTarget(second).As<RectNode>();
        if (!a || !b) {
            return Verdict{false, (a ? second : first) + " is not shown"};
        }
        return judge(*a, *b, words);
    };
}

const Condition kApart("apart TARGET TARGET", "Both are shown, and neither lies over any part of the other.",
                       OnBoth([](RectNode& a, RectNode& b, Words&) {
                           return Verdict{!OnScreen(a).Overlaps(OnScreen(b)), "they meet"};
                       }));

// A box that drops over a picture for a while may hide a part of it, but should leave the most of it in sight.
const Condition kCovers("covers TARGET TARGET [OP] N",
                        "Both are shown; the share of the second's area, from 0 to 1, that the first lies over.",
                        OnBoth([](RectNode& a, RectNode& b, Words& words) {
                            const Rect over = OnScreen(a);
                            const Rect under = OnScreen(b);
                            const Vec2 shared =
                                glm::max(glm::min(over.max, under.max) - glm::max(over.min, under.min), Vec2(0));
                            const float area = under.Width() * under.Height();
                            return Verdict::Of(area > 0 ? shared.x * shared.y / area : 0, words);
                        }));

// Rows that each say the same read as one line said again: each is there to tell its own thing.
const Condition kTextsDiffer("texts differ TARGET TARGET", "Both are shown, and their labels say different things.",
                             OnBoth([](RectNode& a, RectNode& b, Words&) {
                                 const std::string first = TextOf(a);
                                 return Verdict{first != TextOf(b), '"' + first + "\" and \"" + TextOf(b) + '"'};
                             }));

// Reads what lies over and the form under it; a form that is not shown fails, and what is not shown covers nothing.
std::optional<Verdict> TakeOverAndForm(Words& words, Ref<RectNode>& over, Ref<Node>& under)
{
    over = FindTarget(words.Text()).As<RectNode>();
    const std::string form = words.Text();
    under = FindTarget(form);
    if (!under) {
        return Verdict{false, form + " is not shown"};
    }
    if (!over) {
        return Verdict{true, "it is not shown"};
    }
    return std::nullopt;
}

// The first shown button of the form that lies under it, but the backdrop that takes the taps around the form.
std::optional<std::string> ButtonUnder(const RectNode& over, const Node& under)
{
    for (const Ref<Button>& button : under.GetAllInChildren<Button>()) {
        const RectNode& rect = button->GetRect();
        const Rect place = OnScreen(rect);
        const bool isBackdrop = glm::all(glm::lessThanEqual(place.min, Vec2{1})) &&
                                glm::all(glm::greaterThanEqual(place.max, Screen::Size() - 1.0f));
        if (!isBackdrop && OnScreen(over).Overlaps(place)) {
            return rect.Path();
        }
    }
    return std::nullopt;
}

// What rises over a form for a while, such as a reward's line, may cover its pictures but none of its controls.
const Condition kOffButtons("off buttons TARGET FORM",
                            "Where it is shown, it lies over no shown button of the form but its backdrop.",
                            [](Run&, Words& words) {
                                Ref<RectNode> over;
                                Ref<Node> under;
                                if (std::optional<Verdict> missing = TakeOverAndForm(words, over, under)) {
                                    return *missing;
                                }
                                if (const std::optional<std::string> button = ButtonUnder(*over, *under)) {
                                    return Verdict{false, "it lies over " + *button};
                                }
                                return Verdict{true, "it lies over no button"};
                            });

// A player taps the words that say a tap outside closes a form, and may tap them once more after it has gone: that
// tap falls on the main screen or the battle below, whatever form it was.
const Condition kCloseWordsClear(
    "close words clear",
    "The words of every shown form that say a tap outside closes it lie over no button of the main screen or battle.",
    [](Run&, Words&) {
        // It is judged at every frame of the tour, so each form is searched from its own node.
        const std::array<Ref<Node>, 2> below{FindTarget("UIMainForm"), FindTarget("UIFightForm")};
        for (const Ref<UIFormLogic>& form : GameEntryMain::UI()->GetAllLoadedUIForms()) {
            if (!form->GetNode().IsActiveInHierarchy()) {
                continue;
            }
            const Ref<RectNode> words = FindTargetBelow(form->GetNode(), "ModelBg/Hint").As<RectNode>();
            if (!words) {
                continue;
            }
            for (const Ref<Node>& under : below) {
                if (!under) {
                    continue;
                }
                if (const std::optional<std::string> button = ButtonUnder(*words, *under)) {
                    const UIFormLogic& logic = *form;
                    return Verdict{false, "the words of " + TypeName(typeid(logic)) + " lie over " + *button};
                }
            }
        }
        return Verdict{true, "they lie over no button"};
    });

// A node that shows nothing: its colour, or a group above it, has faded it out.
bool IsFadedOut(const Graphic& graphic)
{
    if (graphic.Alpha() <= 0) {
        return true;
    }
    for (const Node* node = &graphic.GetNode(); node; node = node->Parent().Get()) {
        if (const Ref<CanvasGroup> group = node->Get<CanvasGroup>(); group && group->Alpha() <= 0) {
            return true;
        }
    }
    return false;
}

// A word laid over a form must leave its sentences whole: a box over half a line leaves the player half of it.
const Condition
    kOffTexts("off texts TARGET FORM",
              "Where it is shown, it lies over no text of the form that shows, where the text's list shows it.",
              [](Run&, Words& words) {
                  Ref<RectNode> over;
                  Ref<Node> under;
                  if (std::optional<Verdict> missing = TakeOverAndForm(words, over, under)) {
                      return *missing;
                  }
                  for (const Ref<Label>& label : under->GetAllInChildren<Label>()) {
                      if (!label->IsRunning() || label->Text().empty() || IsFadedOut(*label)) {
                          continue;
                      }
                      Rect place = OnScreen(label->GetRect());
                      if (const Ref<ScrollView> view = ScrollView::Enclosing(label->GetNode())) {
                          const Rect port = OnScreen(view->Viewport());
                          place = {glm::max(place.min, port.min), glm::min(place.max, port.max)};
                      }
                      if (place.Width() > 0 && place.Height() > 0 && OnScreen(*over).Overlaps(place)) {
                          return Verdict{false, "it lies over \"" + label->Text() + "\" in " + label->GetNode().Path()};
                      }
                  }
                  return Verdict{true, "it lies over no text"};
              });

// A hand that points at a control leaves its words readable: it may lie over the control's plate, beside its lines.
const Condition kOffWords(
    "off words TARGET TARGET",
    "Both are shown, and the first, as it is drawn and turned, lies over none of the lines that "
    "the labels at the second show, each where its letters stand rather than over all of its box.",
    OnBoth([](RectNode& over, RectNode& under, Words&) {
        // The first as it is drawn, turned, not the box around it.
        const Rect local = over.LocalRect();
        const std::array<Vec2, 4> drawn{over.LocalToScreen(local.min), over.LocalToScreen({local.max.x, local.min.y}),
                                        over.LocalToScreen(local.max), over.LocalToScreen({local.min.x, local.max.y})};
        for (const Ref<Label>& label : under.GetAllInChildren<Label>()) {
            if (!label->IsRunning() || label->Text().empty() || IsFadedOut(*label)) {
                continue;
            }
            const RectNode& rect = label->GetRect();
            const Rect lines = label->Block().Bounds(rect.LocalRect());
            const Vec2 a = rect.LocalToScreen(lines.min);
            const Vec2 b = rect.LocalToScreen(lines.max);
            if (AreaInside(drawn, {glm::min(a, b), glm::max(a, b)}) > 0) {
                return Verdict{false, "it lies over \"" + label->Text() + "\""};
            }
        }
        return Verdict{true, "it lies over none of its words"};
    }));

// A row of controls that stands close together shows no hole where one of them is hidden.
const Condition kGap("gap TARGET TARGET [OP] N",
                     "Both are shown; the room from the right edge of the first to the left edge of the second, in "
                     "widths of the first.",
                     OnBoth([](RectNode& a, RectNode& b, Words& words) {
                         const Rect left = OnScreen(a);
                         return Verdict::Of((OnScreen(b).min.x - left.max.x) / left.Width(), words);
                     }));

// Screen pixels as canvas units, which are the same on every screen.
float InCanvasUnits(float pixels)
{
    const Vec2 fit = Screen::Size() / Vec2(ScreenCanvas::kDesignWidth, ScreenCanvas::kDesignHeight);
    return pixels / std::min(fit.x, fit.y);
}

// A box sized to what it holds leaves no bare band below it: room left under its last row reads as something missing.
const Condition kRoomUnder("room under TARGET TARGET [OP] N",
                           "Both are shown; the room from the foot of the first down to the foot of the second, which "
                           "holds it, in units of the canvas.",
                           OnBoth([](RectNode& a, RectNode& b, Words& words) {
                               return Verdict::Of(InCanvasUnits(OnScreen(a).min.y - OnScreen(b).min.y), words);
                           }));

// Nor a bare band between two rows of a card, where something shows only at times.
const Condition kRoomBetween("room between TARGET TARGET [OP] N",
                             "Both are shown; the room from the foot of the first down to the top of the second, in "
                             "units of the canvas.",
                             OnBoth([](RectNode& a, RectNode& b, Words& words) {
                                 return Verdict::Of(InCanvasUnits(OnScreen(a).min.y - OnScreen(b).max.y), words);
                             }));

// A panel that grows with a taller screen keeps its share of the screen's height; one of a fixed height shrinks in it.
const Condition kTall("tall TARGET [OP] N", "It is shown; its height, in heights of the screen.",
                      OnTarget([](Node& node, Words& words) {
                          const auto* rect = dynamic_cast<const RectNode*>(&node);
                          if (!rect) {
                              return Verdict{false, "no rectangle"};
                          }
                          return Verdict::Of(OnScreen(*rect).Height() / Screen::Size().y, words);
                      }));

// A row that runs to the screen's sides looks cut off by them: it leaves some room on both.
const Condition
    kSideRoom("side room TARGET [OP] N",
              "It is shown; the room between it and the nearer side of the screen, in widths of the screen.",
              OnTarget([](Node& node, Words& words) {
                  const auto* rect = dynamic_cast<const RectNode*>(&node);
                  if (!rect) {
                      return Verdict{false, "no rectangle"};
                  }
                  const Rect place = OnScreen(*rect);
                  const float width = Screen::Size().x;
                  return Verdict::Of(std::min(place.min.x, width - place.max.x) / width, words);
              }));

// A list at rest shows whole rows: a row that its edge cuts reads as something hidden, and is fair only while the
// list scrolls. A list at rest is one that no finger holds and that has settled.
const Condition kRowsWhole("rows whole TARGET",
                           "The recycling list is shown and at rest, and each of its cells lies wholly inside its "
                           "view or wholly outside it.",
                           OnTarget([](Node& node, Words&) {
                               const Ref<RecyclingView> list = node.Get<RecyclingView>();
                               if (!list) {
                                   return Verdict{false, "no recycling list"};
                               }
                               if (list->IsMoving()) {
                                   return Verdict{false, "it scrolls"};
                               }
                               constexpr float kTolerance = 1; // pixels
                               const Rect port = OnScreen(list->Viewport());
                               std::string cut;
                               for (const Ref<RecyclingCell>& cell : list->ShownCells()) {
                                   const Rect row = OnScreen(cell->GetRect());
                                   const bool isInside =
                                       row.min.x >= port.min.x - kTolerance && row.min.y >= port.min.y - kTolerance &&
                                       row.max.x <= port.max.x + kTolerance && row.max.y <= port.max.y + kTolerance;
                                   if (!isInside && row.Overlaps(port)) {
                                       cut += fmt::format("{} from {:.0f} to {:.0f}, ", cell->GetNode().Name(),
                                                          row.min.y, row.max.y);
                                   }
                               }
                               return Verdict{cut.empty(),
                                              fmt::format("{}the view from {:.0f} to {:.0f}",
                                                          cut.empty() ? "" : "cut: " + cut, port.min.y, port.max.y)};
                           }));

const Condition
    kFiguresApart("figures apart", "Each hero that casts beside the skill bar stands clear of all of its buttons.",
                  [](Run&, Words&) {
                      for (const Ref<HeroUIActionEntity>& figure : App().GetScene().FindAll<HeroUIActionEntity>()) {
                          const auto* body = dynamic_cast<const RectNode*>(&figure->GetNode());
                          if (!body || !figure->IsRunning()) {
                              continue;
                          }
                          for (const Ref<SkillBtn>& button : App().GetScene().FindAll<SkillBtn>()) {
                              if (button->IsRunning() && OnScreen(*body).Overlaps(OnScreen(button->GetRect()))) {
                                  return Verdict{false, body->Path() + " over " + button->GetNode().Path()};
                              }
                          }
                      }
                      return Verdict{true, "none over a button"};
                  });

// Where a node stands in the order of drawing: the rank of its canvas, then its turn in the walk of the tree. Of two
// nodes that are not one below the other, the later is drawn over the earlier with all that lies below it.
struct DrawingTurn {
    std::tuple<int, SortingLayer, int> rank;
    int turn;

    auto operator<=>(const DrawingTurn&) const = default;
};

std::optional<DrawingTurn> DrawingTurnOf(const Node& target)
{
    std::optional<DrawingTurn> found;
    int turn = 0;
    const std::function<void(const Node&, const Canvas&, const Camera&)> walk =
        [&](const Node& node, const Canvas& outer, const Camera& camera) {
            const CanvasParts parts(node);
            const Canvas& canvas = parts.canvas && parts.canvas->OverridesSorting() ? *parts.canvas : outer;
            if (&node == &target) {
                found = DrawingTurn{{camera.Depth(), canvas.GetSortingLayer(), canvas.SortingOrder()}, turn};
            }
            ++turn;
            for (const auto& child : node.ChildList()) {
                if (child->IsActiveInHierarchy()) {
                    walk(*child, canvas, camera);
                }
            }
        };
    for (const Ref<Canvas>& root : Canvas::Roots()) {
        if (const Ref<Camera> camera = root->GetCamera()) {
            walk(root->GetNode(), *root, *camera);
        }
    }
    return found;
}

const Condition kInFront("in front TARGET TARGET", "Both are shown, and the first is drawn over the second.",
                         [](Run&, Words& words) {
                             const std::string first = words.Text();
                             const std::string second = words.Text();
                             const Ref<Node> a = FindTarget(first);
                             const Ref<Node> b = FindTarget(second);
                             if (!a || !b) {
                                 return Verdict{false, (a ? second : first) + " is not shown"};
                             }
                             if (a->IsBelow(*b) || b->IsBelow(*a)) {
                                 return Verdict{false, "one lies below the other"};
                             }
                             const auto turnA = DrawingTurnOf(*a);
                             const auto turnB = DrawingTurnOf(*b);
                             if (!turnA || !turnB) {
                                 return Verdict{false, "not drawn on a canvas"};
                             }
                             return Verdict{*turnA > *turnB, *turnA > *turnB ? "in front" : "behind"};
                         });

const Condition kFill("fill TARGET [OP] N", "Its image's fill, from 0 to 1.", OnTarget([](Node& node, Words& words) {
                          return Verdict::Of(node.Get<Image>()->FillAmount(), words);
                      }));

// A number that has fallen reads with a minus before it: the label's own, or a stroke that the plate under it draws
// where the label begins. Its glyphs are the light pixels inside the label; the stroke is a run of columns, just before
// the first of them, light across the middle of their height and not above or below it.
const Condition kMinusBefore(
    "minus before TARGET",
    "Its label reads as a loss: its text begins with a minus, or a short light stroke stands at the middle of its "
    "glyphs' height just before the first of them.",
    [](Run& run, Words& words) {
        const Ref<RectNode> node = FindTarget(words.Text()).As<RectNode>();
        const Ref<Label> label = node ? node->Get<Label>() : nullptr;
        if (!label || !node->IsActiveInHierarchy()) {
            return Verdict{false, "no label shown"};
        }
        const std::string& text = label->Text();
        if (text.starts_with("-") || text.starts_with("\u2212")) {
            return Verdict{true, "its text is " + text};
        }
        const Bitmap screen = run.Capture();
        const float scale = screen.height / Screen::Size().y;
        const Rect box = OnScreen(*node);
        const int left = std::clamp(int(box.min.x * scale), 0, screen.width - 1);
        const int right = std::clamp(int(box.max.x * scale), left + 1, screen.width);
        const int top = std::clamp(int((Screen::Size().y - box.max.y) * scale), 0, screen.height - 1);
        const int bottom = std::clamp(int((Screen::Size().y - box.min.y) * scale), top + 1, screen.height);
        // White glyphs, and a stroke as light; the plates and outlines around them are darker by far.
        const auto isLit = [&](int column, int row) {
            const Pixel pixel = screen.At(column, row);
            return 0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b >= 200;
        };
        // Clear of the label's top and bottom, where a plate's rim may shine.
        const int inset = (bottom - top) / 5;
        int first = -1;
        int high = bottom;
        int low = top - 1;
        for (int column = left; column < right; ++column) {
            for (int row = top + inset; row < bottom - inset; ++row) {
                if (isLit(column, row)) {
                    first = first < 0 ? column : first;
                    high = std::min(high, row);
                    low = std::max(low, row);
                }
            }
        }
        if (first < 0) {
            return Verdict{false, "no glyph is drawn"};
        }
        const int height = low - high + 1;
        const int middle = (high + low) / 2;
        const int above = std::max(middle - height * 3 / 10, 0);
        const int below = std::min(middle + height * 3 / 10, screen.height - 1);
        int stroke = 0;
        int longest = 0;
        for (int column = first - 1; column >= std::max(first - height * 6 / 5, 0); --column) {
            const bool isStroke = (isLit(column, middle) || isLit(column, middle - 1) || isLit(column, middle + 1)) &&
                                  !isLit(column, above) && !isLit(column, below);
            stroke = isStroke ? stroke + 1 : 0;
            longest = std::max(longest, stroke);
        }
        return Verdict{longest * 10 >= height * 3,
                       fmt::format("a stroke of {} pixels before glyphs {} pixels high", longest, height)};
    });

// A finger touches a control at the point of its node (the pivot): inside it, or on its edge, where the hand lies
// beside the control and leaves its label in sight. Farther out, it reads as pointing at what lies beside.
const Condition kFingerOn("finger TARGET on CONTROL",
                          "The node's point lies inside the control or on its edge, within a unit.",
                          [](Run&, Words& words) {
                              const Ref<RectNode> finger = FindTarget(words.Text()).As<RectNode>();
                              if (!words.Take("on")) {
                                  throw FormatError("\"on CONTROL\" is missing");
                              }
                              const Ref<RectNode> control = FindTarget(words.Text()).As<RectNode>();
                              if (!finger || !control) {
                                  return Verdict{false, finger ? "no such control" : "no such finger"};
                              }
                              const Rect local = control->LocalRect();
                              const Vec2 a = control->LocalToScreen(local.min);
                              const Vec2 b = control->LocalToScreen(local.max);
                              const Rect box{glm::min(a, b), glm::max(a, b)};
                              const Rect near{box.min - 1.0f, box.max + 1.0f};
                              const Vec2 point = finger->LocalToScreen({0, 0});
                              return Verdict{near.Contains(point),
                                             fmt::format("({:.0f}, {:.0f}) in ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})",
                                                         point.x, point.y, box.min.x, box.min.y, box.max.x, box.max.y)};
                          });

// A word that goes with a finger reads as another's when it stands far from where the finger touches.
const Condition kDistance("distance TARGET TARGET [OP] N",
                          "Both are shown; how far, in pixels, the first lies from the point of the second (where a "
                          "finger touches); 0 where it lies over the point.",
                          OnBoth([](RectNode& a, RectNode& b, Words& words) {
                              const Rect box = OnScreen(a);
                              const Vec2 point = b.LocalToScreen({0, 0});
                              return Verdict::Of(glm::distance(point, glm::clamp(point, box.min, box.max)), words);
                          }));

} // namespace
} // namespace Vantor::Scenario
