#include "HotfixBusiness/UI/Guide/UIGuideForm.h"

#include "Engine/Core/Log.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"
#include "Engine/UI/Selectable.h"
#include "HotfixBusiness/Guide/GuideFinder.h"
#include "HotfixBusiness/Guide/GuideManager.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Guide/GuideImage.h"
#include "HotfixBusiness/UI/Guide/PointerHandler.h"
#include "HotfixBusiness/UI/Main/MainTaskItem.h"
#include "HotfixBusiness/UI/Main/UIMainForm.h"
#include "HotfixBusiness/Utils/Localize.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {
namespace {

enum DisplayMode { kNothing = 0, kFinger = 1, kWord = 2, kFingerAndWord = 3 };

constexpr Milliseconds kFollowAfter = 400ms;
constexpr Milliseconds kFollowEvery = 100ms;
constexpr float kWordLeftOfFinger = 50;
constexpr float kWordMargin = 8; // between the word box and what it keeps clear of
constexpr Color kUnseen{0, 0, 0, 0};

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
    m_PosTimer = GameEntry::Timer().AddOnceTimer(this, kFollowEvery, [this] { FollowTarget(); });
}

void UIGuideForm::SetWord()
{
    const cfg::GuideInfo& step = *m_GuideFormData->GuideStepCfg;
    const int mode = step.GuideTypeParam.empty() ? kNothing : TryParse<int>(step.GuideTypeParam[0]).value_or(kNothing);
    if ((mode == kWord || mode == kFingerAndWord) && step.GuideTypeParam.size() > 1) {
        m_Rect_Word->SetActive(true);
        const Vec2 finger = m_Rect_Finger->AnchoredPosition();
        // The box hangs to the left of the finger; near the left edge it stays on the screen. Without a finger it
        // stands in the middle.
        const float halfScreen = m_Rect_Mask->Width() / 2;
        const float width = m_Rect_Word->Width();
        const bool pointing = m_Rect_Finger->IsActive();
        const float x = pointing ? std::max(finger.x - kWordLeftOfFinger, width - halfScreen) : width / 2;
        m_Rect_Word->SetAnchoredPosition({x, pointing ? finger.y : 0});
        KeepWordClear();
        m_TxtM_Title->SetText(Localize(step.GuideTypeParam[1]));
    }
    m_CanContinue = true;
    m_GuideImg->SetCanContinue(true);
}

void UIGuideForm::KeepWordClear()
{
    // The box rises above the control pointed at and above the task, which it speaks of, wherever it would cover them.
    std::vector<Rect> kept;
    if (m_Target) {
        kept.push_back(m_Target->RectIn(*m_Rect_Mask));
    }
    if (const Ref<UIMainForm> main = UIExtension::GetUIForm<UIMainForm>(UIFormId::UIMainForm)) {
        if (const Ref<MainTaskItem> task = main->MainTask(); task && task->GetNode().IsActiveInHierarchy()) {
            kept.push_back(task->GetRect().RectIn(*m_Rect_Mask));
        }
    }
    const float top = m_Rect_Mask->Height() / 2;
    for (bool moved = true; moved;) {
        moved = false;
        const Rect box = m_Rect_Word->RectIn(*m_Rect_Mask);
        for (const Rect& clear : kept) {
            const float rise = clear.max.y + kWordMargin - box.min.y;
            if (box.Overlaps(clear) && rise > 0 && box.max.y + rise <= top) {
                m_Rect_Word->SetAnchoredPosition(m_Rect_Word->AnchoredPosition() + Vec2(0, rise));
                moved = true;
                break;
            }
        }
    }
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
