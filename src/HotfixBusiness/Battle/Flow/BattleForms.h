#pragma once

#include "Engine/Core/Task.h"

namespace Vantor {

class IBattleMgr;

// What the battles ask of their forms.
namespace BattleForms {

// Waits until the HUD is open, and makes it the battle's.
Task<> AttachHud(Ref<IBattleMgr> battle);

// These do nothing while the fight form is closed.
void SetNormalBattleUI();
void FadeFightForm(float alpha);
void SetDungeonProgress(int wave, int waveCount);

// False if the warning has not opened.
Task<bool> OpenBossWarning();
void OpenFightReady();
// Takes one of FailSource's types.
void OpenFail(int type);

} // namespace BattleForms
} // namespace Vantor
