#pragma once

#include "Framework/Debugger/DebuggerComponent.h"

#include <memory>

namespace Vantor {

// Draws the content of one of our two debugger pages, at every redraw.
class DebuggerPageHelper {
public:
    virtual ~DebuggerPageHelper() = default;
    virtual void OnDrawScrollableWindow() = 0;
};

class VantorCustomSettingWindowHelper : public DebuggerPageHelper {};
class VantorGMNetWindowHelper : public DebuggerPageHelper {};

// Installs the pages "Other/Custom" and "Other/GMNet".
namespace DebuggerExtension {

void SetCustomSettingWindowHelper(DebuggerComponent& debuggerComponent,
                                  std::shared_ptr<VantorCustomSettingWindowHelper> customSettingWindow);
void SetGMNetWindowHelper(DebuggerComponent& debuggerComponent,
                          std::shared_ptr<VantorGMNetWindowHelper> netWindowHelper);

} // namespace DebuggerExtension
} // namespace Vantor
