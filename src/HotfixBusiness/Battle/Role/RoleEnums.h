#pragma once

#include "Engine/Core/Enum.h"

namespace Vantor {

enum class ECampType { None, Player, Enemy };
enum class ERoleType { None, Ship, Monster, MonsterShip, Bullet, Turret };
// Bits.
enum class ERoleState { None = 0, Stun = 1, Slow = 4 };
enum class EOperateType { OT_AddBit, OT_RemoveBit, OT_RemoveAll };

enum class ShipMoveType { Idle = 1, Forward, Back };
VANTOR_ENUM(ShipRotateDir, None, Left, Right);

// The Category of a skill's row, which is also the kind of its hits.
enum class SkillCategory { Normal = 1, Cannon, Skill };

// The Monster_Shape.MonsterSort of a boss.
constexpr int kBossMonsterSort = 3;
// Stands for the ship where a skill names its hero.
constexpr int kShipHeroId = 1000;

} // namespace Vantor
