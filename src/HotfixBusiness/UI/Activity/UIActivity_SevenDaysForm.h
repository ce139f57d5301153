#pragma once

#include "Bindings/UIActivity_SevenDaysForm.h"
#include "Bindings/UISevenDays_InfoCell.h"
#include "HotfixBusiness/UI/Base/UIEntities.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"
#include "HotfixBusiness/UI/Base/UISubView.h"
#include "HotfixCommon/Config/Tables.h"

namespace Vantor {

// One day of the sign-in. It is opened with its cfg::Activity_Signln row. Without the activity no day is reached.
class UISevenDays_InfoCell final : public UISevenDays_InfoCellBindings<UISubView> {
public:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    bool IsReached() const { return m_Point > 0 && m_Point >= m_cfg.Day; }
    bool IsClaimed() const { return m_ClaimedDays >= m_cfg.Day; }
    bool IsTime() const;

    void RefreshUI();
    void ShowReward();
    void ShowCountdown();
    void OnBtnMGet();
    void OnBtnMUnGet();
    void GoodsInfoCell();

    cfg::Activity_Signln m_cfg;
    int m_Point = 0; // the day reached
    int m_ClaimedDays = 0;
    double timer = 0; // the seconds until midnight
    Ref<Node> m_Next; // the day's name on the card that counts down
    HeroPicture m_Hero;
};

// The seven-day sign-in, with the hero of its last day.
class UIActivity_SevenDaysForm final : public UIActivity_SevenDaysFormBindings<UILocalForm> {
private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnRegisterEvent() override;

    void RefreshUI();
    void HeroPicEntity(const cfg::Activity_Signln& row);

    std::vector<Ref<UISevenDays_InfoCell>> m_InfoCells;
    HeroPicture m_Hero;
};

} // namespace Vantor
