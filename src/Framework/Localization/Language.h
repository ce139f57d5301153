#pragma once

#include "Engine/Core/Enum.h"

namespace Vantor {

// The names are also those of the dictionaries' folders.
VANTOR_ENUM(Language, Unspecified, ChineseSimplified, ChineseTraditional, English);

} // namespace Vantor
