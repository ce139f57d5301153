#include "HotfixBusiness/UI/Fly/UIFlyForm.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Selectable.h"
#include "HotfixBusiness/Event/ItemEvents.h"
#include "HotfixBusiness/Event/OverlayEvents.h"
#include "HotfixBusiness/Event/PartnerEvents.h"
#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/Event/Trigger/EventTriggerArgs.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/MainTaskModule.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Fly/FloatingLines.h"
#include "HotfixBusiness/UI/Fly/FlyingRewards.h"
#include "HotfixBusiness/UI/Main/UIMainForm.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "Main.Runtime/Settings/VantorSettingsUtils.h"

namespace Vantor {
namespace {

constexpr float kSpinDegreesPerSecond = -150;
constexpr float kSecondsPerDot = 0.5f;
constexpr int kMostDots = 3;

// Over the scene alone the foot is full of controls, and chests' and rewards' lines rise there: the toast goes up
// above the skill row, into the open field below the ship.
constexpr float kToastOverSceneLift = 448;
// Over a page of the main screen the foot is the page's, with its buttons: the toast stands above the page and what
// rides on it, the task and the buttons beside it, in the strip that shows the scene.
constexpr float kToastOverPageMargin = 16;
// Over a form the toast rests low, and where that lies over the form's buttons or words, it rises by these steps to
// the first place that leaves them this much room.
constexpr float kToastOverFormStep = 8;
constexpr float kToastOverFormMargin = 8;
// An image larger than this share of the screen is a panel that the others stand on, not a picture of its own; one up
// to the larger share is still a card or a board that the eye rests on, which the toast leaves whole where there is
// room, and what is larger still is a window around the rest, or a glow behind it.
constexpr float kToastOverPictureShare = 1.0f / 8;
constexpr float kToastOverPanelShare = 2.0f / 5;
// A scene change hurries a toast of the scene that is left through the rest of its animation, while the clouds cover.
constexpr float kToastHurried = 8;
// A claimed task's lines would rise there across its bar, which rides just above the gear row, and over the battle
// across the skill row above that: they rise in the field above the skill row, below the ship.
constexpr float kLinesOverSceneLift = 344;

constexpr Milliseconds kCurtainCloses = 167ms;
constexpr Milliseconds kCurtainStays = 2000ms;
constexpr Milliseconds kCurtainOpens = 500ms;

constexpr float kPowerIconWidth = 83;
constexpr float kPowerPadding = 10;
constexpr float kPowerTextOffset = 65; // from the icon
constexpr float kPowerDefaultY = -628;
constexpr float kPowerMoveY = -596;
constexpr Milliseconds kPowerFades = 100ms;
constexpr Milliseconds kPowerStays = 600ms;

constexpr float kMainTaskStartY = -267;
constexpr float kMainTaskEndY = -223;
constexpr Milliseconds kMainTaskStays = 500ms;
constexpr Milliseconds kBannerRises = 200ms;

void SetAnchoredX(RectNode& rect, float x)
{
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

} // namespace

VANTOR_CLASS(UIFlyForm);

Ref<UIFlyForm> UIFlyForm::Find()
{
    return UIExtension::GetUIForm<UIFlyForm>(UIFormId::UIFlyForm);
}

void UIFlyForm::OnCreate()
{
    UILocalForm::OnCreate();
    m_ToastAni = Child<Animator>("Toast");
    m_ELoading = Child("EasyLoading");
    m_ELoadingIcon = Child("EasyLoading/Image");
    m_AnimatorLoadingScene = Child<Animator>("LoadingScene");
    m_CombatPower = Child("CombatPower");
    m_MainTaskFinish = Child("MainTaskFinish");
    m_RewardLines = Child<ItemLines>("RewardGoods");
}

void UIFlyForm::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    m_Rect_Ls->SetLocalScale(Vec3(GameEntry::Camera().CamFitScale()));
    m_ToastY = m_Img_ToastBg->GetRect().AnchoredPosition().y;
    Child("GM")->SetActive(VantorSettingsUtils::IsGM());
    if (VantorSettingsUtils::IsGM()) {
        m_Btn_GM->onClick.Add(this, &UIFlyForm::OnClickGm);
    }
}

void UIFlyForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    m_ToastAni->SetActive(false);
    m_ELoading->SetActive(false);
    m_CombatPower->SetActive(false);
    m_MainTaskFinish->SetActive(false);
    ShowCurtain(false);
    // The curtain, the wheel and the toasts come without warning, often in the first frame of a scene: they must not
    // wait for their art.
    std::vector<std::weak_ptr<const Texture>> art;
    for (const char* part : {"LoadingScene", "EasyLoading", "Toast"}) {
        for (const Ref<Graphic>& graphic : Child(part)->GetAllInChildren<Graphic>(Search::IncludeInactive)) {
            if (const Texture* texture = graphic->MainTexture()) {
                art.push_back(texture->weak_from_this());
            }
        }
    }
    Device::Keep(art);
}

void UIFlyForm::OnClose(bool isShutdown, const UserData& userData)
{
    UILocalForm::OnClose(isShutdown, userData);
    m_PowerSequence.Kill();
    Device::Keep({});
}

void UIFlyForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UILocalForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (m_ELoadingIcon->IsActiveInHierarchy()) {
        UpdateELoading(realElapseSeconds);
    }
    if (!m_RewardLines->IsIdle()) {
        LiftRewardLines();
    }
    // A toast that came as the scene changed moves to where toasts stand over the scene that has come; one over a form
    // moves off another form that opens over it.
    if (m_ToastAni->IsActive() && (ToastGroundNow() != m_ToastGround || FrontForm() != m_ToastForm)) {
        PlaceToast(ToastGroundNow());
    }
}

void UIFlyForm::OnRegisterEvent()
{
    EventComponent& events = GameEntry::Event();
    events.Subscribe(this, &UIFlyForm::OnUIToastEventArgs);
    events.Subscribe(this, &UIFlyForm::OnUIEasyLoadingChangeEventArgs);
    events.Subscribe(this, &UIFlyForm::DoPowerChangeEffect);
    events.Subscribe(this, &UIFlyForm::OnMainTaskFinishEventArgs);
    events.Subscribe(this, &UIFlyForm::OnItemFlyRewardListEventArgs);
    events.Subscribe<FurnaceOpenChestEventArgs>(this, [this](const FurnaceOpenChestEventArgs& e) {
        Child<ItemLines>("FurnaceItem")->Show(GoodsData::ConvertList(e.DataList));
    });
    events.Subscribe<FlyHeroUpLevelSuccessEventArgs>(
        this, [this](const FlyHeroUpLevelSuccessEventArgs& e) { Child<HeroGainLines>("HeroUpLevel")->Show(e.Val); });
}

void UIFlyForm::OnItemFlyRewardListEventArgs(const ItemFlyRewardListEventArgs& e)
{
    LiftRewardLines();
    m_RewardLines->Show(e.GoodsDataList);
}

void UIFlyForm::LiftRewardLines()
{
    // Over the scene with the main screen alone, or with the card of what a claim has just unlocked, the lines rise
    // in the open field. The battle's result has its own card, above the lines at the foot. Lines that are rising
    // keep their place; those that follow the card's close rise in the field, off the task and the gear row.
    const Ref<UIMainForm> main = UIMainForm::Find();
    const bool overScene = main && !main->SubForm() && !UIExtension::HasUIForm(UIFormId::UIFight_BattleSuccessForm) &&
                           (UIHelper::OnlyMainForm() || UIExtension::HasUIForm(UIFormId::UnlockFunctionForm));
    m_RewardLines->SetLift(overScene ? kLinesOverSceneLift : 0);
}

void UIFlyForm::OnFlyItem(const EventData& eventData)
{
    const std::vector<int>& numbers = eventData.IntDataList;
    if (eventData.EventType == EventKey::FireMainTaskGetRewardAni && !numbers.empty()) {
        Child<FlyingRewards>("MainTaskReward")
            ->Fly(numbers[0], numbers.size() > 1 ? numbers[1] : FlyingRewards::kMostIcons);
    }
}

void UIFlyForm::OnClickGm()
{
    if (UIExtension::HasUIForm(UIFormId::UIGMForm)) {
        UIExtension::CloseUIForm(UIFormId::UIGMForm);
    } else {
        UIExtension::OpenUIForm(UIFormId::UIGMForm);
    }
}

// ---- The toast and the loading indicator

void UIFlyForm::OnUIToastEventArgs(const UIToastEventArgs& e)
{
    m_ToastAni->SetActive(true);
    m_ToastAni->SetSpeed(1);
    m_TxtM_ToastContent->SetText(e.Text);
    PlaceToast(ToastGroundNow());
    m_ToastAni->Play("toast");
}

UIFlyForm::ToastGround UIFlyForm::ToastGroundNow() const
{
    // The clouds uncover a scene with the main screen alone over it, and the toast stands there already.
    if (m_AnimatorLoadingScene->IsActive()) {
        return ToastGround::Scene;
    }
    if (!UIHelper::OnlyMainForm()) {
        return ToastGround::Form;
    }
    const Ref<UIMainForm> main = UIMainForm::Find();
    return main && main->SubForm() ? ToastGround::Page : ToastGround::Scene;
}

int UIFlyForm::FrontForm() const
{
    for (const Ref<UIFormLogic>& form : GameEntry::UI().GetAllLoadedUIForms()) {
        if (form.Get() != this) {
            return form->SerialId();
        }
    }
    return 0;
}

void UIFlyForm::PlaceToast(ToastGround ground)
{
    m_ToastGround = ground;
    m_ToastForm = FrontForm();
    RectNode& toast = *m_ToastAni->Get<RectNode>();
    toast.SetAnchoredPosition({0, ground == ToastGround::Scene ? kToastOverSceneLift : 0});
    if (ground == ToastGround::Form) {
        PlaceToastOverForms(toast);
    }
    if (ground != ToastGround::Page) {
        return;
    }
    const Ref<UIMainForm> main = UIMainForm::Find();
    const Node& space = GetNode();
    float top = -INFINITY;
    for (const Ref<RectNode>& rider :
         {Ref<RectNode>(&main->MainTask()->GetRect()), main->OfflineBtn(), main->FurnaceAutoBtn()}) {
        if (rider->IsActiveInHierarchy()) {
            top = std::max(top, rider->RectIn(space).max.y);
        }
    }
    if (top > -INFINITY) {
        // Its foot where it rests, as tall as its lines now make it.
        Layout::Flush();
        const RectNode& box = m_Img_ToastBg->GetRect();
        const float bottom = box.RectIn(space).min.y + m_ToastY - box.AnchoredPosition().y;
        toast.SetAnchoredPosition({0, top + kToastOverPageMargin - bottom});
    }
}

Rect UIFlyForm::ToastAtRest() const
{
    Layout::Flush();
    const RectNode& box = m_Img_ToastBg->GetRect();
    Rect place = box.RectIn(GetNode());
    const float rise = m_ToastY - box.AnchoredPosition().y;
    place.min.y += rise;
    place.max.y += rise;
    return place;
}

namespace {

// The forms in front first.
std::vector<Ref<UIFormLogic>> FrontToBack(const UIFormLogic& but)
{
    std::vector<Ref<UIFormLogic>> forms = GameEntry::UI().GetAllLoadedUIForms();
    std::erase_if(forms, [&](const Ref<UIFormLogic>& form) { return form.Get() == &but; });
    std::ranges::stable_sort(forms, std::ranges::greater{}, [](const Ref<UIFormLogic>& form) {
        return std::pair{form->Group().Depth(), form->DepthInUIGroup()};
    });
    return forms;
}

} // namespace

void UIFlyForm::PlaceToastOverForms(RectNode& toast)
{
    // The buttons, the words, the pictures and the panels that the forms show, from the form in front back to the
    // first that covers the screen, whose backdrop takes the taps and hides or dims what lies behind it. A backdrop
    // that takes the taps but shows nothing, as the guide's, leaves what lies behind in plain sight. That backdrop is
    // no button here, and a panel that holds the rest is no picture.
    const Node& space = GetNode();
    const Rect screen = dynamic_cast<const RectNode&>(space).RectIn(space);
    const float mostPicture = screen.Width() * screen.Height() * kToastOverPictureShare;
    const float mostPanel = screen.Width() * screen.Height() * kToastOverPanelShare;
    const auto coversScreen = [&](const Rect& place) {
        return place.min.x <= screen.min.x + 1 && place.min.y <= screen.min.y + 1 && place.max.x >= screen.max.x - 1 &&
               place.max.y >= screen.max.y - 1;
    };
    std::vector<Rect> controls;
    std::vector<Rect> words;
    std::vector<Rect> pictures;
    std::vector<Rect> panels;
    const auto take = [&](const RectNode& rect, std::vector<Rect>& into) {
        Rect place = rect.RectIn(space);
        if (const Ref<ScrollView> view = ScrollView::Enclosing(rect)) {
            const Rect port = view->Viewport().RectIn(space);
            place = {glm::max(place.min, port.min), glm::min(place.max, port.max)};
        }
        if (place.Width() > 0 && place.Height() > 0 && !coversScreen(place)) {
            into.push_back({place.min - kToastOverFormMargin, place.max + kToastOverFormMargin});
        }
    };
    for (const Ref<UIFormLogic>& form : FrontToBack(*this)) {
        for (const Ref<Selectable>& control : form->GetNode().GetAllInChildren<Selectable>()) {
            take(control->GetRect(), controls);
        }
        for (const Ref<Label>& label : form->GetNode().GetAllInChildren<Label>()) {
            if (!label->Text().empty() && label->Alpha() > 0) {
                take(label->GetRect(), words);
            }
        }
        bool takesTaps = false;
        bool isDrawn = false;
        for (const Ref<Graphic>& graphic : form->GetNode().GetAllInChildren<Graphic>()) {
            const Rect place = graphic->GetRect().RectIn(space);
            if (coversScreen(place)) {
                takesTaps = takesTaps || graphic->TakesTouches();
                isDrawn = isDrawn || graphic->Alpha() > 0;
            }
            if (const float area = place.Width() * place.Height();
                graphic->Alpha() > 0 && dynamic_cast<const Image*>(graphic.Get()) && area < mostPanel) {
                take(graphic->GetRect(), area < mostPicture ? pictures : panels);
            }
        }
        if (takesTaps && isDrawn) {
            break;
        }
    }
    const Rect rest = ToastAtRest();
    const auto clear = [](const Rect& place, const std::vector<Rect>& parts) {
        return std::ranges::none_of(parts, [&](const Rect& part) { return part.Overlaps(place); });
    };
    // Clear of all four where there is such a place, else of all but the panels, else of the buttons and the words,
    // else of the buttons; else low, where it was.
    for (const int spared : {4, 3, 2, 1}) {
        for (float rise = 0; rest.max.y + rise <= screen.max.y - kToastOverFormMargin; rise += kToastOverFormStep) {
            const Rect place{{rest.min.x, rest.min.y + rise}, {rest.max.x, rest.max.y + rise}};
            if (clear(place, controls) && (spared < 2 || clear(place, words)) &&
                (spared < 3 || clear(place, pictures)) && (spared < 4 || clear(place, panels))) {
                toast.SetAnchoredPosition({0, rise});
                return;
            }
        }
    }
}

void UIFlyForm::OnUIEasyLoadingChangeEventArgs(const UIEasyLoadingChangeEventArgs& e)
{
    if (e.IsShow) {
        m_EasyLoadingTxt = e.Content;
        m_TxtM_EContent->SetActive(!e.Content.empty());
    }
    m_ELoading->SetActive(e.IsShow);
    m_ELoadingIcon->SetActive(e.IsShow && e.IconShow);
}

void UIFlyForm::UpdateELoading(float seconds)
{
    m_ELoadingIcon->SetLocalEulerAngles(m_ELoadingIcon->LocalEulerAngles() +
                                        Vec3(0, 0, kSpinDegreesPerSecond * seconds));
    if (m_EasyLoadingTxt.empty()) {
        return;
    }
    m_StepTime += seconds;
    if (m_StepTime > kSecondsPerDot) {
        m_StepTime = 0;
        m_CurNum = (m_CurNum + 1) % (kMostDots + 1);
    }
    m_TxtM_EContent->SetText(m_EasyLoadingTxt + std::string(m_CurNum, '.'));
}

// ---- The curtain

Task<> UIFlyForm::CloseCurtain(std::string direction)
{
    m_Cts.Renew();
    // What the toast says is of the scene that the clouds now cover: it ends with it, not over the scene that comes.
    if (m_ToastAni->IsActive()) {
        m_ToastAni->SetSpeed(kToastHurried);
    }
    ShowCurtain(true);
    PlayCurtain(direction, 1);
    co_await DelayUnscaled(kCurtainCloses, m_Cts.Token());
    PlayCurtain(direction, 2);
    co_await DelayUnscaled(kCurtainStays);
}

Task<> UIFlyForm::OpenCurtain(std::string direction)
{
    m_Cts.Renew();
    PlayCurtain(direction, 3);
    co_await DelayUnscaled(kCurtainOpens, m_Cts.Token());
    ShowCurtain(false);
}

void UIFlyForm::PlayCurtain(std::string_view direction, int step)
{
    m_AnimatorLoadingScene->Play(Format("anim_UIloadingsceneform_{0}_{1}", direction, step));
}

void UIFlyForm::ShowCurtain(bool isShown)
{
    m_AnimatorLoadingScene->SetActive(isShown);
    m_AnimatorLoadingScene->SetEnabled(isShown);
}

// ---- The banners

void UIFlyForm::DoPowerChangeEffect(const PlayerCombatPowerSuccessEventArgs& e)
{
    m_PowerSequence.Kill();
    m_CombatPower->SetActive(true);
    SetPowerUI(e.NewNum, e.OldNum);

    const Ref<CanvasGroup> group = m_Rect_Power->Get<CanvasGroup>();
    group->SetAlpha(0);
    m_Rect_Power->SetAnchoredPosition({0, kPowerDefaultY});
    m_PowerSequence = Tweens::Join({Tweens::AnchorMove(m_Rect_Power, Coordinate::Y, kPowerMoveY, kBannerRises),
                                    Tweens::Fade(group, 1, kPowerFades)})
                          .Unscaled()
                          .ThenWait(kPowerStays)
                          .OnComplete(this, [this] { m_CombatPower->SetActive(false); });
}

void UIFlyForm::SetPowerUI(int64_t newNum, int64_t oldNum)
{
    const double change = static_cast<double>(newNum) - static_cast<double>(oldNum);
    const bool isGain = change > 0;
    m_TxtM_PowerAdd->SetActive(isGain);
    m_TxtM_PowerReduce->SetActive(!isGain);
    Label& label = isGain ? *m_TxtM_PowerAdd : *m_TxtM_PowerReduce;
    label.SetText((isGain ? "+" : "") + UIHelper::ToUnitString(change, false));

    const float iconX = -(label.PreferredWidth() + kPowerIconWidth + kPowerPadding) / 2;
    SetAnchoredX(*m_Rect_PowerIcon, iconX);
    SetAnchoredX(label.GetRect(), iconX + kPowerTextOffset);
}

void UIFlyForm::OnMainTaskFinishEventArgs(const MainTaskFinishEventArgs& e)
{
    SetMainTaskUI(e.MainTaskId);
    // A banner that is up shows the new task, and keeps its timing.
    if (!m_MainTaskEffect.IsPending()) {
        m_MainTaskEffect = PlayMainTaskEffect();
    }
}

void UIFlyForm::SetMainTaskUI(int mainTaskId)
{
    const auto task = GameEntry::Tables().TbMain_Task().GetOrDefault(mainTaskId);
    if (!task || task->TaskReward.empty()) {
        return;
    }
    if (const int item = task->TaskReward.front().ItemId; std::exchange(m_RewardID, item) != item) {
        UIHelper::SetItemIcon(Child<Image>("MainTaskFinish/MainTaskBox/Icon"), item);
    }
    Child<Label>("MainTaskFinish/MainTaskBox/Desc")
        ->SetText(GetModule<MainTaskModule>().GetMainTaskDesc(mainTaskId, false).Desc);
}

Routine UIFlyForm::PlayMainTaskEffect()
{
    const Ref<RectNode> box = Child<RectNode>("MainTaskFinish/MainTaskBox");
    m_MainTaskFinish->SetActive(true);
    box->SetAnchoredPosition({0, kMainTaskStartY});
    co_await Tweens::AnchorMove(box, Coordinate::Y, kMainTaskEndY, kBannerRises);
    co_await DelayUnscaled(kMainTaskStays);
    m_MainTaskFinish->SetActive(false);
}

} // namespace Vantor
