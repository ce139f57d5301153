#pragma once

#include "Engine/Core/Task.h"
#include "Framework/UI/UIComponent.h"

#include <string>

namespace Vantor {

class CanvasGroup;
class Slider;
class UIBaseForm;
class UIInitRootForm;
struct DialogParams;

// The launcher's helpers over the UI component. The game's own, which open forms by id, are UIExtension.
namespace LauncherUI {

// The node under which all groups lie.
Ref<Node> InstanceRoot();
Ref<Node> GetInstanceRoot(UIComponent& ui);
UIComponent& UIManager();

// False, and no change, if the group exists.
bool AddUIGroup(UIComponent& ui, const std::string& uiGroupName, int depth, bool isDefaultUIGroupHelper);
void CloseUIForm(UIComponent& ui, UIBaseForm& uiForm);
// Closes the top form of the group, if there is one.
void CloseUIWithUIGroup(UIComponent& ui, std::string_view uiGroupName);

// Shows nothing: there is no native dialog on any platform.
void OpenNativeDialog(UIComponent& ui, const DialogParams& dialogParams);

void OpenUIInitRootForm(UIComponent& ui);
Ref<UIInitRootForm> VantorUIInitRootForm(UIComponent& ui);

// Linear, in real time. The first step is made inside the call.
Task<> FadeToAlpha(Ref<CanvasGroup> canvasGroup, float alpha, float duration);
Task<> SmoothValue(Ref<Slider> slider, float value, float duration);

} // namespace LauncherUI
} // namespace Vantor
