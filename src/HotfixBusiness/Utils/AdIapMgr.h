#pragma once

#include "Main.Runtime/Utility/Singleton.h"

namespace Vantor {

enum class EAdSourceType { BattleMainSpeedUp = 1, OfflineReward, DungeonTicket };

// Where forms ask for a rewarded video. No advertising network is behind it: a request is granted as soon as the game's
// connection is up.
class AdIapMgr final : public SingletonBehaviour<AdIapMgr> {
public:
    using RewardCallback = std::function<void(bool success, EAdSourceType source)>;

    void Init() {}
    // Calls back in a later frame, perhaps long after the caller has gone: wrap the callback in WhileAlive.
    Task<> ShowRewardVideo(EAdSourceType idSource, RewardCallback callback);
};

} // namespace Vantor
