#pragma once

#include "HotfixBusiness/Module/BaseModule.h"
#include "HotfixBusiness/Module/ClaimInFlight.h"
#include "Messages/game/ActivityMessage.pb.h"

#include <map>

namespace Vantor {

// The activities that the server runs, of which the seven-day sign-in is one: the days reached and claimed.
class ActivityModule final : public BaseModule {
public:
    static constexpr int kSevenDaysId = 10011001;
    static constexpr int kDayCount = 7;

    void OnInit() override;

    // Null for one that the server has not sent.
    std::shared_ptr<const ActivityInfo> GetActivityInfo(int id) const;
    // The seconds until midnight in the server's zone.
    int64_t GetCountDownTime() const;
    // The day 0 claims every day that is due. Sends nothing while the last claim waits for its reply.
    void ActivitySignRequest(int id, int day);

    void ActivityRListResponse(const ::ActivityRListResponse& response);
    void ActivitySignResponse(const ::ActivitySignResponse& response, const ::ActivitySignRequest& request);

    // Sets the sign-in's badge.
    void SideCannonRedUpdate() const;
    bool ActivitySevenSignRed(int id, int day) const { return false; }

    // False once the server has listed the sign-in with all its days claimed.
    bool IsSevenDays = true;

private:
    void OnReallyDayPassEventArgs();
    void AnnounceChange() const;

    std::map<int, std::shared_ptr<ActivityInfo>> m_ActivityDict;
    ClaimInFlight m_SignClaim;
};

} // namespace Vantor
