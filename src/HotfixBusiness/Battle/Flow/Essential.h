#pragma once

#include "Engine/Core/Task.h"
#include "Main.Runtime/UI/UIInitRootForm.h"

namespace Vantor {

// Awaits a load without which a battle cannot go on. If it fails, the player gets the launcher's dialog that quits, and
// whoever waits is cancelled.
template <typename T>
Task<T> Essential(Task<T> load)
{
    try {
        co_return co_await load;
    } catch (const std::exception& error) {
        UIInitRootForm::Fail(error.what());
    }
    const Task<T> cancelled;
    co_return co_await cancelled;
}

} // namespace Vantor
