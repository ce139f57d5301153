#pragma once

#include "Bindings/PlayerInfo.h"
#include "HotfixBusiness/UI/Base/UISubView.h"
#include "HotfixCommon/Config/Tables.h"

namespace Vantor {

// The player's head on the main screen, with level, experience and combat power.
class PlayerInfo final : public PlayerInfoBindings<UISubView> {
public:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

private:
    void OnRegisterEvent() override;

    void ShowLevel();
    // Changes nothing at a level without a row.
    void PlayerPowetnum(int64_t exp);
    void SetPowerVal();
    void OnPlayerUpLevelSuccess();
    void OnPlayerExpSuccess();
    Task<> EffectEnd();
    void OnClickHead();

    cfg::RowPtr<cfg::Play_Level> play;
    int m_ClickTime = 0;
};

} // namespace Vantor
