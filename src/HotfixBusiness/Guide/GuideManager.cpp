#include "HotfixBusiness/Guide/GuideManager.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Log.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"
#include "Framework/UI/UIEvents.h"
#include "HotfixBusiness/Battle/BattleComponent2.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/Event/Trigger/EventTriggerArgs.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Guide/GuideModule.h"
#include "HotfixBusiness/Home/Buildings/MillEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntityManager.h"
#include "HotfixBusiness/Home/HomeManager.h"
#include "HotfixBusiness/Home/HomeScene.h"
#include "HotfixBusiness/Module/HomeModule.h"
#include "HotfixBusiness/Module/ModuleTools.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "HotfixBusiness/Module/SideCannonModule.h"
#include "HotfixBusiness/Procedure/GameProcedure.h"
#include "HotfixBusiness/UI/Base/FormArguments.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Dialogue/DialogueFormData.h"
#include "HotfixBusiness/UI/Guide/GuideFormData.h"
#include "HotfixBusiness/UI/Guide/UIGuideForm.h"
#include "HotfixBusiness/UI/Main/UIMainForm.h"
#include "HotfixBusiness/Utils/SettingComponentExtension.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "Main.Runtime/Services/TraceEventMgr.h"

#include <algorithm>

namespace Vantor {
namespace {

using namespace ModuleTools;

enum Scene { kHomeScene = 1, kBattleScene = 2 };
enum BuildKind { kToBuilding = 1, kToSpot = 2 };

// A guide that is not forced still waits for the player once its scene is there.
constexpr Seconds kSceneSettles = 500ms;
constexpr Seconds kCameraRests = 500ms;
constexpr float kCameraSlowDistance = 20; // beyond it a move takes its longest
constexpr int kStepsPerGuide = 1000;      // the analytics item of a step is guide × 1000 + step
// Long enough for the guide that ends to give way to one that it starts, or for the scene's own guides to start.
constexpr Milliseconds kResumeAfter = 300ms;
constexpr std::string_view kWaitingAtHome = "GuideWaitingAtHome";
// The parameter of a pointer's step that is "1" when the step holds: a tap beside it does not end it.
constexpr size_t kHoldsParam = 2;
// The cell of a step's locator when no entry of its list qualifies.
constexpr std::string_view kNoneQualifies = "-1";

int IntParam(const cfg::GuideInfo& step, size_t index)
{
    return Parse<int>(step.GuideTypeParam.at(index));
}

// A camera move of the home: one second, and up to one more for a long way.
Seconds CameraMoveTime(Vec3 from, Vec3 to)
{
    return Seconds(1 + std::min(glm::distance(from, to) / kCameraSlowDistance, 1.0f));
}

Task<> MoveHomeCamera(Vec3 target)
{
    const Ref<Node> camera = GameEntry::Camera().HomeVirtualCamera->GetNode();
    co_await Tweens::Move(camera, target, CameraMoveTime(camera->Position(), target)).Unscaled();
}

// The first entry that qualifies, as an index in text.
template <typename List, typename Test>
std::string IndexOfFirst(const List& list, Test qualifies)
{
    const auto found = std::ranges::find_if(list, qualifies);
    return found == list.end() ? std::string(kNoneQualifies) : std::to_string(found - list.begin());
}

} // namespace

void GuideManager::Init()
{
    if (std::exchange(m_IsInit, true)) {
        return;
    }
    EventComponent& events = GameEntry::Event();
    events.Subscribe(this, &GuideManager::OnCloseUIFormComplete);
    events.Subscribe(this, &GuideManager::OnOpenUIFormSuccess);
}

void GuideManager::OnCloseUIFormComplete(const CloseUIFormCompleteEventArgs& e)
{
    if (e.SerialId == m_WatchUIId) {
        m_WatchUIClosed = true;
    }
}

void GuideManager::OnOpenUIFormSuccess(const OpenUIFormSuccessEventArgs& e)
{
    if (!e.UIForm.As<UIMainForm>()) {
        return;
    }
    if (m_WatchMainFormOpen) {
        m_MainFormOpened = true;
    }
    // A scene is there, after the login or a trip: what waits at home goes on.
    ResumeWaitingSoon();
}

// ---- Starting

void GuideManager::CheckStartGuide(int guideId)
{
    const auto row = GameEntry::Tables().TbGuide_Type().GetOrDefault(guideId);
    if (!row) {
        return;
    }
    if (m_IsGuiding) {
        // A story that the village tells is not lost to the guide that runs: it comes after it.
        if (const std::optional<WaitingStory> story = WaitingStoryOf(*row)) {
            Wait(*story);
            return;
        }
        // The way home's finger holds the screen for nothing: a task's way, or a guide that comes once, takes its
        // place, and its story waits on, to show its way home again once no guide runs.
        if (!IsHolding() || row->ID == m_GuideId) {
            return;
        }
        PutAway();
    }
    m_GuideCfg = row;
    m_Starting.Renew();
    m_IsStarting = true;
    StartGuide(m_Starting.Token());
}

Task<> GuideManager::StartGuide(CancellationToken start)
{
    const int scene = m_GuideCfg->ToScene;
    const bool toHome = scene == kHomeScene && !IsInProcedure(ProcedureEnum::ProcedureHome);
    const bool toBattle = scene == kBattleScene && !IsInProcedure(ProcedureEnum::ProcedureBattle);
    if (toHome || toBattle) {
        m_WatchMainFormOpen = true;
        m_MainFormOpened = false;
        if (toHome) {
            GameEntry::Event().Fire(EnterHomeEventArgs::Create());
        } else {
            GameEntry::Event().Fire(EnterBattleNormalEventArgs::Create());
        }
        co_await WaitUntil([this] { return m_MainFormOpened; }, start);
        co_await DelayUnscaled(kSceneSettles, start);
    }
    m_IsStarting = false;
    if (m_GuideCfg->GuideList.empty()) {
        EndGuide();
        co_return;
    }
    m_IsGuiding = true;
    m_GuideId = m_GuideCfg->ID;
    m_Step = 0;
    m_GuideStepCfg = &m_GuideCfg->GuideList.front();
    m_MaxStep = static_cast<int>(m_GuideCfg->GuideList.size()) - 1;
    BeginStep();
}

void GuideManager::EndGuide()
{
    const bool wasGuiding = m_IsGuiding;
    const int ended = m_GuideId;
    m_IsGuiding = false;
    m_GuideId = 0;
    m_GuideCfg = nullptr;
    m_GuideStepCfg = nullptr;
    m_Step = 0;
    m_MaxStep = 0;
    ++m_StepNumber;
    // An overlay that still loads for the guide is not waited for: it would keep the next guide's overlay from opening,
    // and hide the indicator of the next step's form as it came. Its indicator goes with it.
    if (UIExtension::CancelLoadingUIForms(UIFormId::UIGuideForm)) {
        UIHelper::HideELoadingNow();
    }
    if (wasGuiding) {
        // A story that waited has been told: it does not come again. One cut short by the end of the client is told
        // again after a new start.
        if (std::erase_if(WaitingAtHome(), [&](const WaitingStory& story) { return story.story == ended; }) > 0) {
            SaveWaiting();
        }
        ResumeWaitingSoon();
    }
}

// ---- Stories that wait at home

std::optional<GuideManager::WaitingStory> GuideManager::WaitingStoryOf(const cfg::Guide_Type& guide)
{
    // It begins by going on with one guide over the battle and with another elsewhere: the way home, and the story.
    if (guide.GuideList.empty()) {
        return std::nullopt;
    }
    const cfg::GuideInfo& first = guide.GuideList.front();
    if (first.GuideType != static_cast<int>(StepType::GuideBattleCheck) || first.GuideTypeParam.size() < 2) {
        return std::nullopt;
    }
    const WaitingStory story{.story = IntParam(first, 1), .wayHome = IntParam(first, 0)};
    if (story.story == story.wayHome) {
        return std::nullopt;
    }
    return story;
}

std::vector<GuideManager::WaitingStory>& GuideManager::WaitingAtHome()
{
    // They are the device's, for each player: read again for another one.
    const int64_t player = PlayerId();
    if (player != m_WaitingOf) {
        m_WaitingOf = player;
        m_WaitingAtHome.clear();
        for (const std::string& pair :
             Split(SettingComponentExtension::GetStringWithPlayerId(kWaitingAtHome, ""), ',')) {
            const std::vector<std::string> ids = Split(pair, ':');
            const std::optional<int> story = ids.size() == 2 ? TryParse<int>(ids[0]) : std::nullopt;
            const std::optional<int> way = ids.size() == 2 ? TryParse<int>(ids[1]) : std::nullopt;
            if (story && way) {
                m_WaitingAtHome.push_back({*story, *way});
            }
        }
    }
    return m_WaitingAtHome;
}

void GuideManager::Wait(WaitingStory story)
{
    std::vector<WaitingStory>& waiting = WaitingAtHome();
    if (std::ranges::none_of(waiting, [&](const WaitingStory& other) { return other.story == story.story; })) {
        waiting.push_back(story);
        SaveWaiting();
    }
}

void GuideManager::SaveWaiting()
{
    std::string text;
    for (const WaitingStory& story : WaitingAtHome()) {
        text += Format("{0}{1}:{2}", text.empty() ? "" : ",", story.story, story.wayHome);
    }
    SettingComponentExtension::SetStringWithPlayerId(kWaitingAtHome, text);
    GameEntry::Setting().Save();
}

void GuideManager::ResumeWaitingSoon()
{
    GameEntry::Timer().CancelTimer(m_ResumeTimer);
    m_ResumeTimer = GameEntry::Timer().AddOnceTimer(this, kResumeAfter, [this] {
        m_ResumeTimer = -1;
        ResumeWaiting();
    });
}

void GuideManager::ResumeWaiting()
{
    if (m_IsGuiding || m_IsStarting || PlayerId() == 0) {
        return;
    }
    std::vector<WaitingStory>& waiting = WaitingAtHome();
    // A story told meanwhile, before a new start of the client, does not come again.
    const GuideModule& guides = GetModule<GuideModule>();
    if (std::erase_if(waiting, [&](const WaitingStory& story) { return guides.GetGuideIsComplete(story.story); }) > 0) {
        SaveWaiting();
    }
    if (waiting.empty()) {
        return;
    }
    if (IsInProcedure(ProcedureEnum::ProcedureHome)) {
        CheckStartGuide(waiting.front().story);
    } else if (IsInProcedure(ProcedureEnum::ProcedureBattle)) {
        CheckStartGuide(waiting.front().wayHome);
    }
}

void GuideManager::OnBattleLeft()
{
    if (!m_IsGuiding || std::ranges::none_of(WaitingAtHome(), [this](const WaitingStory& story) {
            return story.wayHome == m_GuideId;
        })) {
        return;
    }
    // Its finger would stay on the control of a screen that has gone, or on what stands there in the village.
    PutAway();
}

bool GuideManager::HoldsFinger(const cfg::GuideInfo& step)
{
    const std::vector<std::string>& params = step.GuideTypeParam;
    return step.GuideType == static_cast<int>(StepType::GuideFingerGestureWord) && params.size() > kHoldsParam &&
           params[kHoldsParam] == "1";
}

bool GuideManager::IsHolding() const
{
    return m_IsGuiding && m_GuideCfg && !m_GuideCfg->IsForceGuide && m_GuideStepCfg && HoldsFinger(*m_GuideStepCfg);
}

void GuideManager::PutAway()
{
    // One that still loads is cancelled as the guide ends.
    if (const Ref<UIGuideForm> overlay = UIExtension::GetUIForm<UIGuideForm>(UIFormId::UIGuideForm)) {
        overlay->Drop();
    }
    if (m_IsGuiding) {
        EndStep(true);
    }
}

void GuideManager::SwitchTo(int guideId)
{
    EndGuide();
    CheckStartGuide(guideId);
}

// ---- Steps

void GuideManager::FireTriggers(const std::vector<int>& ids) const
{
    for (const int id : ids) {
        GameEntry::Event().Fire(EventTriggerArgs::Create(true, id));
    }
}

void GuideManager::BeginStep()
{
    const cfg::GuideInfo& step = *m_GuideStepCfg;
    ++m_StepNumber;
    FireTriggers(step.StartEvent);
    switch (static_cast<StepType>(step.GuideType)) {
    case StepType::End: EndGuide(); break;
    case StepType::GuidePlayDialogue: GuidePlayDialogue(IntParam(step, 0)); break;
    case StepType::GuideMoveCameraToPos: {
        const Vec3 camera = GameEntry::Camera().HomeVirtualCamera->GetNode().Position();
        const auto coordinate = [&](size_t index) {
            return TryParse<float>(step.GuideTypeParam.at(index)).value_or(0);
        };
        GuideMoveCameraToPos({coordinate(0), coordinate(1), camera.z});
        break;
    }
    case StepType::GuideFingerGestureWord: GuideFingerGestureWord(); break;
    case StepType::GuideMoveCameraToPlayer: GuideMoveCameraToPlayer(); break;
    case StepType::GuideGetNewHero: {
        const int heroId = step.GuideTypeParam.empty() ? 0 : IntParam(step, 0);
        GuideGetCard(UIFormId::UIPartner_NewTotalForm, heroId);
        break;
    }
    case StepType::GuideHero26Check: GuideHero26Check(IntParam(step, 0), IntParam(step, 1)); break;
    case StepType::GuideGuidanceBuild:
        GuideGuidanceBuild(IntParam(step, 0), IntParam(step, 1), IntParam(step, 2));
        EndStep(false);
        break;
    case StepType::GuideGetCannon:
        GuideGetCard(UIFormId::UISideCannon_NewGetForm,
                     SideCannonGoodsData{.ItemId = IntParam(step, 0), .LvCurr = 1, .LvNext = 1, .Count = 1});
        break;
    case StepType::GuideUpgradeFurnace:
        GuideUpgradeFurnace({IntParam(step, 0), IntParam(step, 1), IntParam(step, 2), IntParam(step, 3)});
        break;
    case StepType::GuideBreadCheck: GuideBreadCheck(IntParam(step, 0), IntParam(step, 1), IntParam(step, 2)); break;
    case StepType::GuideBattleCheck: GuideBattleCheck(IntParam(step, 0), IntParam(step, 1)); break;
    case StepType::GuideBossCheck: GuideBossCheck(IntParam(step, 0), IntParam(step, 1)); break;
    default: break; // the guide stays at this step
    }
}

void GuideManager::EndStep(bool isForceEnd)
{
    if (!m_IsGuiding || !m_GuideStepCfg) {
        return;
    }
    TraceEventMgr::Instance().GuideReport(ToText(ServerModule::Instance().CellId()), ToText(PlayerId()),
                                          ToText(m_GuideId * kStepsPerGuide + m_Step));
    if (isForceEnd) {
        EndGuide();
        return;
    }
    const cfg::GuideInfo& step = *m_GuideStepCfg;
    if (step.IsFinish == 1) {
        GetModule<GuideModule>().GuideFinishRequest(m_GuideId);
    }
    FireTriggers(step.EndEvent);
    if (m_Step == m_MaxStep) {
        EndGuide();
        return;
    }
    ++m_Step;
    m_GuideStepCfg = &m_GuideCfg->GuideList.at(m_Step);
    if (m_GuideStepCfg->IsStop != 0 || m_GuideStepCfg->ListenType != 0) {
        return;
    }
    BeginStep();
}

void GuideManager::GiveUp(std::string_view formName)
{
    Log::Error("guide {} cannot go on at step {}: the form {} did not open", m_GuideId, m_Step, formName);
    UIHelper::HideELoading();
    EndStep(true);
}

Task<> GuideManager::GuidePlayDialogue(int dialogueId)
{
    const int step = m_StepNumber;
    UIHelper::ShowELoading(true);
    const Ref<UIFormLogic> form = co_await AwaitableExtensions::OpenUIFormAsync(
        UIFormId::UIRoleDialogueForm, DialogueFormData::Get(dialogueId, true, m_GuideCfg->IsForceGuide));
    UIHelper::HideELoading();
    // A dialogue without lines has ended its step already.
    if (!form && IsAtStep(step)) {
        GiveUp("UIRoleDialogueForm");
    }
}

Task<> GuideManager::GuideMoveCameraToPos(Vec3 target)
{
    UIHelper::ShowELoading(false);
    GameEntry::Camera().HomeVirtualCamera->SetFollow(nullptr);
    co_await Settled(MoveHomeCamera(target));
    co_await DelayUnscaled(kCameraRests);
    // Gone before the next step begins, whose own indicator it must not put away later.
    UIHelper::HideELoadingNow();
    EndStep(false);
}

Task<> GuideManager::GuideFingerGestureWord()
{
    std::string param = GetGuideParam(m_GuideStepCfg->FindItemId);
    // A way that lets the player do other things ends where it would point at a cell of a list that none qualifies
    // for, as the way to the line-up on All Heroes when every hero stands in it: there is nothing there to tap, and an
    // overlay would only search unseen until a tap beside it.
    if (param == kNoneQualifies && !m_GuideCfg->IsForceGuide) {
        EndStep(true);
        co_return;
    }
    // The overlay hides the indicator as it opens (and its finger may show in that frame): it must be shown before.
    UIHelper::ShowELoadingNow(true);
    auto data = std::make_shared<GuideFormData>(GuideFormData{
        .GuideCfg = m_GuideCfg, .GuideStepCfg = m_GuideStepCfg, .Param = std::move(param), .StepNumber = m_StepNumber});
    const Ref<UIFormLogic> form = co_await AwaitableExtensions::OpenUIFormAsync(UIFormId::UIGuideForm, data);
    if (IsAtStep(data->StepNumber)) {
        UIHelper::HideELoading();
        if (!form) {
            GiveUp("UIGuideForm");
        }
    } else if (form && form->Available()) {
        // The step is over, or the guide was dropped, in the frame the overlay came: it goes, and neither points nor
        // searches on for a step that has gone, nor keeps the next step's overlay from opening. The indicator is the
        // next step's now, and stays.
        UIExtension::CloseUIForm(form);
    }
}

Task<> GuideManager::GuideMoveCameraToPlayer()
{
    UIHelper::ShowELoading(false);
    CameraComponent& cameras = GameEntry::Camera();
    if (const Ref<PlayerEntity> player = PlayerEntityManager::Instance().GetPlayerEntity()) {
        const Vec3 at = player->GetNode().Position();
        const Vec3 camera = cameras.HomeVirtualCamera->GetNode().Position();
        co_await Settled(MoveHomeCamera({at.x, at.y, camera.z}));
        if (const Ref<PlayerEntity> still = PlayerEntityManager::Instance().GetPlayerEntity()) {
            cameras.SetFollowHomeVirtualCamera(still->GetNode());
        }
    }
    UIHelper::HideELoadingNow();
    EndStep(false);
}

Task<> GuideManager::GuideGetCard(UIFormId formId, UserData userData)
{
    UIHelper::ShowELoading(true);
    const Ref<UIFormLogic> form = co_await AwaitableExtensions::OpenUIFormAsync(formId, std::move(userData));
    UIHelper::HideELoadingNow();
    if (!form || !form->Available()) {
        EndStep(false);
        co_return;
    }
    m_WatchUIClosed = false;
    m_WatchUIId = form->SerialId();
    co_await WaitUntil([this] { return m_WatchUIClosed; });
    EndStep(false);
}

void GuideManager::GuideHero26Check(int guideA, int guideB)
{
    const auto& places = GetModule<PartnerModule>().dic_HeroInfo;
    const auto taken = std::ranges::count_if(places, [](const auto& place) { return place.second > 0; });
    SwitchTo(taken >= 1 ? guideA : guideB);
}

void GuideManager::GuideBreadCheck(int toCounter, int toField, int toTrees)
{
    // The counter gives out the bread of the field, and the field spends on bread the wood carried onto it: the way
    // leads to the first of them that has something for him.
    using enum cfg::EAttributeType;
    const Ref<MillEntity> mill = HomeManager::Instance().millEntity;
    const Ref<PlayerEntity> captain = PlayerEntityManager::Instance().playerEntity;
    if (mill && mill->GetStoreNum() >= 1) {
        SwitchTo(toCounter);
    } else if (captain && ToInt(captain->currentWoodCount) >= std::max(1.0, HomeScene::Attribute(NeedWoodEveryBread))) {
        SwitchTo(toField);
    } else {
        SwitchTo(toTrees);
    }
}

void GuideManager::GuideBattleCheck(int inBattle, int elsewhere)
{
    if (!IsInProcedure(ProcedureEnum::ProcedureBattle)) {
        SwitchTo(elsewhere);
        return;
    }
    if (inBattle != elsewhere) {
        Wait({.story = elsewhere, .wayHome = inBattle});
    }
    SwitchTo(inBattle);
}

void GuideManager::GuideBossCheck(int atBoss, int elsewhere)
{
    const Ref<IBattleMgr> battle = GameEntryBusiness::Battle2().NormalBattle();
    SwitchTo(battle && battle->IsFightBoss() ? atBoss : elsewhere);
}

void GuideManager::GuideGuidanceBuild(int kind, int type, int guidanceType) const
{
    if (kind == kToSpot) {
        GetModule<HomeModule>().GuidanceShapeByType(type);
    } else if (kind == kToBuilding) {
        GetModule<HomeModule>().GuidanceBuildByType(type, guidanceType);
    }
}

const cfg::GuideInfo* GuideManager::WalkBefore() const
{
    if (!m_IsGuiding || !m_GuideCfg || m_Step <= 0 || m_Step >= std::ssize(m_GuideCfg->GuideList)) {
        return nullptr;
    }
    const cfg::GuideInfo& walk = m_GuideCfg->GuideList[m_Step - 1];
    if (walk.GuideType != static_cast<int>(StepType::GuideGuidanceBuild) || walk.GuideTypeParam.size() < 3) {
        return nullptr;
    }
    return &walk;
}

std::optional<GuideManager::WalkEnd> GuideManager::WalkedToBuilding() const
{
    const cfg::GuideInfo* walk = WalkBefore();
    if (!walk || IntParam(*walk, 0) != kToBuilding) {
        return std::nullopt;
    }
    return WalkEnd{IntParam(*walk, 1), IntParam(*walk, 2) != 0};
}

std::vector<Rect> GuideManager::WalkedToPicture() const
{
    const cfg::GuideInfo* found = WalkBefore();
    if (!found) {
        return {};
    }
    const cfg::GuideInfo& walk = *found;
    const HomeModule& home = GetModule<HomeModule>();
    std::vector<Rect> parts;
    switch (IntParam(walk, 0)) {
    case kToSpot: parts = home.GuidedShapePicture(IntParam(walk, 1)); break;
    case kToBuilding: parts = home.GuidedBuildPicture(IntParam(walk, 1), IntParam(walk, 2)); break;
    default: return {};
    }
    // And the captain, whom the word sends there: the player looks for him beside it.
    const Ref<PlayerEntity> captain = PlayerEntityManager::Instance().GetPlayerEntity();
    const Ref<SkeletonRenderer> figure = captain ? captain->GetNode().GetInChildren<SkeletonRenderer>() : nullptr;
    if (const std::optional<Bounds> posed = figure && figure->IsRunning() ? figure->PosedBounds() : std::nullopt) {
        parts.push_back({Vec2(posed->min), Vec2(posed->max)});
    }
    return parts;
}

void GuideManager::GuideUpgradeFurnace(const std::vector<int>& guides)
{
    const int64_t progress = User().GetInfoDataNum(NumberInfoType::NIT_FurnaceLevelProgress);
    const int64_t time = User().GetInfoDataNum(NumberInfoType::NIT_FurnaceLevelTime);
    switch (progress) {
    case 0: SwitchTo(guides[0]); break;
    case 1: SwitchTo(guides[1]); break;
    case 2: SwitchTo(guides[time == 0 ? 2 : 3]); break;
    default: break; // the guide stays at this step
    }
}

// ---- Locators

std::string GuideManager::GetGuideParam(int id)
{
    switch (id) {
    case 1:
        return IndexOfFirst(GetModule<PartnerModule>().listPartnerData,
                            [](const PartnerData& hero) { return !hero.IsBattle; });
    case 2:
        return IndexOfFirst(GetModule<SideCannonModule>().sideCannonTypeOnes,
                            [](const auto& cannon) { return cannon.IsUnlock && !cannon.IsBattle; });
    case 3:
        return IndexOfFirst(GetModule<SideCannonModule>().sideCannonTypeTwos,
                            [](const auto& cannon) { return cannon.IsUnlock && !cannon.IsBattle; });
    default: return {};
    }
}

} // namespace Vantor
