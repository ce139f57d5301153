#include "Main.Runtime/UI/LauncherUI.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Time.h"
#include "Engine/Text/Format.h"
#include "Engine/UI/RectNode.h"
#include "Engine/UI/Slider.h"
#include "Main.Runtime/GameEntryMain.h"
#include "Main.Runtime/UI/UIInitRootForm.h"

namespace Vantor::LauncherUI {
namespace {

constexpr const char* kUIGroupHelperTypeName = "Main.Runtime.VantorUIGroupHelper";

template <typename Widget>
Task<> Blend(Ref<Widget> widget, void (Widget::*set)(float), float from, float to, float duration)
{
    for (float time = 0; widget && time < duration;) {
        time += Time::UnscaledDelta();
        ((*widget).*set)(Lerp(from, to, time / duration));
        co_await EndOfFrame();
    }
    if (widget) {
        ((*widget).*set)(to);
    }
}

} // namespace

UIComponent& UIManager()
{
    return *GameEntryMain::UI();
}

Ref<Node> InstanceRoot()
{
    return GetInstanceRoot(UIManager());
}

Ref<Node> GetInstanceRoot(UIComponent& ui)
{
    return ui.InstanceRoot();
}

bool AddUIGroup(UIComponent& ui, const std::string& uiGroupName, int depth, bool isDefaultUIGroupHelper)
{
    if (isDefaultUIGroupHelper) {
        return ui.AddUIGroup(uiGroupName, depth);
    }
    const ClassInfo* helperClass = ClassRegistry::Find(kUIGroupHelperTypeName);
    if (ui.HasUIGroup(uiGroupName) || !helperClass) {
        return false;
    }
    auto& node = Node::Create<RectNode>(Format("UI Group - {0}", uiGroupName), ui.InstanceRoot());
    node.SetLayer(kUILayer);
    node.Add(helperClass->Create<UIGroupHelper>());
    return ui.AddUIGroup(uiGroupName, depth, node.Get<UIGroupHelper>());
}

void CloseUIForm(UIComponent& ui, UIBaseForm& uiForm)
{
    ui.CloseUIForm(&uiForm);
}

void CloseUIWithUIGroup(UIComponent& ui, std::string_view uiGroupName)
{
    if (const Ref<UIGroup> group = ui.GetUIGroup(uiGroupName); group && group->CurrentUIForm()) {
        ui.CloseUIForm(group->CurrentUIForm()->SerialId());
    }
}

void OpenNativeDialog(UIComponent& ui, const DialogParams& dialogParams) {}

void OpenUIInitRootForm(UIComponent& ui)
{
    if (const Ref<Node> view = ui.InstanceRoot().Find("UIInitRootForm")) {
        view->SetActive(true);
    }
}

Ref<UIInitRootForm> VantorUIInitRootForm(UIComponent& ui)
{
    return UIInitRootForm::Instance();
}

Task<> FadeToAlpha(Ref<CanvasGroup> canvasGroup, float alpha, float duration)
{
    return Blend(canvasGroup, &CanvasGroup::SetAlpha, canvasGroup->Alpha(), alpha, duration);
}

Task<> SmoothValue(Ref<Slider> slider, float value, float duration)
{
    return Blend<Slider>(slider, &Slider::SetValue, slider->Value(), value, duration);
}

} // namespace Vantor::LauncherUI
