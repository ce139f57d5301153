#pragma once

#include "Bindings/CommonFrame02.h"
#include "Bindings/ShowOwnItem.h"
#include "Bindings/UIPropGet_Cell.h"

// The widgets of templates that have no behaviour. GetBindComponents fills them from an instance.
namespace Vantor {

using CommonFrame02 = CommonFrame02Bindings<>;
using ShowOwnItem = ShowOwnItemBindings<>;
using UIPropGet_Cell = UIPropGet_CellBindings<>;

} // namespace Vantor
