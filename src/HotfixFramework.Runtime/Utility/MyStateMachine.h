#pragma once

#include "Engine/Core/Error.h"

namespace Vantor {

// The outline of a hand-written asynchronous state machine. Nothing uses it, and neither step is implemented.
struct MyStateMachine {
    [[noreturn]] void MoveNext() { throw Error("MoveNext is not implemented"); }
    [[noreturn]] void SetStateMachine(MyStateMachine& stateMachine)
    {
        throw Error("SetStateMachine is not implemented");
    }
};

} // namespace Vantor
