#pragma once

#include "HotfixBusiness/Module/BaseModule.h"
#include "Messages/game/BattleBoxMessage.pb.h"

#include <map>

namespace Vantor {

// The supply boxes' level and advert openings. The boxes themselves, and what they give, are items.
class BattleBoxModule final : public BaseModule {
public:
    void OnInit() override;

    void OpenBattleBoxRequest(int id, int count, bool isAd);
    // All zeros for a kind that has not arrived.
    BattleBox GetIDBattleBox(int id) const;

    void BattleBoxListResponse(const ::BattleBoxListResponse& response);
    void OpenBattleBoxResponse(const ::OpenBattleBoxResponse& response);

    std::map<int, BattleBox> Dic_battleBoxs;
    int battleBoxLevel = 0;
    int battleBoxExp = 0;
    std::string skelAni; // the animation of the box that is being opened
    int OpenCount = 0;   // of the request under way

private:
    void UpdateBadges();
};

} // namespace Vantor
