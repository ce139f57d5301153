#pragma once

#include "HotfixFramework.Runtime/Debugger/DebuggerExtension.h"

#include <string>

namespace Vantor {

// The panel of test settings. Its fields are remembered, and only the button that forgets the login does anything.
class CustomSettingsWindow final : public VantorCustomSettingWindowHelper {
public:
    void OnDrawScrollableWindow() override;
    void QucikLevel(const std::string& m_QuickLevelId) {}

private:
    void DrawVersion();
    void DrawLevel();
    void DrawMonster();
    void DrawScript();
    void DrawResolution();

    Vec2 m_LogScrollPosition{};
    std::string m_GameVersion;
    std::string m_SceneWidth = "1650";
    std::string m_SceneHigh = "750";
};

// The game-master command page. It sends nothing.
class GMNetWindow final : public VantorGMNetWindowHelper {
public:
    void OnDrawScrollableWindow() override;
    void ReqGmMessage() {}

private:
    Vec2 m_LogScrollPosition{};
    Vec2 m_StackScrollPosition{};
    std::string m_SendCommand;
};

} // namespace Vantor
