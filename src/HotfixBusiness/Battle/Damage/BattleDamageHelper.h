#pragma once

#include "HotfixBusiness/Battle/Damage/AttackInfo.h"

#include <functional>

namespace Vantor {

// Decides who may hurt whom, and resolves hits. Every point of damage passes through DamageTarget.
namespace BattleDamageHelper {

// Gives the number from 0 to 1 that decides one roll.
using Dice = std::function<float()>;
float RandomDraw();

bool AreEnemies(ECampType attacker, ECampType defender);
bool CanDamage(const AttributeSnapshot& attacker, ECampType attackerCamp, const Ref<RoleEntity>& target);
bool GetIsBoss(const Ref<RoleEntity>& role);

// Resolves the hit with all that follows from it. Rolls are drawn in this order: dodge, crit, life steal, and for a
// plain normal attack combo (with the follow-up's own rolls), stun and counter.
void DamageTarget(const AttackInfo& info, const Dice& dice = RandomDraw);

// The damage before the bonus against bosses, a crit and reflection.
double GetFinalDamage(const AttackInfo& info, const BattleAttributeDict& attacker, const BattleAttributeDict& target,
                      bool attackerIsBoss);
double GetFinalCritDmg(SkillCategory attackType, const BattleAttributeDict& attacker);
double GetFinalCritDmgAnti(const BattleAttributeDict& target);
double GetStunMultiple(const BattleAttributeDict& attacker, const BattleAttributeDict& target);

} // namespace BattleDamageHelper

} // namespace Vantor
