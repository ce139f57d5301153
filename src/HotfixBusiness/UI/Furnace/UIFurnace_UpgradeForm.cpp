/*
 * Shows the furnace's level and leads the player through an upgrade: pay a number of steps in
 * coins, start the timed upgrade, then wait or speed it up. The state lives in UserInfoModule as a
 * level, a count of paid steps and an end time; InitView reads it and picks the panel to show.
 * Buttons only send requests or open other forms, and the view changes when the success event runs
 * InitView again. Level has to be read by InitView before the odds lists are refreshed. A
 * one-second timer moves the countdown, and the step segments load asynchronously, so redraws can
 * overlap.
 */
#include "Bindings/UIFurnace_UpgradeForm.h"
#include "Bindings/ListLevel.h"
#include "Engine/Animation/Animator.h"
#include "HotfixBusiness/Event/FurnaceEvents.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixBusiness/Module/FurnaceModule.h"
#include "HotfixBusiness/Module/ItemModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/UI/Base/QualityFamily.h"
#include "HotfixBusiness/UI/Base/UIEntities.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Item/PropItem.h"
#include "HotfixBusiness/UI/RedPoint/RedPointSystem.h"
#include "HotfixBusiness/UI/Widgets/UIGray.h"
#include "HotfixCommon/Utility/TransformExtension.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"
#include "HotfixFramework.Runtime/Caches/SetSpriteExtensions.h"
#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"
#include "HotfixFramework.Runtime/Timer/TimerComponent.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "HotfixFramework.Runtime/Utility/TimeUtils.h"

namespace Vantor {
namespace {

constexpr int kAdvertSpeedUp = 1;
constexpr float kSegmentHeight = 52;
constexpr float kSegmentGap = 10;

UserInfoModule& User()
{
    return GetModule<UserInfoModule>();
}

// From one hour up the text includes hours: 3600 seconds uses the hour format, 3599 the minute
// format.
std::string TimeText(int64_t seconds)
{
    return TimeUtils::ToTimeString(static_cast<double>(seconds),
                                   seconds >= 3600 ? TimeUtils::kHoursToSeconds : TimeUtils::kMinutesToSeconds);
}

} // namespace

// A quality's chance at a furnace level.
class ListLevel final : public ListLevelBindings<Behaviour> {
public:
    void SetItemInfo(int level, int index)
    {
        // The chip shows the quality of its line.
        SetSpriteExtensions::SetSpriteByName(m_Img_IconBg, "Furnace", Format("pzds_{0}", index + 1));
        if (const auto row = GameEntry::Tables().TbFurnace_Lev().GetOrDefault(level)) {
            // Chances are stored in thousandths of a percent, so 12500 shows as 12.50%. at()
            // throws if the row has fewer chances than there are grades.
            m_TxtM_Probability->SetText(fmt::format("{:.2f}%", row->QualityChance.at(index) / 1000.0));
        }
    }
    // Capped at the top level: with a max of 30, level 29 shows the odds of 30, and level 30 shows
    // its own again.
    void SetItemInfoNext(int max, int level, int index) { SetItemInfo(std::min(level + 1, max), index); }

private:
    void OnCreate() override { GetBindComponents(GetNode()); }
};

VANTOR_CLASS(ListLevel);

// The furnace's level: its odds now and at the next level, the steps to pay, and the timed upgrade with its speed-ups.
class UIFurnace_UpgradeForm final : public UIFurnace_UpgradeFormBindings<UILocalForm> {
    void OnInit(const UserData& userData) override
    {
        UILocalForm::OnInit(userData);
        m_PropItem_Coin->OnInit(ItemIds::kCoin);
        m_PropItem_PowerUps->OnInit(ItemIds::kHourglass);
        // Read before the lists can ask for lines, since Line passes it on as the cap for the next
        // level.
        FuaMax = GameEntry::Tables().TbConst_Type().S1035;
        m_VListV_CurrentLevel->Init(0, [this](int index) { return Line(*m_VListV_CurrentLevel, index, false); });
        m_VListV_NextLevel->Init(0, [this](int index) { return Line(*m_VListV_NextLevel, index, true); });
        m_Btn_SetUp->onClick.Add(this, &UIFurnace_UpgradeForm::OnBtn_SetUp);
        m_Btn_CloseThis->onClick.Add(this, &UIFurnace_UpgradeForm::Close);
        m_Btn_BgClose->onClick.Add(this, &UIFurnace_UpgradeForm::Close);
        m_Btn_Speed->onClick.Add(this, &UIFurnace_UpgradeForm::OnBtn_Speed);
        m_Btn_Ads->onClick.Add(this, &UIFurnace_UpgradeForm::OnBtn_Ads);
        m_Btn_Info->onClick.Add(this, &UIFurnace_UpgradeForm::OnBtn_Info);
        // Runs from the first creation on, whatever the form shows; OnTimerTip returns early when
        // no upgrade is under way.
        GameEntry::Timer().AddRepeatedTimer(this, 1000ms, TimerComponent::kEndless, [this] { OnTimerTip(); });
    }

    void OnOpen(const UserData& userData) override
    {
        UILocalForm::OnOpen(userData);
        // Both effects start hidden, as InitView(false) does not play any.
        m_Rect_EffectUp->SetActive(false);
        m_Rect_effect1->SetActive(false);
        m_TxtM_NumBer->SetColor(UITools::HexToColor("FFFFFB"));
        // Must precede RefreshLists: the lines take their level from Level, which InitView sets.
        InitView(false);
        m_PropItem_Coin->OnOpen();
        m_PropItem_PowerUps->OnOpen();
        RefreshLists();
    }

    void OnRegisterEvent() override
    {
        GameEntry::Event().Subscribe<FurnaceUpLevelSuccessEventArgs>(this, [this] {
            InitView(true);
            RefreshLists();
        });
    }

    void OnClose(bool isShutdown, const UserData& userData) override
    {
        UILocalForm::OnClose(isShutdown, userData);
        m_PropItem_Coin->OnClose();
        m_PropItem_PowerUps->OnClose();
        m_VListV_CurrentLevel->RecycleAll();
        m_VListV_NextLevel->RecycleAll();
    }

    void OnUpdate(float elapseSeconds, float realElapseSeconds) override
    {
        UILocalForm::OnUpdate(elapseSeconds, realElapseSeconds);
        // Gives the button back a little over a second after a tap, whether or not an answer has
        // come by then.
        if (IsClick) {
            tempTime += elapseSeconds;
            if (tempTime > 1) {
                IsClick = false;
                tempTime = 0;
                m_Btn_SetUp->SetInteractable(true);
            }
        }
    }

    Ref<RecyclingCell> Line(RecyclingList& list, int index, bool next) const
    {
        if (index < 0 || index >= QualityFamily::kGrades) {
            return nullptr;
        }
        RecyclingCell& cell = list.NewCell("ListLevel");
        const Ref<ListLevel> line = cell.Get<ListLevel>();
        next ? line->SetItemInfoNext(FuaMax, Level, index) : line->SetItemInfo(Level, index);
        return cell;
    }

    void RefreshLists()
    {
        for (RecyclingList* list : {&*m_VListV_CurrentLevel, &*m_VListV_NextLevel}) {
            list->SetCount(QualityFamily::kGrades);
            list->Refresh();
        }
    }

    void RefreshRed()
    {
        const FurnaceModule& furnace = GetModule<FurnaceModule>();
        m_Img_RedBuy->SetActive(furnace.FurnaceBuyRedUpdate() || furnace.FurnaceUpLevelRedUpdate());
    }

    // istype is false on opening and true after the success event, when effects may play. Three
    // states follow: top level reached, upgrade running (end time not 0), or steps still to pay or
    // the start to give.
    void InitView(bool istype)
    {
        Level = User().FurnaceLevel();
        const int64_t endTime = User().GetInfoDataNum(NumberInfoType::NIT_FurnaceLevelTime);
        const int64_t paid = User().GetInfoDataNum(NumberInfoType::NIT_FurnaceLevelProgress);
        // The whole count: a player with 2^31 coins or more can pay too.
        const int64_t coins = GetModule<ItemModule>().GetItemCount(ItemIds::kCoin);

        m_TxtM_CurrentLevel->SetText(Localize(LanguageKey::Show_Text_10025, Level));
        // At the top level there is no next one, so the same number is shown again.
        m_TxtM_NextLevel->SetText(Localize(LanguageKey::Show_Text_10026, Level < FuaMax ? Level + 1 : Level));
        m_TxtM_TeQuanLevel->SetText(Localize(LanguageKey::Show_Text_10029));
        RefreshRed();

        if (Level >= FuaMax) {
            m_Rect_MaxGame->SetActive(true);
            m_Rect_SetUpGame->SetActive(false);
            m_Rect_Timer->SetActive(false);
            m_Rect_OngoingGame->SetActive(false);
            return;
        }
        m_Rect_MaxGame->SetActive(false);
        const auto row = GameEntry::Tables().TbFurnace_Lev().GetOrDefault(Level);
        if (!row) {
            return;
        }
        // The bar of steps has no use while the upgrade runs, so it gives way to the countdown
        // panel.
        m_Rect_SliderBg->SetActive(endTime == 0);
        if (endTime != 0) {
            m_Rect_OngoingGame->SetActive(true);
            m_Rect_SetUpGame->SetActive(false);
            m_Rect_Timer->SetActive(false);
            const int perDay = GameEntry::Tables().TbConst_Type().S2004;
            // With 3 speed-ups a day and 1 used, 2 are left and the text gets 2 and 3.
            const int64_t adsLeft = perDay - User().GetInfoDataNum(NumberInfoType::NIT_FurnaceAdSpeedCount);
            m_TxtM_AdsNum->SetText(Localize(LanguageKey::Common_text24, adsLeft, perDay));
            // Spent for the day, the free speed-up looks it; a tap still says so.
            UIGray::SetGray(m_Btn_Ads->Get<Image>(), adsLeft <= 0);
        } else {
            if (coins >= row->UplevExp) {
                RedPointSystem::Instance().SetRedPointCount(RedPointConst::FurnaceUpLevel, 0);
            }
            m_Rect_OngoingGame->SetActive(false);
            m_Rect_SetUpGame->SetActive(true);
            m_TxtM_NumBer->SetText(UIHelper::ToUnitString(row->UplevExp));
            // With 5 steps needed and 3 paid the button pays the next one; at 5 paid it starts the
            // upgrade, the price is hidden and the panel shows how long the upgrade will take.
            const bool stepsLeft = paid < row->UplevTimes;
            if (coins < row->UplevExp) {
                m_TxtM_NumBer->SetColor(UITools::HexToColor("FF0000"));
                // Lacking coins holds up the button only while steps are left; OnBtn_SetUp checks
                // them under the same condition.
                if (stepsLeft) {
                    SetSpriteExtensions::SetSpriteByName(m_Btn_SetUp->Get<Image>(), "Furnace", "btn_1");
                }
            } else {
                m_TxtM_NumBer->SetColor(UITools::HexToColor("FFFFFB"));
                SetSpriteExtensions::SetSpriteByName(m_Btn_SetUp->Get<Image>(), "Furnace", "btn_2");
            }
            m_Rect_XuQiu->SetActive(stepsLeft);
            m_TxtM_SetUp->SetText(Localize(stepsLeft ? LanguageKey::Common_text25 : "Furnace_StartUpgrade"));
            m_Rect_Timer->SetActive(!stepsLeft);
            if (!stepsLeft) {
                m_TxtM_TimerTip1->SetText(TimeText(row->UplevTime));
            }
        }
        // Nothing running and nothing paid right after a success is how a newly reached level
        // looks, so the level-up effect plays here and not after a single paid step.
        if (istype && endTime == 0 && paid == 0) {
            m_Rect_EffectUp->SetActive(false);
            m_Rect_effect1->SetActive(true);
            m_Rect_effect1->Get<Animator>()->Play("anim_UIFumace_UpgradeForm_effect1");
        }
        // Fills in the countdown at once instead of leaving the old text until the next timer
        // tick.
        if (istype) {
            OnTimerTip();
        }
        // Not awaited: InitView returns while the segments may still be loading.
        SetSpriteRevise(row->UplevTimes, static_cast<int>(paid));
    }

    // Redraws the bar with num segments, of which level tells how many steps are paid. The
    // entities of the last redraw are hidden first; each new one is then loaded and placed in
    // turn.
    Task<> SetSpriteRevise(int num, int level)
    {
        // The exchange empties the list before hiding, so an id is handled once and the new redraw
        // starts with a clean list.
        for (const int id : std::exchange(list_Id, {})) {
            EntityExtension::SafeHideEntity(id);
        }
        // Marks this redraw as the latest. If redraw 1 waits for a segment while redraw 2 starts,
        // the number becomes 2; redraw 1 then sees the difference, hides the segment it just got
        // and stops. Its earlier segments were in list_Id and have been hidden by redraw 2.
        const int generation = ++m_Revision;
        for (int i = 0; i < num; ++i) {
            const int id = EntityComponentExtension::GenEntityId();
            const Ref<UICommonEntity> segment = co_await AwaitableExtensions::ShowEntityAsync<UICommonEntity>(
                id, AssetUtility::UI::GetUIViewAsset("UIFurnace", "Img_Slider1"), kUIEntityGroup);
            // A segment that failed to load leaves a gap; the others keep their places, as these
            // depend on i alone.
            if (!segment) {
                continue;
            }
            if (generation != m_Revision) {
                // A later redraw has begun: this segment is not its own.
                EntityExtension::SafeHideEntity(id);
                co_return;
            }
            const Ref<RectNode> rect = segment->Get<RectNode>();
            rect->SetParent(m_Rect_SliderBg, false);
            TransformExtension::ResetRectTransform(*rect);
            // A bar 500 wide with 5 steps gives each 100: the segments are 90 wide and sit at 50,
            // 150, 250 and so on. num cannot be 0 inside the loop.
            const float width = m_Rect_SliderBg->Width() / static_cast<float>(num);
            rect->SetAnchors({0, 0.5f}, {0, 0.5f});
            rect->SetSizeDelta({width - kSegmentGap, kSegmentHeight});
            rect->SetAnchoredPosition({width * 0.5f + width * static_cast<float>(i), 0});
            segment->SetSpriteRevise(level, i);
            // Listed only once it is known to belong to the latest redraw, so that the next one
            // can hide it.
            list_Id.push_back(id);
        }
    }

    void OnTimerTip()
    {
        const int64_t endTime = User().GetInfoDataNum(NumberInfoType::NIT_FurnaceLevelTime);
        if (User().ServerTime() == 0 || endTime == 0) {
            return;
        }
        // Past the end the server has yet to say so: the countdown rests at zero.
        timer_Cut = std::max<int64_t>(endTime - User().ServerTime(), 0);
        m_TxtM_TimerTip2->SetText(TimeText(timer_Cut));
        // Steps through one, two and three dots and back to one, as a sign that the upgrade is
        // going on. MAXUP is the index into str_Char.
        MAXUP = (MAXUP + 1) % std::ssize(str_Char);
        m_TxtM_UpShengJi->SetText(str_Char.at(MAXUP));
    }

    void OnBtn_SetUp()
    {
        // The lock comes before all the checks, so a tap that ends in a toast also waits out the
        // second in OnUpdate.
        IsClick = true;
        m_Btn_SetUp->SetInteractable(false);
        const int64_t paid = User().GetInfoDataNum(NumberInfoType::NIT_FurnaceLevelProgress);
        const auto row = GameEntry::Tables().TbFurnace_Lev().GetOrDefault(Level);
        if (!row) {
            return;
        }
        // Coins are checked and the paying effect is played only while steps are left. The request
        // below is the same for paying a step and for starting the upgrade.
        if (paid < row->UplevTimes) {
            if (GetModule<ItemModule>().GetItemCount(ItemIds::kCoin) < row->UplevExp) {
                UIHelper::Toast(Localize(LanguageKey::Common_text26));
                return;
            }
            m_Rect_EffectUp->SetActive(true);
            m_Rect_EffectUp->Get<Animator>()->Play("anim_UIFurnace_UpgradeForm_eff");
        }
        GetModule<FurnaceModule>().OpenFurnaceUpRequest();
    }

    void OnBtn_Ads() const
    {
        const int64_t left =
            GameEntry::Tables().TbConst_Type().S2004 - User().GetInfoDataNum(NumberInfoType::NIT_FurnaceAdSpeedCount);
        // The button is only greyed, not disabled, when the day's speed-ups are spent, so the tap
        // still arrives here and gets its answer.
        if (left <= 0) {
            UIHelper::Toast(Localize(LanguageKey::Show_Text_10102));
            return;
        }
        UIHelper::Toast(Localize(LanguageKey::Common_text31));
        GetModule<FurnaceModule>().FurnaceTimerSpeedRequest(kAdvertSpeedUp, 1);
    }

    void OnBtn_Speed() const
    {
        // The remaining time comes from the last timer tick; at zero there is nothing to speed up
        // and the tap does nothing.
        if (timer_Cut > 0) {
            UIExtension::OpenUIForm(UIFormId::UICommon_FrameForm, timer_Cut);
        }
    }

    static void OnBtn_Info()
    {
        UIExtension::OpenUIForm(UIFormId::UICommon_InfoForm, CommonInfoParams{Localize(LanguageKey::Show_Text_10129),
                                                                              Localize(LanguageKey::Show_Text_10034)});
    }

    int Level = 1;
    int FuaMax = 0;
    // Seconds left of the running upgrade, as last worked out by OnTimerTip.
    int64_t timer_Cut = 0;
    int MAXUP = 0;
    std::array<std::string, 3> str_Char = {".", "..", "..."};
    // The entities of the segments now on the bar, kept so that the next redraw can hide them.
    std::vector<int> list_Id;
    int m_Revision = 0;
    bool IsClick = false;
    float tempTime = 0;
};

VANTOR_CLASS(UIFurnace_UpgradeForm);

} // namespace Vantor
