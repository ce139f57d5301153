#pragma once

#include "HotfixBusiness/Module/BaseModule.h"

#include <set>
#include <string>

class UnlockListResponse;

namespace Vantor {

// The functions that the code names. The tables have more, which may be cast to it.
enum class EFunctionUnlockID {
    None = 0,
    Ship = 101,
    Hero = 102,
    Furnace = 103,
    Sign = 109,
    Fight = 1001,
    OfflineReward = 1003,
    FurnaceAuto = 1004,
    Dungeon = 1005,
    FightSpeed = 1011,
};

// The function that opens a place of the line-up, 1 to 5.
constexpr int LineUpFunctionId(int slot)
{
    return 1200 + slot;
}

// Knows which functions the server has opened, announces new ones and tells what a locked one needs.
class UnlockModule final : public BaseModule {
public:
    // Function 0 is always open. With `lockShowPrompt` the player is told why another is not.
    bool GetFuncIsUnlock(int funcId, bool lockShowPrompt = false) const;
    bool GetFuncIsUnlock(EFunctionUnlockID funcId, bool lockShowPrompt = false) const
    {
        return GetFuncIsUnlock(static_cast<int>(funcId), lockShowPrompt);
    }
    const std::set<int>& UnlockedFunctions() const { return m_UnlockFunctionList; }

    // What is still missing; empty for an open function.
    std::string GetFuncLockStr(int funcId) const;
    // The line of one condition; empty when it is met.
    std::string GetAppendStr(int type, int needVal) const;
    void ShowPrompt(EFunctionUnlockID funcId) const;

    void UnlockListRes(const UnlockListResponse& response);

private:
    std::set<int> m_UnlockFunctionList;
};

} // namespace Vantor
