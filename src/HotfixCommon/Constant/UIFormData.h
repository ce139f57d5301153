#pragma once

#include "Engine/Core/UserData.h"

namespace Vantor {

// The argument of a form that is to know whether it shows its view.
struct UIFormData {
    bool isOpenView = true; // false makes the form close itself as it opens
    UserData userData;      // the real argument
};

} // namespace Vantor
