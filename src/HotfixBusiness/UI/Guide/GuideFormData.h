#pragma once

#include "HotfixCommon/Config/Tables.h"

#include <string>

namespace Vantor {

// What the guide's overlay is opened with, made for each opening.
struct GuideFormData {
    cfg::RowPtr<cfg::Guide_Type> GuideCfg{};
    const cfg::GuideInfo* GuideStepCfg = nullptr;
    std::string Param;  // what fills "{0}" of the locator; empty for none
    int StepNumber = 0; // of the step that it was opened for
};

} // namespace Vantor
