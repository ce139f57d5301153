#pragma once

namespace Vantor {

enum class PeasantSex { Man, WoMan };

} // namespace Vantor
