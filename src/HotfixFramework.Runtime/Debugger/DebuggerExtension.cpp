#include "HotfixFramework.Runtime/Debugger/DebuggerExtension.h"

#include "Engine/Window/DebugGui.h"

namespace Vantor::DebuggerExtension {
namespace {

// A scroll view around what a helper draws.
struct ScrollablePage {
    void operator()()
    {
        DebugGui::ScrollView(position, 0, [this] {
            if (helper) {
                helper->OnDrawScrollableWindow();
            }
        });
    }

    std::shared_ptr<DebuggerPageHelper> helper;
    Vec2 position{};
};

using VantorCustomSettingWindow = ScrollablePage;
using VantorGMNetWindow = ScrollablePage;

} // namespace

void SetCustomSettingWindowHelper(DebuggerComponent& debuggerComponent,
                                  std::shared_ptr<VantorCustomSettingWindowHelper> customSettingWindow)
{
    debuggerComponent.RegisterDebuggerWindow("Other/Custom", VantorCustomSettingWindow{std::move(customSettingWindow)});
}

void SetGMNetWindowHelper(DebuggerComponent& debuggerComponent,
                          std::shared_ptr<VantorGMNetWindowHelper> netWindowHelper)
{
    debuggerComponent.RegisterDebuggerWindow("Other/GMNet", VantorGMNetWindow{std::move(netWindowHelper)});
}

} // namespace Vantor::DebuggerExtension
