/*
 * Keeps the server's activities by id and derives from them the badge and the button of the
 * seven-day sign-in. The list reply and the claim reply write the map, while the day-pass event
 * moves the reached day on locally, without asking for a new list. Each of these three paths ends
 * by recomputing the badge; a claim and a day's passing also fire the sign-in event.
 */
#include "HotfixBusiness/Module/ActivityModule.h"

#include "HotfixBusiness/Event/ProgressEvents.h"
#include "HotfixBusiness/Module/UserInfoModule.h"
#include "HotfixBusiness/Net/WebSocketNetworkComponent.h"
#include "HotfixBusiness/UI/RedPoint/RedPointSystem.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/Utility/TimeUtils.h"

namespace Vantor {

void ActivityModule::OnInit()
{
    GameEntry::Event().Subscribe<ReallyDayPassEventArgs>(this, &ActivityModule::OnReallyDayPassEventArgs);
}

std::shared_ptr<const ActivityInfo> ActivityModule::GetActivityInfo(int id) const
{
    const auto found = m_ActivityDict.find(id);
    return found == m_ActivityDict.end() ? nullptr : found->second;
}

int64_t ActivityModule::GetCountDownTime() const
{
    const UserInfoModule& user = GetModule<UserInfoModule>();
    // At 23:59:30 in the server's zone this gives 30, and at midnight itself a whole day, 86400.
    return (24h - TimeUtils::TimeStamp2DateTime(user.ServerTime(), user.TimeZone()).TimeOfDay()) / 1s;
}

void ActivityModule::ActivitySignRequest(int id, int day)
{
    ::ActivitySignRequest request;
    request.set_id(id);
    request.set_day(day);
    m_SignClaim.Send(MID::ActivitySignReq, request);
}

void ActivityModule::ActivityRListResponse(const ::ActivityRListResponse& response)
{
    // A full list drops the activities it no longer names; a partial one replaces just those it
    // brings.
    if (response.isall()) {
        m_ActivityDict.clear();
    }
    for (const ActivityInfo& activity : response.mapactivity()) {
        m_ActivityDict[activity.id()] = std::make_shared<ActivityInfo>(activity);
        if (activity.id() == kSevenDaysId && activity.rewardpoint_size() >= kDayCount) {
            IsSevenDays = false;
        }
    }
    SideCannonRedUpdate();
}

void ActivityModule::ActivitySignResponse(const ::ActivitySignResponse& response, const ::ActivitySignRequest& request)
{
    if (const auto found = m_ActivityDict.find(request.id()); found != m_ActivityDict.end()) {
        // Appends to the days already claimed: with two held and one in the reply, the size
        // becomes 3.
        found->second->mutable_rewardpoint()->MergeFrom(response.rewardday());
        // The seventh claim ends the sign-in, and the main screen leaves its button out from its next opening.
        if (request.id() == kSevenDaysId && found->second->rewardpoint_size() >= kDayCount) {
            IsSevenDays = false;
        }
    }
    AnnounceChange();
}

void ActivityModule::OnReallyDayPassEventArgs()
{
    for (const auto& [id, activity] : m_ActivityDict) {
        // The reached day stops at seven, for every activity held.
        if (activity->point() < kDayCount) {
            activity->set_point(activity->point() + 1);
        }
    }
    AnnounceChange();
}

void ActivityModule::AnnounceChange() const
{
    SideCannonRedUpdate();
    GameEntry::Event().Fire(ActivitySignSuccessEventArgs::Create());
}

void ActivityModule::SideCannonRedUpdate() const
{
    const auto signIn = GetActivityInfo(kSevenDaysId);
    // With three days reached and two claimed the badge shows; with three claimed it clears, as it
    // does when the sign-in is absent.
    const bool isDue = signIn && signIn->rewardpoint_size() < signIn->point();
    RedPointSystem::Instance().SetRedPointCount(RedPointConst::MainSevenDays, isDue ? 1 : 0);
}

} // namespace Vantor
