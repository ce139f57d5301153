#pragma once

#include "Bindings/UISleepModeForm.h"
#include "HotfixBusiness/UI/Base/UILocalForm.h"

namespace Vantor {

// The dark screen of a game that plays on by itself: a clock, the battery, the level, and a lock to slide open.
class UISleepModeForm final : public UISleepModeFormBindings<UILocalForm> {
private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;
    void OnRegisterEvent() override;

    void ShowLevel();
    void Refresh();
    void OnSlide(float value);
    void OnLetGo();

    int m_Timer = -1;
    int m_ProIndex = 0; // the dots after the text
};

} // namespace Vantor
