#include "HotfixBusiness/Utils/AdIapMgr.h"

#include "HotfixBusiness/Net/SoketClient.h"

namespace Vantor {

Task<> AdIapMgr::ShowRewardVideo(EAdSourceType idSource, RewardCallback callback)
{
    co_await WaitUntil([] { return SoketClient::Instance().GetNetWorkState() == NetWorkState::CONNECTED; });
    if (callback) {
        callback(true, idSource);
    }
}

} // namespace Vantor
