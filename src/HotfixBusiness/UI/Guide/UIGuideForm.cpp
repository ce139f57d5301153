#include "HotfixBusiness/UI/Guide/UIGuideForm.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RecyclingView.h"
#include "Engine/UI/Selectable.h"
#include "Framework/UI/UIFormLogic.h"
#include "HotfixBusiness/Guide/GuideFinder.h"
#include "HotfixBusiness/Guide/GuideManager.h"
#include "HotfixBusiness/Home/Character/PlayerEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntityManager.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Fight/UIFight_HUDUIForm.h"
#include "HotfixBusiness/UI/Guide/GuideImage.h"
#include "HotfixBusiness/UI/Guide/PointerHandler.h"
#include "HotfixBusiness/UI/Main/UIMainForm.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "HotfixFramework.Runtime/GameEntry.h"

#include <algorithm>

namespace Vantor {
namespace {

enum DisplayMode { kNothing = 0, kFinger = 1, kWord = 2, kFingerAndWord = 3 };

constexpr Milliseconds kFollowAfter = 400ms;
constexpr Milliseconds kFollowEvery = 100ms;
constexpr float kWordLeftOfFinger = 50;
constexpr float kWordMargin = 8; // between the word box and what it keeps clear of
constexpr float kStill = 0.5f;   // a finger that has moved less has not moved
// The hand's tip stands so far beside the words of its control, and at least so far inside the control's edge.
constexpr std::array kTipSteps{6.0f, 14.0f, 22.0f};
constexpr Vec2 kTipInside{4, 4};
// What the hand lies over costs so much for each unit of it, against a unit of another control.
constexpr float kOwnWordsCost = 4;
constexpr float kWordsCost = 2;
constexpr float kOffScreenCost = 4;
// An image at least so opaque hides what lies wholly under it.
constexpr float kPlateShowing = 0.3f;
// A picture that the player looks at is at least so opaque and so large; what is fainter or smaller is a shadow or a
// mark.
constexpr float kPictureAlpha = 0.5f;
constexpr float kPictureSide = 48;
// Farther than so many of its heights from where it first hangs, the word reads as another's.
constexpr float kWordNear = 2;
// Farther than so many of its heights from the point that its finger touches, it no longer reads as the finger's.
constexpr float kWordReach = 3;
// Farther than so many of its heights from the target in a list's cell, the word reads as another cell's, or the
// list's own: it rather lies over the cells beside the target, whose names it leaves in sight.
constexpr float kWordByCell = 1;
constexpr Color kUnseen{0, 0, 0, 0};
// The finger's states: tapping on its control, and nudging at a tap that went elsewhere.
constexpr std::string_view kTap = "tap";
constexpr std::string_view kNudge = "nudge";

// Whether a rectangle lies over the whole of another, give or take a unit.
bool Covers(const Rect& outer, const Rect& inner)
{
    return glm::all(glm::lessThanEqual(outer.min, inner.min + 1.0f)) &&
           glm::all(glm::greaterThanEqual(outer.max, inner.max - 1.0f));
}

// The form of a locator's first piece: a form's name or its number.
std::optional<int> FormOf(std::string_view piece)
{
    if (const auto number = TryParse<int>(piece)) {
        return number;
    }
    if (const auto id = ParseEnum<UIFormId>(Trim(piece))) {
        return static_cast<int>(*id);
    }
    return std::nullopt;
}

} // namespace

VANTOR_CLASS(UIGuideForm);

void UIGuideForm::OnCreate()
{
    UILocalForm::OnCreate();
    m_PointerHandler = m_Rect_Mask->Get<PointerHandler>();
    m_GuideImg = m_Rect_Mask->Get<GuideImage>();
    // A tap beside the hole of a guide that lets the player do other things ends it, and then reaches what is beneath:
    // the finger never stays on one control while the player is busy with another, and a tap on the task shows its way
    // anew.
    m_PointerHandler->onClickBeside.Add(this, &UIGuideForm::OnClickAny);
    // A guide that holds the screen answers a tap beside its control: the eye is drawn to where the tap is wanted.
    m_PointerHandler->onBlocked.Add(this, &UIGuideForm::Nudge);
    m_Rect_Finger->Get<Animator>()->Completed().Add(this, [this](const std::string& state) {
        if (state == kNudge) {
            m_Rect_Finger->Get<Animator>()->Play(kTap);
        }
    });
    m_WordHang = m_Rect_Word->Pivot();
    m_WordSize = m_Rect_Word->Size();
    m_TitleInset = m_WordSize - m_TxtM_Title->GetRect().Size();
}

void UIGuideForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    m_GuideFormData = userData.As<GuideFormData>();
    const cfg::GuideInfo& step = *m_GuideFormData->GuideStepCfg;
    m_PointerHandler->NeedPassEvent = !m_GuideFormData->GuideCfg->IsForceGuide;
    m_PointerHandler->PassToControl = m_PointerHandler->NeedPassEvent && Holds();
    // The step's indicator covers the overlay while it loads, and no longer: the overlay may show its finger in this
    // very frame, and a tap beside it must reach the overlay, not the indicator, which would keep it from ending the
    // guide and from reaching the control beneath. One that comes after its step has gone leaves the indicator to the
    // step that runs now.
    if (GuideManager::Instance().IsAtStep(m_GuideFormData->StepNumber)) {
        UIHelper::HideELoadingNow();
    }
    ClearTarget();
    m_Rect_Word->SetActive(false);
    m_Rect_Finger->SetActive(false);
    m_Btn_Model->SetActive(false);
    m_GuideImg->SetColor(kUnseen);

    std::string locator = step.UiGuideLocator;
    if (locator.empty()) {
        m_GuideImg->Reset();
        SetWord();
        m_Btn_Model->SetActive(true);
        m_Btn_Model->onClick.Add(this, &UIGuideForm::OnContinueByModel);
        return;
    }
    if (!m_GuideFormData->Param.empty()) {
        locator = Format(locator, m_GuideFormData->Param);
    }
    const std::vector<std::string> pieces = Split(locator, '#');
    const std::optional<int> formId = FormOf(pieces.at(0));
    if (!formId || pieces.size() < 2) {
        Log::Error("the guide's locator \"{}\" names no form and path", locator);
        OnNextGuide(true);
        return;
    }
    m_Search.Renew();
    const float timeOut = m_GuideFormData->GuideCfg->IsForceGuide ? kForcedTimeOut : GuideFinder::kDefaultTimeOut;
    GuideFinder::Instance().Find(
        *formId, pieces[1],
        [self = Ref(this)](Ref<Node> node) {
            if (self) {
                self->OnFound(node);
            }
        },
        timeOut, m_Search.Token());
}

void UIGuideForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UILocalForm::OnUpdate(elapseSeconds, realElapseSeconds);
    MakeWay();
    // A word that sends the captain into the spot where a walk has led him has said all once he is in it with wood,
    // which goes, or stands in it at the walk's end, where a captain who carries none is told so by the spot. A word
    // that sends him onto the log box, the mill's counter or the field has said all once he is on it, where the wood
    // is stored, the bread collected or baked. It must not stand there while the building rises or the task fills, and
    // take the first tap on what comes of it.
    if (!m_CanContinue || m_Target || !m_GuideFormData || !m_GuideFormData->GuideStepCfg->UiGuideLocator.empty()) {
        return;
    }
    const std::optional<GuideManager::WalkEnd> walk = GuideManager::Instance().WalkedToBuilding();
    const Ref<PlayerEntity> character = PlayerEntityManager::Instance().playerEntity;
    if (!walk || !character) {
        return;
    }
    const auto building = static_cast<BuildType>(walk->building);
    const bool done = walk->toFrame ? character->IsInSpotOf(building) &&
                                          (character->currentWoodCount > 0 || !character->IsGuidedWalking())
                                    : character->IsAtWorkOf(building);
    if (done) {
        OnNextGuide(false);
    }
}

void UIGuideForm::OnFound(Ref<Node> node)
{
    const Ref<RectNode> target = node ? node.As<RectNode>() : nullptr;
    if (!target) {
        OnNextGuide(true);
        return;
    }
    const cfg::GuideInfo& step = *m_GuideFormData->GuideStepCfg;
    m_Target = target;
    m_GuideImg->CalculateBounds(target);

    const int mode = step.GuideTypeParam.empty() ? kNothing : TryParse<int>(step.GuideTypeParam[0]).value_or(kNothing);
    if (mode == kFinger || mode == kFingerAndWord) {
        m_Rect_Finger->SetActive(true);
        PlaceFinger();
        TurnFinger();
        m_PosTimer = GameEntry::Timer().AddOnceTimer(this, kFollowAfter, [this] { FollowTarget(); });
    } else {
        m_Rect_Finger->SetActive(false);
    }
    SetWord();
    // Found under a form that has opened over its own, it waits for that form to go before it shows.
    MakeWay();

    if (step.NeedClickLocator == 1) {
        if (const Ref<Button> button = TargetButton()) {
            button->onClick.Add(this, &UIGuideForm::OnContinueByTarget);
            m_Btn_Model->SetActive(false);
            return;
        }
        // Without a button of its own the target could never let a forced guide go on.
        Log::Error("the guide's target {} has no button: the overlay itself goes on", target->Name());
    }
    m_Btn_Model->SetActive(true);
    m_Btn_Model->onClick.Add(this, &UIGuideForm::OnContinueByModel);
}

void UIGuideForm::PlaceFinger()
{
    if (!m_Target) {
        return;
    }
    const RectNode& target = *m_Target;
    const Vec2 pivotToCentre = (Vec2(0.5f) - target.Pivot()) * target.Size();
    const Vec2 local =
        UIHelper::World2UI(*GameEntry::Camera().UICamera, target.Position(), *m_Rect_Mask) + pivotToCentre;
    m_Rect_Finger->SetAnchoredPosition(local);
}

std::optional<Rect> UIGuideForm::WordsOf(const Label& label) const
{
    // Where the letters stand, not the whole of the label's box, which often fills its button.
    const RectNode& rect = label.GetRect();
    const Rect lines = label.Block().Bounds(rect.LocalRect());
    const Node& space = *m_Rect_Mask;
    const auto convert = [&](float x, float y) { return Vec2(space.ToLocal(rect.ToWorld({x, y, 0}))); };
    const Vec2 a = convert(lines.min.x, lines.min.y);
    const Vec2 b = convert(lines.max.x, lines.max.y);
    const Rect place{glm::min(a, b), glm::max(a, b)};
    const std::optional<Rect> seen = SeenOf(rect);
    if (!seen) {
        return std::nullopt;
    }
    const Rect shown{glm::max(place.min, seen->min), glm::min(place.max, seen->max)};
    return shown.Width() > 0 && shown.Height() > 0 ? std::optional(shown) : std::nullopt;
}

void UIGuideForm::TurnFinger()
{
    // The finger stands on the control's middle, and the hand's tip touches the control there, the hand reaching
    // down and to the right of it. Where that lies over the control's own words, as on a button whose label fills it,
    // or over other words or controls, the tip moves beside the words, still on the control, and the hand may reach up
    // or to the left: it goes where it lies over the least, the control's own words counting most, then other words,
    // then other controls, and it stays on the screen. Of places as good, the one nearest the control's middle.
    m_TurnedAt = m_Rect_Finger->AnchoredPosition();
    const Ref<RectNode> tip = m_Rect_Finger->Find("Tip").As<RectNode>();
    const Ref<RectNode> hand = m_Rect_Finger->Find("Tip/Hand").As<RectNode>();
    Ref<Node> form;
    for (Ref<Node> node = Ref<Node>(m_Target); node; node = node->Parent()) {
        form = node->Get<UIFormLogic>() ? node : form;
    }
    if (!tip || !hand) {
        return;
    }
    tip->SetLocalPosition(Vec3(0));
    tip->SetLocalScale(Vec3(1));
    if (!form || !m_Target) {
        return;
    }
    // The words of the target, and the words and the other controls of its form and of the forms that show below it:
    // a hand over another control reads as pointing at that one.
    std::vector<Rect> own;
    std::vector<Rect> texts;
    std::vector<Rect> controls;
    const Rect screen = m_Rect_Mask->LocalRect();
    std::vector<Ref<Node>> forms{form};
    std::ranges::copy(FormsBelow(*form), std::back_inserter(forms));
    std::vector<Rect> plates;
    const auto isHidden = [&plates](const Rect& place) {
        return std::ranges::any_of(plates, [&](const Rect& plate) { return Covers(plate, place); });
    };
    // The cell of a list that the target lies in is pointed at with it.
    Ref<Node> cell;
    for (Ref<Node> node = m_Target->Parent(); node && !cell; node = node->Parent()) {
        cell = node->Get<RecyclingCell>() ? node : nullptr;
    }
    const auto isOfTarget = [this, &cell](const Node& node) {
        return &node == m_Target.Get() || node.IsBelow(*m_Target) || m_Target->IsBelow(node) ||
               (cell && node.IsBelow(*cell));
    };
    for (const Ref<Node>& shown : forms) {
        if (isHidden(screen)) {
            break;
        }
        for (const Ref<Label>& label : shown->GetAllInChildren<Label>()) {
            if (label->IsRunning() && !label->Text().empty() && label->Alpha() > 0) {
                const std::optional<Rect> words = WordsOf(*label);
                const bool isOwn = label->GetNode().IsBelow(*m_Target) || &label->GetNode() == m_Target.Get();
                if (words && (isOwn || !isHidden(*words))) {
                    (isOwn ? own : texts).push_back(*words);
                }
            }
        }
        for (const Ref<Button>& button : shown->GetAllInChildren<Button>()) {
            const std::optional<Rect> place = button->IsRunning() ? SeenOf(button->GetRect()) : std::nullopt;
            if (place && !isOfTarget(button->GetNode()) && !Covers(*place, screen) && !isHidden(*place)) {
                controls.push_back(*place);
            }
        }
        for (const Ref<Image>& image : shown->GetAllInChildren<Image>()) {
            if (image->IsRunning() && image->Alpha() >= kPlateShowing) {
                if (const auto place = SeenOf(image->GetRect())) {
                    plates.push_back(*place);
                }
            }
        }
    }
    const Rect target = m_Target->RectIn(*m_Rect_Mask);
    const Vec2 middle = target.Center();
    // The hand is judged where it touches, as the tap brings it down onto its tip.
    const Vec3 handAt = hand->LocalPosition();
    const Vec3 handScale = hand->LocalScale();
    hand->SetLocalPosition(Vec3(0));
    hand->SetLocalScale(Vec3(1));
    const Vec2 finger = m_Rect_Finger->AnchoredPosition();
    const auto costAt = [&](Vec2 point, Vec2 turn) {
        tip->SetLocalPosition(Vec3(point - finger, 0));
        tip->SetLocalScale(Vec3(turn, 1));
        // The hand as it is drawn, turned, not the box around it.
        const Rect local = hand->LocalRect();
        std::array<Vec2, 4> place;
        for (size_t i = 0; i < place.size(); ++i) {
            const Vec2 corner{i == 1 || i == 2 ? local.max.x : local.min.x, i >= 2 ? local.max.y : local.min.y};
            place[i] = Vec2(m_Rect_Mask->ToLocal(hand->ToWorld(Vec3(corner, 0))));
        }
        const Rect everywhere{Vec2(-INFINITY), Vec2(INFINITY)};
        const float off = AreaInside(place, everywhere) - AreaInside(place, screen);
        float cost = kOffScreenCost * off;
        for (const Rect& words : own) {
            cost += kOwnWordsCost * AreaInside(place, words);
        }
        for (const Rect& words : texts) {
            cost += kWordsCost * AreaInside(place, words);
        }
        for (const Rect& control : controls) {
            cost += AreaInside(place, control);
        }
        return cost;
    };
    Rect words{middle, middle};
    for (const Rect& line : own) {
        words = {glm::min(words.min, line.min), glm::max(words.max, line.max)};
    }
    // The tip may stand on the control's middle, or beside its words at each side and corner, at a few steps from
    // them: the hand reaches past its tip a little, and more so as it is turned.
    const Vec2 centre = words.Center();
    std::vector<Vec2> points{middle};
    for (const float step : kTipSteps) {
        const Vec2 out = words.Size() / 2.0f + step;
        for (const Vec2& side :
             {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}}) {
            points.push_back(centre + side * out);
            if (side.y == 0) {
                points.push_back({centre.x + side.x * out.x, middle.y});
            }
        }
    }
    // The tip stays on the control, a little inside its edge.
    const Vec2 inner = glm::max(target.Size() / 2.0f - kTipInside, Vec2(0));
    std::optional<std::tuple<float, float, int>> best;
    Vec2 bestPoint = middle;
    Vec2 bestTurn{1};
    const std::array turns{Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}};
    for (const Vec2& wanted : points) {
        const Vec2 point = glm::clamp(wanted, middle - inner, middle + inner);
        for (int i = 0; i < static_cast<int>(turns.size()); ++i) {
            const std::tuple score{costAt(point, turns[i]), glm::distance(point, middle), i};
            if (!best || score < *best) {
                best = score;
                bestPoint = point;
                bestTurn = turns[i];
            }
        }
    }
    hand->SetLocalPosition(handAt);
    hand->SetLocalScale(handScale);
    tip->SetLocalPosition(Vec3(bestPoint - finger, 0));
    tip->SetLocalScale(Vec3(bestTurn, 1));
}

void UIGuideForm::FollowTarget()
{
    if (!m_Target) {
        m_PosTimer = -1;
        return;
    }
    m_GuideImg->CalculateBounds(m_Target);
    PlaceFinger();
    // The hand's turn is judged again while the target moves, as a page that slides in or a list that settles: among
    // the texts where they come to rest, not where they were found.
    if (m_Rect_Finger->IsActive() && glm::distance(m_Rect_Finger->AnchoredPosition(), m_TurnedAt) > kStill) {
        TurnFinger();
    }
    // The word goes with its finger. What it keeps clear of may come after it, as the task does when the last one has
    // been claimed; and what kept it from its finger may go, as a page that was closing when it was hung.
    if (m_Rect_Word->IsActive() && m_Rect_Finger->IsActive()) {
        const Vec2 finger = m_Rect_Finger->AnchoredPosition();
        m_Rect_Word->SetAnchoredPosition({finger.x - kWordLeftOfFinger, finger.y});
        HangWordClear(true);
    }
    m_PosTimer = GameEntry::Timer().AddOnceTimer(this, kFollowEvery, [this] { FollowTarget(); });
}

void UIGuideForm::FollowPicture()
{
    // The view has moved for this frame, and a light that the walk has asked for may come only now.
    m_Picture = PictureOnScreen();
    const Rect word = m_Rect_Word->RectIn(*m_Rect_Mask);
    if (std::ranges::any_of(m_Picture, [&word](const Rect& part) { return part.Overlaps(word); })) {
        HangWordClear(false);
    }
}

std::vector<Rect> UIGuideForm::PictureOnScreen() const
{
    std::vector<Rect> parts;
    const Ref<Camera>& camera = GameEntry::Camera().HomeCamera;
    if (!camera || !camera->IsRunning()) {
        return parts;
    }
    for (const Rect& world : GuideManager::Instance().WalkedToPicture()) {
        Rect place{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const Vec2& corner :
             {world.min, world.max, Vec2{world.min.x, world.max.y}, Vec2{world.max.x, world.min.y}}) {
            const Vec2 point = UIHelper::World2UI(*camera, Vec3(corner, 0), *m_Rect_Mask);
            place = {glm::min(place.min, point), glm::max(place.max, point)};
        }
        parts.push_back(place);
    }
    return parts;
}

void UIGuideForm::SetWord()
{
    const cfg::GuideInfo& step = *m_GuideFormData->GuideStepCfg;
    const int mode = step.GuideTypeParam.empty() ? kNothing : TryParse<int>(step.GuideTypeParam[0]).value_or(kNothing);
    if ((mode == kWord || mode == kFingerAndWord) && step.GuideTypeParam.size() > 1) {
        m_Rect_Word->SetActive(true);
        m_TxtM_Title->SetText(Localize(step.GuideTypeParam[1]));
        // The box stands at the finger, 50 to its left, and hangs from that point as the form has it; where that
        // covers what the player needs, it hangs elsewhere. Without a finger it hangs from the middle, across it.
        m_Rect_Word->SetPivot(m_WordHang);
        if (m_Rect_Finger->IsActive()) {
            const Vec2 finger = m_Rect_Finger->AnchoredPosition();
            m_Rect_Word->SetAnchoredPosition({finger.x - kWordLeftOfFinger, finger.y});
            HangWordClear(false);
        } else {
            m_Rect_Word->SetAnchoredPosition({(m_WordHang.x - 0.5f) * m_Rect_Word->Width(), 0});
            if (!m_Target) {
                // It keeps clear of what it speaks of in the village as the view follows the character: each frame
                // once the cameras have moved, before anything is drawn.
                m_Picture = PictureOnScreen();
                HangWordClear(false);
                App().On(FramePhase::Layout).Add(this, &UIGuideForm::FollowPicture);
            }
        }
    }
    m_CanContinue = true;
    m_GuideImg->SetCanContinue(true);
}

std::vector<Ref<Node>> UIGuideForm::FormsBelow(const Node& form)
{
    const auto order = [](const UIFormLogic& logic) {
        return std::pair(logic.Group().Depth(), logic.DepthInUIGroup());
    };
    const Ref<UIFormLogic> own = form.Get<UIFormLogic>();
    std::vector<Ref<UIFormLogic>> below;
    for (const Ref<UIFormLogic>& other : GameEntry::UI().GetAllLoadedUIForms()) {
        // The battle's floating texts and health bars ride on its actors and come and go: they are no text of a form.
        const bool riding = dynamic_cast<const UIFight_HUDUIForm*>(other.Get()) != nullptr;
        if (own && other && !riding && other.Get() != own.Get() && other->Visible() &&
            other->GetNode().IsActiveInHierarchy() && order(*other) < order(*own)) {
            below.push_back(other);
        }
    }
    std::ranges::sort(below, [&](const auto& a, const auto& b) { return order(*a) > order(*b); });
    std::vector<Ref<Node>> nodes;
    for (const Ref<UIFormLogic>& other : below) {
        nodes.emplace_back(&other->GetNode());
    }
    return nodes;
}

std::optional<Rect> UIGuideForm::SeenOf(const RectNode& rect) const
{
    // What a player sees of a node: nothing under a faded group, and only what its masks let through.
    const Node& space = *m_Rect_Mask;
    Rect place = rect.RectIn(space);
    if (const Ref<CanvasGroup> group = rect.Get<CanvasGroup>(); group && group->Alpha() <= 0) {
        return std::nullopt;
    }
    for (Ref<Node> node = rect.Parent(); node; node = node->Parent()) {
        if (const Ref<CanvasGroup> group = node->Get<CanvasGroup>(); group && group->Alpha() <= 0) {
            return std::nullopt;
        }
        if (node->Get<RectMask>() || node->Get<Mask>()) {
            const Rect port = node.As<RectNode>()->RectIn(space);
            place = {glm::max(place.min, port.min), glm::min(place.max, port.max)};
        }
    }
    if (place.Width() <= 0 || place.Height() <= 0) {
        return std::nullopt;
    }
    return place;
}

std::vector<Rect> UIGuideForm::PicturesOf(const Node& form) const
{
    // What the player looks at on the form while the word speaks of it: the figures that stand on it, each in its
    // box, and the pictures drawn whole, such as the ship of an empty line-up or its open place. The plates that are
    // stretched under texts and controls are none, nor what is part of a control, which is kept clear of already.
    std::vector<Rect> pictures;
    const Rect screen = m_Rect_Mask->LocalRect();
    const auto add = [&](const RectNode& rect) {
        const std::optional<Rect> place = SeenOf(rect);
        if (place && place->Width() >= kPictureSide && place->Height() >= kPictureSide && !Covers(*place, screen)) {
            pictures.push_back(*place);
        }
    };
    for (const Ref<SkeletonGraphic>& figure : form.GetAllInChildren<SkeletonGraphic>()) {
        if (!figure->IsRunning() || figure->Alpha() < kPictureAlpha) {
            continue;
        }
        // The rig is drawn around a point; the figure's box is the first one around it that has a size.
        for (Ref<Node> node = Ref<Node>(&figure->GetNode()); node && node.Get() != &form; node = node->Parent()) {
            if (const Ref<RectNode> box = node.As<RectNode>(); box && box->Width() > 0 && box->Height() > 0) {
                add(*box);
                break;
            }
        }
    }
    for (const Ref<Image>& image : form.GetAllInChildren<Image>()) {
        const SpritePtr& sprite = image->GetSprite();
        if (image->IsRunning() && sprite && sprite->border == Vec4(0) && image->Alpha() >= kPictureAlpha &&
            !image->GetNode().GetInParents<Button>()) {
            add(image->GetRect());
        }
    }
    return pictures;
}

std::vector<Rect> UIGuideForm::PanelsOfTarget() const
{
    std::vector<Rect> panels;
    Ref<Node> form;
    for (Ref<Node> node = Ref<Node>(m_Target); node; node = node->Parent()) {
        form = node->Get<UIFormLogic>() ? node : form;
    }
    if (!form) {
        return panels;
    }
    constexpr float kShowing = 0.3f;
    const Rect screen = m_Rect_Mask->LocalRect();
    for (const Ref<Image>& image : form->GetAllInChildren<Image>()) {
        if (!image->IsRunning() || image->Alpha() < kShowing) {
            continue;
        }
        const std::optional<Rect> place = SeenOf(image->GetRect());
        if (place && place->Width() >= m_WordSize.x && place->Height() >= m_WordSize.y && !Covers(*place, screen)) {
            panels.push_back(*place);
        }
    }
    return panels;
}

std::vector<Rect> UIGuideForm::FingerParts() const
{
    std::vector<Rect> parts;
    if (m_Target) {
        for (const Ref<RectNode>& part : m_Rect_Finger->GetAllInChildren<RectNode>()) {
            if (part.Get() != m_Rect_Finger.Get()) {
                parts.push_back(part->RectIn(*m_Rect_Mask));
            }
        }
    }
    return parts;
}

float UIGuideForm::FromFinger(const Rect& box) const
{
    if (!m_Target) {
        return 0;
    }
    const Vec2 point = m_Target->RectIn(*m_Rect_Mask).Center();
    return glm::distance(point, glm::clamp(point, box.min, box.max));
}

std::vector<Rect> UIGuideForm::KeptClear(Keep keep) const
{
    const Node& space = *m_Rect_Mask;
    std::vector<Ref<Node>> forms;
    std::vector<Rect> kept;
    std::optional<Rect> target;
    // The other cells of the target's list, whose controls and pictures the word may lie over.
    std::vector<Rect> neighbours;
    const auto isInNeighbour = [&neighbours](const Rect& place) {
        return std::ranges::any_of(neighbours, [&](const Rect& cell) { return Covers(cell, place); });
    };
    if (m_Target) {
        target = m_Target->RectIn(space);
        kept.push_back(*target);
        // With the frame that it sits in, such as its cell in a row of them: the finger points at both.
        for (Ref<Node> node = m_Target->Parent(); node; node = node->Parent()) {
            const Ref<RectNode> frame = node.As<RectNode>();
            if (!frame || glm::any(glm::greaterThan(frame->Size(), 2.0f * m_Target->Size()))) {
                break;
            }
            if (frame->Get<Image>()) {
                kept.push_back(frame->RectIn(space));
            }
        }
        // A target in a list's cell points at all of the cell, the name below its picture as much as the picture: the
        // word keeps off the whole of it, not only off the parts that it draws.
        for (Ref<Node> node = m_Target->Parent(); node; node = node->Parent()) {
            if (node->Get<RecyclingCell>()) {
                kept.push_back(node.As<RectNode>()->RectIn(space));
                if (!keep.neighbours && node->Parent()) {
                    for (const Ref<Node>& other : node->Parent()->Children()) {
                        if (other.Get() != node.Get() && other->Get<RecyclingCell>() && other->IsActiveInHierarchy()) {
                            neighbours.push_back(other.As<RectNode>()->RectIn(space));
                        }
                    }
                }
                break;
            }
        }
        // The form that the target lies in, with the pages that it holds: the player reads its texts and uses its
        // controls while the word is up. So too those of the forms below it, where they show through it.
        Ref<Node> form;
        for (Ref<Node> node = Ref<Node>(m_Target); node; node = node->Parent()) {
            form = node->Get<UIFormLogic>() ? node : form;
        }
        if (!form) {
            return kept;
        }
        // The main screen stands over the battle's form and the village's: its bars and buttons are read and used
        // while the word is up over a target beneath them, and its panels hide what lies under them.
        if (const Ref<UIMainForm> main = UIMainForm::Find(); main && main->Visible()) {
            const std::vector<Ref<Node>> underMain = FormsBelow(main->GetNode());
            if (std::ranges::any_of(underMain, [&form](const Ref<Node>& under) { return under.Get() == form.Get(); })) {
                forms.emplace_back(&main->GetNode());
            }
        }
        forms.push_back(form);
        std::ranges::copy(FormsBelow(*form), std::back_inserter(forms));
        if (keep.pictures) {
            std::ranges::copy(PicturesOf(*form) |
                                  std::views::filter([&](const Rect& place) { return !isInNeighbour(place); }),
                              std::back_inserter(kept));
        }
    } else {
        // Without a target: what the word speaks of in the village, and the texts and controls of the forms below the
        // word, which stand over the village.
        kept = m_Picture;
        if (kept.empty()) {
            return kept;
        }
        forms = FormsBelow(GetNode());
    }
    constexpr float kHiding = 0.3f;
    const Rect screen = m_Rect_Mask->LocalRect();
    const auto seen = [this](const RectNode& rect) { return SeenOf(rect); };
    // The plates of the forms above hide what lies wholly under one of them.
    std::vector<Rect> plates;
    const auto isHidden = [&](const Rect& place) {
        return std::ranges::any_of(plates, [&](const Rect& plate) { return Covers(plate, place); });
    };
    // A control in the target's row, its middle at the target's height, stands beside it.
    const auto isBesideTarget = [&](const Rect& place) {
        const float middle = place.Center().y;
        return target && middle >= target->min.y && middle <= target->max.y;
    };
    for (const Ref<Node>& shown : forms) {
        if (std::ranges::any_of(plates, [&](const Rect& plate) { return Covers(plate, screen); })) {
            break;
        }
        for (const Ref<Label>& label : shown->GetAllInChildren<Label>()) {
            if (label->IsRunning() && !label->Text().empty() && label->Alpha() > 0) {
                if (const auto place = seen(label->GetRect()); place && !isHidden(*place)) {
                    kept.push_back(*place);
                }
            }
        }
        for (const Ref<Button>& button : shown->GetAllInChildren<Button>()) {
            const auto place = button->IsRunning() ? seen(button->GetRect()) : std::nullopt;
            // A backdrop that takes the taps around a form is no control to keep clear of.
            if (place && !Covers(*place, screen) && !isHidden(*place) &&
                (keep.besideTarget || !isBesideTarget(*place)) && !isInNeighbour(*place)) {
                kept.push_back(*place);
            }
        }
        for (const Ref<Image>& image : shown->GetAllInChildren<Image>()) {
            if (image->IsRunning() && image->Alpha() >= kHiding) {
                if (const auto place = seen(image->GetRect())) {
                    plates.push_back(*place);
                }
            }
        }
    }
    return kept;
}

std::vector<Vec2> UIGuideForm::NarrowerWords() const
{
    // The word's box drawn narrower, its text broken into more lines, down to three fifths of its width; each as
    // tall as its lines need, and no wider than they need, so that the last line is not left with a word alone.
    const TextBlock& text = m_TxtM_Title->Block();
    std::vector<Vec2> sizes;
    for (const float part : {1.0f, 0.8f, 0.6f}) {
        float wide = std::min(m_WordSize.x * part - m_TitleInset.x, std::ceil(text.PreferredSize().x));
        const float height = text.PreferredHeight(wide);
        float narrow = wide / 2;
        while (wide - narrow > 1) {
            const float middle = (wide + narrow) / 2;
            (text.PreferredHeight(middle) > height ? narrow : wide) = middle;
        }
        const Vec2 size = glm::ceil(Vec2{wide, height}) + m_TitleInset;
        if (size.x < m_WordSize.x - 1 && std::ranges::find(sizes, size) == sizes.end()) {
            sizes.push_back(size);
        }
    }
    return sizes;
}

void UIGuideForm::HangWordClear(bool onlyIfAmiss)
{
    // The box hangs to the left of the finger and a little above it. Where that covers the target, or a text or a
    // control of the target's form or of a form that shows below it, or a figure or picture of the target's form, it
    // hangs in the nearest place, above or below them or to the finger's right, that covers none and lies on the
    // screen. Where there is none, a narrower box, with more lines, may stand there or beside them. It stays within
    // reach of its finger, so that it reads as the finger's: where no such place lies near, it lies over the controls
    // in the target's row, beside it, which the player leaves for the one that the finger shows, then over the
    // pictures, which he looks at while he reads, and then over both, but never over a text, the target or the finger.
    // Only where none of that lies near does it go farther, or where no place leaves a target's pictures in view, look
    // for one that leaves the rest. Hung farther than its height from a target in a list's cell, it rather stands
    // beside the cell, over the cells next to it but clear of their names, where there is room for it there. A word
    // without a finger hangs across the middle, and where that covers what it speaks of in the village, or a text or
    // control of the forms below, it hangs above, below or beside them. Without any such place it stays where it first
    // hangs.
    const std::vector<Rect> finger = FingerParts();
    const auto withFinger = [&finger](std::vector<Rect> kept) {
        std::ranges::copy(finger, std::back_inserter(kept));
        return kept;
    };
    const auto covers = [](const std::vector<Rect>& kept, const Rect& box) {
        return std::ranges::any_of(kept, [&](const Rect& clear) { return box.Overlaps(clear); });
    };
    const float reach = m_Target ? kWordReach * m_WordSize.y : INFINITY;
    if (onlyIfAmiss) {
        // It looks again once what it was hung among has moved, come or gone, where it now covers some of that, hangs
        // out of its finger's reach, or lies over some of what it would rather keep clear of.
        const std::vector<Rect> among = KeptClear(m_HungKeep);
        const Rect word = m_Rect_Word->RectIn(*m_Rect_Mask);
        const bool isOver = !m_HungKeep.pictures || !m_HungKeep.besideTarget || !m_HungKeep.neighbours;
        if (among == m_HungAmong || (!covers(withFinger(among), word) && FromFinger(word) <= reach && !isOver)) {
            return;
        }
    }
    const Rect screen = m_Rect_Mask->LocalRect();
    const Vec2 anchor = m_Rect_Word->AnchoredPosition();
    // Where it can, the word lies within each panel of the target's form or off it, not across its edge: half over a
    // window's frame and half over the screen beside it, it reads as torn from both.
    const std::vector<Rect> panels = PanelsOfTarget();
    bool isAcrossEdges = false;
    const auto straddles = [&panels, &isAcrossEdges](const Rect& box) {
        return !isAcrossEdges && std::ranges::any_of(panels, [&](const Rect& panel) {
            return box.Overlaps(panel) && !Covers(panel, box) && !Covers(box, panel);
        });
    };
    // The nearest place for a box of that size, from where it first hangs, within that reach of the finger.
    struct Place {
        Vec2 shift; // from where it first hangs
        float distance;
        Rect box;
    };
    const auto nearestClear = [&](const std::vector<Rect>& kept, Vec2 size, bool beside,
                                  float within) -> std::optional<Place> {
        m_Rect_Word->SetPivot(m_WordHang);
        m_Rect_Word->SetSize(size);
        const Rect first = m_Rect_Word->RectIn(*m_Rect_Mask);
        const auto onScreenX = [&](float x) {
            return std::clamp(x, screen.min.x + kWordMargin,
                              std::max(screen.min.x, screen.max.x - kWordMargin - size.x));
        };
        std::vector<float> xs{onScreenX(first.min.x)};
        if (m_Target) {
            xs.push_back(onScreenX(anchor.x + 2 * kWordLeftOfFinger));
        }
        if (!m_Target || beside) {
            // It may also stand beside what it keeps clear of.
            for (const Rect& clear : kept) {
                xs.push_back(onScreenX(clear.max.x + kWordMargin));
                xs.push_back(onScreenX(clear.min.x - kWordMargin - size.x));
            }
        }
        std::vector<float> ys{first.min.y};
        for (const Rect& clear : kept) {
            ys.push_back(clear.max.y + kWordMargin);
            ys.push_back(clear.min.y - kWordMargin - size.y);
        }
        std::optional<Rect> best;
        float bestDistance = 0;
        for (const float x : xs) {
            for (const float y : ys) {
                const Rect box{{x, y}, Vec2{x, y} + size};
                if (box.min.y < screen.min.y + kWordMargin || box.max.y > screen.max.y - kWordMargin ||
                    FromFinger(box) > within || straddles(box)) {
                    continue;
                }
                // A box that touches what it keeps clear of, to a unit, reads as lying on it.
                const Rect touching{box.min - 1.0f, box.max + 1.0f};
                const float distance = std::abs(x - first.min.x) + std::abs(y - first.min.y);
                if (!covers(kept, touching) && (!best || distance < bestDistance)) {
                    best = box;
                    bestDistance = distance;
                }
            }
        }
        return best ? std::optional(Place{best->min - first.min, bestDistance, *best}) : std::nullopt;
    };
    struct Choice {
        Place place;
        Vec2 size;
    };
    // The nearest place for the form's box; far from where it first hangs, or nowhere, a narrower box may stand nearer.
    const auto nearest = [&](const std::vector<Rect>& kept, bool beside, float within) -> std::optional<Choice> {
        std::optional<Choice> best;
        if (const std::optional<Place> place = nearestClear(kept, m_WordSize, beside, within)) {
            best = Choice{*place, m_WordSize};
            if (place->distance <= kWordNear * m_WordSize.y) {
                return best;
            }
        }
        for (const Vec2& narrower : NarrowerWords()) {
            if (const std::optional<Place> there = nearestClear(kept, narrower, true, within);
                there && (!best || there->distance < best->place.distance)) {
                best = Choice{*there, narrower};
            }
        }
        return best;
    };
    // Lying over some of what it keeps clear of elsewhere, it is the smallest box that its text allows, as near as it
    // can.
    const auto smallest = [&](const std::vector<Rect>& kept, float within) -> std::optional<Choice> {
        const auto area = [](Vec2 size) { return size.x * size.y; };
        std::vector<Vec2> sizes = NarrowerWords();
        sizes.push_back(m_WordSize);
        std::optional<Choice> best;
        for (const Vec2& size : sizes) {
            const std::optional<Place> there = nearestClear(kept, size, true, within);
            if (there && (!best || area(size) < area(best->size) ||
                          (area(size) == area(best->size) && there->distance < best->place.distance))) {
                best = Choice{*there, size};
            }
        }
        return best;
    };
    std::optional<Choice> choice;
    Keep keep;
    if (!m_Target) {
        if (const std::optional<Place> place = nearestClear(KeptClear(keep), m_WordSize, false, INFINITY)) {
            choice = Choice{*place, m_WordSize};
        }
    } else {
        // What it keeps clear of, from all of it to the least, within reach of the finger, first off the edges of the
        // target's panels as well, over the controls beside the target if need be; then all of it, anywhere.
        struct Tier {
            Keep keep;
            float within;
            bool isAcrossEdges = true;
        };
        for (const Tier& tier : {Tier{{}, reach, false}, Tier{{.besideTarget = false}, reach, false}, Tier{{}, reach},
                                 Tier{{.besideTarget = false}, reach}, Tier{{.pictures = false}, reach},
                                 Tier{{.pictures = false, .besideTarget = false}, reach}, Tier{{}, INFINITY}}) {
            keep = tier.keep;
            isAcrossEdges = tier.isAcrossEdges;
            const std::vector<Rect> kept = withFinger(KeptClear(keep));
            const bool isAll = keep.pictures && keep.besideTarget;
            if ((choice = isAll ? nearest(kept, false, tier.within) : smallest(kept, tier.within))) {
                break;
            }
        }
        // Hung far from a target in a list's cell, it comes beside the cell, over the cells next to it, where there is
        // room there for it.
        const float byCell = kWordByCell * m_WordSize.y;
        if (choice && FromFinger(choice->place.box) > byCell) {
            const Keep overNeighbours{.neighbours = false};
            const std::vector<Rect> kept = withFinger(KeptClear(overNeighbours));
            if (kept != withFinger(KeptClear({}))) {
                isAcrossEdges = false;
                if (const std::optional<Choice> beside = smallest(kept, byCell)) {
                    choice = beside;
                    keep = overNeighbours;
                }
            }
        }
        isAcrossEdges = true;
        if (!choice) {
            keep = {.pictures = false};
            if (const std::optional<Place> place =
                    nearestClear(withFinger(KeptClear(keep)), m_WordSize, false, INFINITY)) {
                choice = Choice{*place, m_WordSize};
            } else {
                keep = {};
            }
        }
    }
    m_HungKeep = keep;
    m_HungAmong = m_Target ? KeptClear(keep) : std::vector<Rect>{};
    const Vec2 size = choice ? choice->size : m_WordSize;
    m_Rect_Word->SetPivot(m_WordHang);
    m_Rect_Word->SetSize(size);
    Vec2 shift{0};
    if (choice) {
        shift = choice->place.shift;
    } else {
        // It stays where it first hangs, on the screen.
        const Rect first = m_Rect_Word->RectIn(*m_Rect_Mask);
        const float x = std::clamp(first.min.x, screen.min.x + kWordMargin,
                                   std::max(screen.min.x, screen.max.x - kWordMargin - first.Width()));
        shift = Vec2(x - first.min.x, 0);
    }
    m_Rect_Word->SetPivot(m_WordHang - shift / glm::max(size, Vec2(1)));
}

Ref<Button> UIGuideForm::TargetButton() const
{
    return m_Target ? m_Target->Get<Button>() : nullptr;
}

void UIGuideForm::OnContinueByTarget()
{
    if (!m_CanContinue) {
        return;
    }
    if (const Ref<Button> button = TargetButton()) {
        button->onClick.Remove(this, &UIGuideForm::OnContinueByTarget);
    }
    OnNextGuide(false);
}

void UIGuideForm::OnContinueByModel()
{
    if (!m_CanContinue) {
        return;
    }
    m_Btn_Model->onClick.Remove(this, &UIGuideForm::OnContinueByModel);
    OnNextGuide(false);
}

bool UIGuideForm::Holds() const
{
    return GuideManager::HoldsFinger(*m_GuideFormData->GuideStepCfg);
}

bool UIGuideForm::Overlaid() const
{
    if (!m_Target || !m_GuideFormData || !Holds()) {
        return false;
    }
    Ref<Node> form;
    for (Ref<Node> node = Ref<Node>(m_Target); node; node = node->Parent()) {
        form = node->Get<UIFormLogic>() ? node : form;
    }
    // The main screen's page, as the heroes' or the dungeons', covers the screen but for the bar of tabs below it.
    if (const Ref<UIMainForm> main = UIMainForm::Find(); main && form.Get() == &main->GetNode()) {
        if (const Ref<UISubView> page = main->SubForm(); page && !m_Target->IsBelow(page->GetNode())) {
            return true;
        }
    }
    // The nearest form below this one is the target's own while nothing lies over it.
    const std::vector<Ref<Node>> below = FormsBelow(GetNode());
    return form && !below.empty() && below.front().Get() != form.Get();
}

void UIGuideForm::MakeWay()
{
    // The form over the target's is what the player deals with now: the finger and its word would lie over it, and
    // point at a way that it hides.
    const bool overlaid = Overlaid();
    if (overlaid == m_MadeWay) {
        return;
    }
    m_MadeWay = overlaid;
    // Nor does its mask stand between the player and that form.
    m_Rect_Mask->SetActive(!overlaid);
    if (overlaid) {
        m_FingerShowed = m_Rect_Finger->IsActive();
        m_WordShowed = m_Rect_Word->IsActive();
        m_ModelShowed = m_Btn_Model->IsActive();
        m_Rect_Finger->SetActive(false);
        m_Rect_Word->SetActive(false);
        m_Btn_Model->SetActive(false);
        return;
    }
    m_Btn_Model->SetActive(m_ModelShowed);
    if (m_FingerShowed) {
        m_Rect_Finger->SetActive(true);
        PlaceFinger();
        TurnFinger();
    }
    if (m_WordShowed) {
        // Hung anew among what shows now.
        SetWord();
    }
}

void UIGuideForm::OnClickAny()
{
    if (m_GuideFormData && !m_GuideFormData->GuideCfg->IsForceGuide && !Holds()) {
        OnNextGuide(true);
    }
}

void UIGuideForm::Drop()
{
    if (m_GuideFormData) {
        OnNextGuide(true);
    }
}

void UIGuideForm::Nudge()
{
    for (const Ref<RectNode>& shown : {m_Rect_Finger, m_Rect_Word}) {
        if (shown->IsActive()) {
            shown->Get<Animator>()->Play(kNudge);
        }
    }
}

void UIGuideForm::OnNextGuide(bool isEnd)
{
    if (const Ref<Button> button = TargetButton()) {
        button->onClick.Remove(this, &UIGuideForm::OnContinueByTarget);
    }
    m_Btn_Model->onClick.RemoveAll(this);
    ClearTarget();
    m_Rect_Finger->SetActive(false);
    m_Rect_Word->SetActive(false);
    m_GuideImg->SetColor(kUnseen);
    const int step = m_GuideFormData ? m_GuideFormData->StepNumber : 0;
    Close();
    // One that outlived its step ends nothing: the step that runs now is another's.
    if (GuideManager::Instance().IsAtStep(step)) {
        GuideManager::Instance().EndStep(isEnd);
    }
}

void UIGuideForm::ClearTarget()
{
    m_Target = nullptr;
    if (std::exchange(m_MadeWay, false)) {
        m_Rect_Mask->SetActive(true);
    }
    m_Picture.clear();
    m_HungAmong.clear();
    m_HungKeep = {};
    App().On(FramePhase::Layout).Remove(this, &UIGuideForm::FollowPicture);
    m_GuideImg->Reset();
    m_GuideImg->ClearTarget();
    GameEntry::Timer().CancelTimer(std::exchange(m_PosTimer, -1));
}

void UIGuideForm::OnClose(bool isShutdown, const UserData& userData)
{
    // A late result of the search, or the old hole, must not act on the next step.
    m_Search.Cancel();
    if (const Ref<Button> button = TargetButton()) {
        button->onClick.Remove(this, &UIGuideForm::OnContinueByTarget);
    }
    m_Btn_Model->onClick.RemoveAll(this);
    ClearTarget();
    m_GuideFormData = nullptr;
    UILocalForm::OnClose(isShutdown, userData);
}

} // namespace Vantor
