#pragma once

#include "Main.Runtime/Utility/Singleton.h"

namespace Vantor {

struct UnlockFunctionEventArgs;

// Has the battle side's badges worked out anew after the login, and when their function is unlocked.
class RedPointManager final : public Singleton<RedPointManager> {
public:
    // Only the first call does anything.
    void Init();
    void RefreshOfflineRed();
    void RefreshDungeonRed();

private:
    void OnUnlockFunctionEventArgs(const UnlockFunctionEventArgs& e);

    bool m_IsInit = false;
};

} // namespace Vantor
