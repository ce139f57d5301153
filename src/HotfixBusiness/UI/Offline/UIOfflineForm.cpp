/*
 * Shows how much time away has counted so far, which rewards it has brought and when an advert can
 * claim them. Opening runs four steps: the config row for the player's level, a clock that ticks
 * each second, the server's reward list and the advert button. The list comes in later than the
 * rest, so m_RewardList starts empty and a claim before then ends in a toast. Up to two timers run
 * while the form is open, and closing cancels both. The claims themselves go through BattleModule.
 */
#include "HotfixBusiness/UI/Offline/UIOfflineForm.h"

#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/Net/SoketClient.h"
#include "HotfixBusiness/Net/WebSocketNetworkComponent.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixBusiness/UI/Item/GoodsItem.h"
#include "HotfixBusiness/UI/Widgets/UIGray.h"
#include "HotfixBusiness/Utils/AdIapMgr.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "HotfixFramework.Runtime/Utility/TimeUtils.h"
#include "Messages/game/BattleMainMessage.pb.h"

namespace Vantor {
namespace {

constexpr int kMainLineGroup = 1;

// The moment is a server time in seconds, so 1000 at a server time of 1600 gives 600. It goes
// below 0 if the moment lies ahead.
int64_t SecondsSince(NumberInfoType moment)
{
    const UserInfoModule& user = GetModule<UserInfoModule>();
    return user.ServerTime() - user.GetInfoDataNum(moment);
}

// Not above 0 once the next advert may be watched.
int64_t AdRemainingTime()
{
    // The constant is in milliseconds and the rest in seconds: 90000 is a cool-down of 90, and 30
    // seconds after the last advert 60 are left.
    const Milliseconds coolDown(GameEntry::Tables().TbConst_Type().S1013);
    return coolDown / 1s - SecondsSince(NumberInfoType::NIT_BattleMainAdRewardTime);
}

void ShowUsable(Ref<Image> image, bool isUsable)
{
    isUsable ? UIGray::Recovery(image) : UIGray::SetUIGray(image);
}

} // namespace

VANTOR_CLASS(UIOfflineForm);

void UIOfflineForm::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    m_Btn_Close->onClick.Add(this, &UIOfflineForm::Close);
    m_Btn_Get->onClick.Add(this, &UIOfflineForm::OnGetReward);
    m_Btn_Free->onClick.Add(this, &UIOfflineForm::OnGetRewardAd);
    m_Btn_Help->onClick.Add(this, &UIOfflineForm::OnHelp);
    m_VGridV_Reward->Init(0, [this](int index) { return OnGetItemByRowColumn(index); });
}

void UIOfflineForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    SetCfgInfo();
    SetOfflineData();
    SetRewardList();
    SetFreeBtn();
}

void UIOfflineForm::OnClose(bool isShutdown, const UserData& userData)
{
    UILocalForm::OnClose(isShutdown, userData);
    GameEntry::Timer().CancelTimerCheckExist(m_Timer);
    // SetFreeBtn starts this timer only during a cool-down, so the id may still be -1 or belong to
    // a timer that UpdateAdTime has cancelled.
    GameEntry::Timer().CancelTimerCheckExist(m_AdCDTimer);
}

void UIOfflineForm::SetCfgInfo()
{
    const int level = GetModule<BattleModule>().GetMainBattleLevelId();
    m_OfflineRewardCfg = {};
    // Takes the last row of the group that the level has reached. With rows at 1, 10 and 20, level
    // 15 gets the row at 10. The break relies on the group's rows standing in rising order of
    // BattleLevel. Below the first row none is chosen, and OnHelp then does nothing.
    for (const cfg::Offline_Rewards& row : GameEntry::Tables().TbOffline_Rewards().DataList()) {
        if (row.Group != kMainLineGroup) {
            continue;
        }
        if (row.BattleLevel > level) {
            break;
        }
        m_OfflineRewardCfg = &row;
    }
    if (m_OfflineRewardCfg) {
        m_TxtM_Coin->SetText(m_OfflineRewardCfg->GroupDesc1);
        m_TxtM_Box->SetText(m_OfflineRewardCfg->GroupDesc2);
    }
}

void UIOfflineForm::SetOfflineData()
{
    m_Timer = GameEntry::Timer().AddRepeatedTimer(this, 1s, TimerComponent::kEndless, [this] { SetOfflineTime(); });
    // Fills the labels at once, so that they do not wait for the timer's first tick.
    SetOfflineTime();
}

void UIOfflineForm::SetOfflineTime()
{
    const auto cap = static_cast<double>(GetModule<AttributeModule>().GetOfflineMaxTime());
    const auto away = static_cast<double>(SecondsSince(NumberInfoType::NIT_BattleMainRewardTime));
    // Keeps the time between 0 and the cap. With a cap of 7200, 9000 seconds away count as 7200
    // and leave 0, and -5 counts as 0 and leaves 7200.
    const double counted = std::min(cap, std::max(away, 0.0));
    m_TxtM_Time1->SetText(TimeUtils::ToTimeString(counted, TimeUtils::kHoursToSeconds));
    m_TxtM_Time2->SetText(TimeUtils::ToTimeString(cap - counted, TimeUtils::kHoursToSeconds));
}

Routine UIOfflineForm::SetRewardList()
{
    // The list of the last opening must go before the request: OnGetReward would otherwise offer a
    // claim on it while the answer is still out. The grid's count drops with it, so no cell asks
    // for an index that is gone.
    m_RewardList.clear();
    m_VGridV_Reward->SetCount(0);
    m_TxtM_Empty->SetActive(false);

    // A list that a drop has lost is not an empty one: asked again, it goes out after the next login, and until then
    // the form shows no list, as while the first answer is on its way.
    Task<PacketNetBase> request;
    do {
        request = GameEntryBusiness::WebSocket().Request(MID::BattleMainRewardListReq,
                                                         talvenor::BattleMainRewardListRequest());
    } while (co_await Settled(request) == TaskStatus::Cancelled && SoketClient::Instance().IsDisConnected());
    // Any other outcome, or a reply of another type, leaves the list empty, and the form then
    // shows its empty text.
    if (request.Status() == TaskStatus::Succeeded) {
        const PacketNetBase reply = request.Result();
        if (const auto* response = reply.GetMsg<talvenor::BattleMainRewardListResponse>()) {
            m_RewardList = GoodsData::ConvertList(response->mapreward());
        }
    }
    m_VGridV_Reward->SetCount(static_cast<int>(m_RewardList.size()));
    m_TxtM_Empty->SetActive(m_RewardList.empty());
    // This changes the look alone, so OnGetReward checks the list itself.
    ShowUsable(m_Btn_Get->Get<Image>(), !m_RewardList.empty());
}

Ref<RecyclingCell> UIOfflineForm::OnGetItemByRowColumn(int itemIndex)
{
    RecyclingCell& cell = m_VGridV_Reward->NewCell("GoodsItem");
    const Ref<GoodsItem> item = cell.Get<GoodsItem>();
    item->Init();
    // The index is in range because the grid's count is set from this list's size. Whoever changes
    // one must change the other.
    item->SetItemData(m_RewardList.at(itemIndex));
    return cell;
}

void UIOfflineForm::SetFreeBtn()
{
    const cfg::Const_Type& constants = GameEntry::Tables().TbConst_Type();
    // The adverts left are the limit less those used: with a limit of 3 and 1 used the label reads
    // "(2/3)".
    const int64_t left =
        constants.S2002 - GetModule<UserInfoModule>().GetInfoDataNum(NumberInfoType::NIT_BattleMainAdRewardCount);
    m_TxtM_FreeDesc->SetText(Localize(LanguageKey::UIOffline_Text03, Milliseconds(constants.S2003) / 1h));
    m_TxtM_FreeTimes->SetText(Format("({0}/{1})", left, constants.S2002));

    const bool isCooling = AdRemainingTime() > 0;
    m_TxtM_AdCd->SetActive(isCooling);
    if (isCooling) {
        // SetFreeBtn also runs when a cool-down ends, but then isCooling is false and no second
        // timer starts.
        m_AdCDTimer =
            GameEntry::Timer().AddRepeatedTimer(this, 1s, TimerComponent::kEndless, [this] { UpdateAdTime(); });
        UpdateAdTime();
    }
    ShowUsable(m_Btn_Free->Get<Image>(), !isCooling && left > 0);
    ShowUsable(m_Img_Free, !isCooling && left > 0);
}

void UIOfflineForm::UpdateAdTime()
{
    // At exactly 0 the label still shows the time. Only below 0 does the timer stop and the button
    // get set anew. SetFreeBtn calls back here only while more than 0 is left, so the two cannot
    // call each other without end.
    if (const int64_t remaining = AdRemainingTime(); remaining >= 0) {
        m_TxtM_AdCd->SetText(TimeUtils::ToTimeString(static_cast<double>(remaining), TimeUtils::kMinutesToSeconds));
    } else {
        GameEntry::Timer().CancelTimer(m_AdCDTimer);
        SetFreeBtn();
    }
}

void UIOfflineForm::OnGetReward()
{
    if (m_RewardList.empty()) {
        UIHelper::Toast(LanguageKey::Show_Text_10103, true);
    } else {
        GetModule<BattleModule>().BattleMainRewardRequest(false);
    }
}

void UIOfflineForm::OnGetRewardAd()
{
    // The choice rests on the state that BattleModule keeps, not on the countdown shown here.
    switch (GetModule<BattleModule>().OfflineAdState) {
    case BattleModule::kAdAvailable:
        // The callback captures nothing of the form, so it still works if the form has closed by
        // the time the video ends. A video that does not succeed sends no claim.
        AdIapMgr::Instance().ShowRewardVideo(EAdSourceType::OfflineReward, [](bool success, EAdSourceType) {
            if (success) {
                GetModule<BattleModule>().BattleMainRewardRequest(true);
            }
        });
        break;
    case BattleModule::kAdCoolingDown: UIHelper::Toast(LanguageKey::Show_Text_10101, true); break;
    default: UIHelper::Toast(LanguageKey::Show_Text_10102, true);
    }
}

void UIOfflineForm::OnHelp()
{
    if (m_OfflineRewardCfg) {
        UIExtension::OpenUIForm(
            UIFormId::UICommon_PreviewRewardForm,
            Pooled(PreviewRewardData{m_Btn_Help->GetRect(), Localize(LanguageKey::UIOffline_Text06, true),
                                     GoodsData::ConvertList(m_OfflineRewardCfg->GroupItem)}));
    }
}

} // namespace Vantor
