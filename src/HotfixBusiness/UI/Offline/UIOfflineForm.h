#pragma once

#include "Bindings/UIOfflineForm.h"
#include "HotfixBusiness/UI/Base/GoodsData.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixCommon/Config/Tables.h"

namespace Vantor {

// What has piled up since the last claim, and the two ways to claim. The reply to a claim closes it.
class UIOfflineForm final : public UIOfflineFormBindings<UILocalForm> {
private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    void SetCfgInfo();
    void SetOfflineData();
    void SetOfflineTime();
    Routine SetRewardList();
    Ref<RecyclingCell> OnGetItemByRowColumn(int itemIndex);
    void SetFreeBtn();
    void UpdateAdTime();

    void OnGetReward();
    void OnGetRewardAd();
    void OnHelp();

    cfg::RowPtr<cfg::Offline_Rewards> m_OfflineRewardCfg;
    std::vector<GoodsData> m_RewardList; // empty until the server has listed them
    int m_Timer = -1;
    int m_AdCDTimer = -1;
};

} // namespace Vantor
