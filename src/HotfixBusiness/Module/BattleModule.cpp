/*
 * Sends the main battle's reports to the server and derives from the player's numbers what the
 * interface needs: the level in play, the state of the speed-up and the badges of the offline
 * reward. Sending a request changes none of these numbers here; only SetBattleMainProgress writes
 * one locally. The two badge methods each work out a remaining wait, publish the result and, while
 * time is left, arm a one-shot timer that calls them again. They therefore have to be called once
 * to start, and again when a number they read has changed.
 */
#include "HotfixBusiness/Module/BattleModule.h"

#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixBusiness/Guide/GuideModule.h"
#include "HotfixBusiness/Module/AttributeModule.h"
#include "HotfixBusiness/Module/ModuleTools.h"
#include "HotfixBusiness/Module/PartnerModule.h"
#include "HotfixBusiness/Module/UnlockModule.h"
#include "HotfixBusiness/UI/RedPoint/RedPointSystem.h"
#include "HotfixBusiness/Utils/SettingComponentExtension.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"
#include "Messages/game/BattleMainMessage.pb.h"

namespace Vantor {
namespace {

using namespace ModuleTools;
using enum talvenor::NumberInfoType;

constexpr std::string_view kAutoUseSkillSetting = "Setting.AutoUseSkill";
constexpr int kNoTimer = -1;

template <typename Function>
bool IsUnlocked(Function function)
{
    return GetModule<UnlockModule>().GetFuncIsUnlock(function);
}

// What is left of a wait that began at the time that a number of the player's holds.
std::chrono::seconds TimeLeft(NumberInfoType since, int64_t seconds)
{
    // With a start of 1000, a wait of 3600 and a server time of 4000, 600 seconds are left. From
    // 4600 on the result is zero or negative, which the callers take as over. A number of 0 puts
    // the start at the clock's origin, so that wait is long past.
    const int64_t start = std::clamp<int64_t>(User().GetInfoDataNum(since), 0, UINT32_MAX);
    return std::chrono::seconds(start + seconds - User().ServerTime());
}

} // namespace

// ---- Automatic skills

void BattleModule::InitConfigData()
{
    IsAutoUseSkill = SettingComponentExtension::GetBoolWithPlayerId(kAutoUseSkillSetting, true);
}

void BattleModule::LoginFinish()
{
    // Only now is it known whose setting to read.
    InitConfigData();
}

void BattleModule::SetAutoUseSkill(bool val)
{
    // The exchange stores the new value and yields the old one, so setting the same value twice
    // neither writes the setting nor fires the event.
    if (std::exchange(IsAutoUseSkill, val) != val) {
        SettingComponentExtension::SetBoolWithPlayerId(kAutoUseSkillSetting, val);
        Fire<BattleAutoUseSkillChangeEventArgs>();
    }
}

// ---- The battle

void BattleModule::BattleMainBeginRequest()
{
    Send(MID::BattleMainBeginReq, talvenor::BattleMainBeginRequest());
}

void BattleModule::BattleMainKillMonsterRequest(int monsterNum, int totalProgress)
{
    talvenor::BattleMainKillMonsterRequest request;
    request.set_monsternum(monsterNum);
    request.set_progress(totalProgress);
    Send(MID::BattleMainKillMonsterReq, request);
}

void BattleModule::BattleMainKillBossRequest(bool isWin)
{
    talvenor::BattleMainKillBossRequest request;
    request.set_win(isWin);
    Send(MID::BattleMainKillBossReq, request);
}

void BattleModule::SetBattleMainProgress(int oldVal, int newVal)
{
    User().UpdateUserNumInfo(NIT_BattleMainProgress, newVal);
}

int BattleModule::MaxBattleMainLevelId() const
{
    const auto& levels = GameEntry::Tables().TbBattle_Main().DataList();
    // Relies on the table's last row having the highest Id.
    return levels.at(levels.size() - 1).Id;
}

int BattleModule::GetMainBattleLevelId() const
{
    // The cap is applied before the step up. If the last level is 100, 41 passed levels give 42,
    // while 100 passed give min(99, 100) + 1 = 100.
    return std::min(MaxBattleMainLevelId() - 1, User().BattleMainPassLevel()) + 1;
}

bool BattleModule::GetCanCreateNormalBattle() const
{
    return IsUnlocked(EFunctionUnlockID::Fight) &&
           GetModule<GuideModule>().GetGuideIsComplete(GuideModule::kFirstBattleGuide);
}

int BattleModule::GetHeroLineUpState(int index) const
{
    // The lock is tested first, so a locked slot is reported as locked whatever hero is stored for
    // it.
    if (!IsUnlocked(LineUpFunctionId(index))) {
        return kSlotLocked;
    }
    return GetModule<PartnerModule>().DicGetHeroInfo(index) != 0 ? kSlotTaken : kSlotEmpty;
}

// ---- The speed-up

void BattleModule::BattleMainSpeedRequest()
{
    Send(MID::BattleMainSpeedReq, talvenor::BattleMainSpeedRequest());
}

int64_t BattleModule::GetBattleSpeedEndTime() const
{
    return User().GetInfoDataNum(NIT_BattleMainSpeedTime);
}

EBattleSpeedState BattleModule::GetBattleSpeedState() const
{
    // A running speed-up outranks the count: after the last use the state stays Speeding until the
    // end time, and only then becomes TimeLimit.
    if (User().ServerTime() < GetBattleSpeedEndTime()) {
        return EBattleSpeedState::Speeding;
    }
    const int64_t used = User().GetInfoDataNum(NIT_BattleMainAdSpeedCount);
    return used < GetModule<AttributeModule>().GetMainBattleSpeedUpCount() ? EBattleSpeedState::Allow
                                                                           : EBattleSpeedState::TimeLimit;
}

// ---- The offline reward

void BattleModule::BattleMainRewardRequest(bool isAd)
{
    talvenor::BattleMainRewardRequest request;
    request.set_isad(isAd);
    m_OfflineClaim.Send(MID::BattleMainRewardReq, request);
}

void BattleModule::BattleMainRewardRes()
{
    UIExtension::CloseUIForm(UIFormId::UIOfflineForm);
}

void BattleModule::SetOfflineRed()
{
    // Cancelling comes before the early return, so at most one timer is pending and none outlives
    // a locked function.
    GameEntry::Timer().CancelTimer(std::exchange(m_OfflineRedTimer, kNoTimer));
    if (!IsUnlocked(EFunctionUnlockID::OfflineReward)) {
        OfflineRed = false;
        RedPointSystem::Instance().SetRedPointCount(RedPointConst::OfflineGet, 0);
        return;
    }
    const auto wait = TimeLeft(NIT_BattleMainRewardTime, OFFLINE_RED_TIME);
    OfflineRed = wait <= 0s;
    if (!OfflineRed) {
        // The callback decides nothing itself. It runs the whole check again, which lights the
        // badge if the wait is over and otherwise arms the next timer.
        m_OfflineRedTimer = GameEntry::Timer().AddOnceTimer(this, wait, [this] { SetOfflineRed(); });
    }
    RedPointSystem::Instance().SetRedPointCount(RedPointConst::OfflineGet, OfflineRed);
}

void BattleModule::SetOfflineRedAd()
{
    GameEntry::Timer().CancelTimer(std::exchange(m_OfflineRedAdTimer, kNoTimer));
    if (!IsUnlocked(EFunctionUnlockID::OfflineReward)) {
        // A locked function has no state of its own and is reported as having no advert left.
        OfflineAdState = kAdNoneLeft;
        RedPointSystem::Instance().SetRedPointCount(RedPointConst::OfflineGetAd, 0);
        return;
    }
    const cfg::Const_Type& constants = GameEntry::Tables().TbConst_Type();
    // The division turns the constant into the whole seconds that TimeLeft expects. The cool-down
    // is tested before the count, so with the adverts used up the state is still kAdCoolingDown
    // until the wait ends, then kAdNoneLeft.
    if (const auto wait = TimeLeft(NIT_BattleMainAdRewardTime, constants.S1013 / 1000); wait > 0s) {
        m_OfflineRedAdTimer = GameEntry::Timer().AddOnceTimer(this, wait, [this] { SetOfflineRedAd(); });
        OfflineAdState = kAdCoolingDown;
    } else {
        const bool isOneLeft = User().GetInfoDataNum(NIT_BattleMainAdRewardCount) < constants.S2002;
        OfflineAdState = isOneLeft ? kAdAvailable : kAdNoneLeft;
    }
    RedPointSystem::Instance().SetRedPointCount(RedPointConst::OfflineGetAd, OfflineAdState == kAdAvailable);
}

} // namespace Vantor
