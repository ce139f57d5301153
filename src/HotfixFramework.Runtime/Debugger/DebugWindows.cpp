#include "HotfixFramework.Runtime/Debugger/DebugWindows.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/Window/DebugGui.h"

namespace Vantor {
namespace {

void Field(const std::string& label, std::string& text)
{
    DebugGui::Label(label);
    DebugGui::TextField(text);
}

// A field whose text lives in the preferences.
void StoredField(const std::string& label, const std::string& name, std::string_view initial = "")
{
    const std::string key = "CustomSettingWindow_" + name;
    std::string text = Preferences().GetString(key, initial);
    Field(label, text);
    Preferences().SetString(key, text);
}

void BoxedRow(const DebugGui::Body& body)
{
    DebugGui::Box([&] { DebugGui::Row(body); });
}

} // namespace

// Markers for those who lay out maps. They do nothing while the game runs.
class CreateMyPoints final : public Behaviour {};
class GetPositionTool final : public Behaviour {};

VANTOR_CLASS(CreateMyPoints);
VANTOR_CLASS(GetPositionTool);

void CustomSettingsWindow::OnDrawScrollableWindow()
{
    DebugGui::Label("<b>Custom</b>");
    DebugGui::Box([this] {
        DebugGui::ScrollView(m_LogScrollPosition, 0, [this] {
            BoxedRow([this] { DrawVersion(); });
            BoxedRow([this] { DrawLevel(); });
            DebugGui::Button("一键杀怪");
            DebugGui::Button("回满弹药");
            DebugGui::Box([this] { BoxedRow([this] { DrawMonster(); }); });
            DebugGui::Box([this] { DrawScript(); });
            BoxedRow([this] { DrawResolution(); });
        });
    });
}

void CustomSettingsWindow::DrawVersion()
{
    Field("版本号", m_GameVersion);
    DebugGui::Label("游戏速度");
    for (const char* speed : {"+", "N", "-"}) {
        DebugGui::Button(speed);
    }
    DebugGui::Label("同步速度");
    DebugGui::Button("打印角色坐标");
}

void CustomSettingsWindow::DrawLevel()
{
    StoredField("关卡Id", "快速关卡");
    DebugGui::Button("快速关卡");
    if (DebugGui::Button("清除用户Token并退出游戏")) {
        Preferences().Delete("Pref_Login_Token");
        App().Quit();
    }
}

void CustomSettingsWindow::DrawMonster()
{
    StoredField("怪物Id", "怪物Id");
    StoredField("怪物标签", "怪物标签", "99");
    StoredField("坐标x", "怪物坐标x", "300");
    StoredField("坐标y", "怪物坐标y", "0");
    StoredField("坐标z", "怪物坐标z", "0");
    DebugGui::Button("刷怪");
}

void CustomSettingsWindow::DrawScript()
{
    for (const std::string_view row : {"123", "456"}) {
        BoxedRow([row] {
            for (const char digit : row) {
                StoredField(std::string("参数") + digit, std::string("m_Param") + digit);
            }
        });
    }
    BoxedRow([] {
        StoredField("脚本类型", "脚本类型");
        DebugGui::Button("执行上述参数的脚本");
    });
}

void CustomSettingsWindow::DrawResolution()
{
    Field("分辨率宽", m_SceneWidth);
    Field("分辨率高", m_SceneHigh);
    DebugGui::Button("设置分辨率");
}

void GMNetWindow::OnDrawScrollableWindow()
{
    constexpr float kLogHeight = 200;
    constexpr float kCommandHeight = 40;

    DebugGui::Label("<b>GMNetTools</b>");
    DebugGui::Box([this] { DebugGui::ScrollView(m_LogScrollPosition, kLogHeight, [] {}); });
    m_StackScrollPosition = {};
    DebugGui::Box([this] {
        DebugGui::ScrollView(m_StackScrollPosition, kCommandHeight, [this] {
            BoxedRow([this] {
                DebugGui::Button("发送指令");
                DebugGui::TextField(m_SendCommand);
            });
        });
    });
}

} // namespace Vantor
