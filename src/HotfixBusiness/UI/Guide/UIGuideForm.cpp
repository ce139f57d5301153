#include "HotfixBusiness/UI/Guide/UIGuideForm.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Selectable.h"
#include "Framework/UI/UIFormLogic.h"
#include "HotfixBusiness/Guide/GuideFinder.h"
#include "HotfixBusiness/Guide/GuideManager.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Fight/UIFight_HUDUIForm.h"
#include "HotfixBusiness/UI/Guide/GuideImage.h"
#include "HotfixBusiness/UI/Guide/PointerHandler.h"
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
// A picture that the player looks at is at least so opaque and so large; what is fainter or smaller is a shadow or a
// mark.
constexpr float kPictureAlpha = 0.5f;
constexpr float kPictureSide = 48;
// Farther than so many of its heights from where it first hangs, the word reads as another's.
constexpr float kWordNear = 2;
constexpr Color kUnseen{0, 0, 0, 0};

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
        m_PosTimer = GameEntry::Timer().AddOnceTimer(this, kFollowAfter, [this] { FollowTarget(); });
    } else {
        m_Rect_Finger->SetActive(false);
    }
    SetWord();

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

void UIGuideForm::FollowTarget()
{
    if (!m_Target) {
        m_PosTimer = -1;
        return;
    }
    m_GuideImg->CalculateBounds(m_Target);
    PlaceFinger();
    // What the word keeps clear of may come after it, as the task does when the last one has been claimed.
    if (m_Rect_Word->IsActive() && m_Rect_Finger->IsActive()) {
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

std::vector<Rect> UIGuideForm::KeptClear(bool withPictures) const
{
    const Node& space = *m_Rect_Mask;
    std::vector<Ref<Node>> forms;
    std::vector<Rect> kept;
    if (m_Target) {
        kept.push_back(m_Target->RectIn(space));
        for (const Ref<RectNode>& part : m_Rect_Finger->GetAllInChildren<RectNode>()) {
            if (part.Get() != m_Rect_Finger.Get()) {
                kept.push_back(part->RectIn(space));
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
        forms.push_back(form);
        std::ranges::copy(FormsBelow(*form), std::back_inserter(forms));
        if (withPictures) {
            std::ranges::copy(PicturesOf(*form), std::back_inserter(kept));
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
            if (place && !Covers(*place, screen) && !isHidden(*place)) {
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

void UIGuideForm::HangWordClear(bool onlyIfCovering)
{
    // The box hangs to the left of the finger and a little above it. Where that covers the target, or a text or a
    // control of the target's form or of a form that shows below it, or a figure or picture of the target's form, it
    // hangs in the nearest place, above or below them or to the finger's right, that covers none and lies on the
    // screen. Where there is none, a narrower box, with more lines, may stand there or beside them. A word without a
    // finger hangs across the middle, and where that covers what it speaks of in the village, or a text or control of
    // the forms below, it hangs above, below or beside them. Where no place leaves a target's pictures in view, the box
    // looks for one that leaves the rest; without such a place it stays where it first hangs.
    const std::vector<Rect> all = KeptClear(true);
    const auto covers = [](const std::vector<Rect>& kept, const Rect& box) {
        return std::ranges::any_of(kept, [&](const Rect& clear) { return box.Overlaps(clear); });
    };
    if (onlyIfCovering && !covers(all, m_Rect_Word->RectIn(*m_Rect_Mask))) {
        return;
    }
    const Rect screen = m_Rect_Mask->LocalRect();
    const Vec2 anchor = m_Rect_Word->AnchoredPosition();
    // The nearest place for a box of that size, from where it first hangs.
    struct Place {
        Vec2 shift; // from where it first hangs
        float distance;
    };
    const auto nearestClear = [&](const std::vector<Rect>& kept, Vec2 size, bool beside) -> std::optional<Place> {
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
        std::optional<Vec2> best;
        float bestDistance = 0;
        for (const float x : xs) {
            for (const float y : ys) {
                const Rect box{{x, y}, Vec2{x, y} + size};
                if (box.min.y < screen.min.y + kWordMargin || box.max.y > screen.max.y - kWordMargin) {
                    continue;
                }
                const float distance = std::abs(x - first.min.x) + std::abs(y - first.min.y);
                if (!covers(kept, box) && (!best || distance < bestDistance)) {
                    best = box.min;
                    bestDistance = distance;
                }
            }
        }
        return best ? std::optional(Place{*best - first.min, bestDistance}) : std::nullopt;
    };
    std::optional<Place> place = nearestClear(all, m_WordSize, false);
    if (m_Target && (!place || place->distance > kWordNear * m_WordSize.y)) {
        // Far from the finger, or nowhere, a narrower box may stand nearer.
        Vec2 size = m_WordSize;
        for (const Vec2& narrower : NarrowerWords()) {
            if (const std::optional<Place> there = nearestClear(all, narrower, true);
                there && (!place || there->distance < place->distance)) {
                place = there;
                size = narrower;
            }
        }
        if (!place) {
            place = nearestClear(KeptClear(false), m_WordSize, false);
        } else {
            nearestClear({}, size, false);
        }
    }
    std::optional<Vec2> shift = place ? std::optional(place->shift) : std::nullopt;
    if (!shift) {
        // It stays where it first hangs, on the screen.
        nearestClear({}, m_WordSize, false);
        const Rect first = m_Rect_Word->RectIn(*m_Rect_Mask);
        const float x = std::clamp(first.min.x, screen.min.x + kWordMargin,
                                   std::max(screen.min.x, screen.max.x - kWordMargin - first.Width()));
        shift = Vec2(x - first.min.x, 0);
    }
    m_Rect_Word->SetPivot(m_WordHang - *shift / glm::max(m_Rect_Word->Size(), Vec2(1)));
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

void UIGuideForm::OnClickAny()
{
    if (m_GuideFormData && !m_GuideFormData->GuideCfg->IsForceGuide) {
        OnNextGuide(true);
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
    Close();
    GuideManager::Instance().EndStep(isEnd);
}

void UIGuideForm::ClearTarget()
{
    m_Target = nullptr;
    m_Picture.clear();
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
