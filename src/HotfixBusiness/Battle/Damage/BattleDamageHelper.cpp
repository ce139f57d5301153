/*
 * Works out a hit from the first roll to the last. DamageTarget builds a short-lived Hit, whose
 * Resolve rolls the dodge, lands the hit if that fails, and then rolls the counter. Landing takes
 * the base damage through bonuses, reductions, crit and reflection before the target loses it.
 * Combos and counters go back into DamageTarget with the same dice, marked as follow-ups so that
 * they start none of their own. The attacker's numbers come from the snapshot in the AttackInfo,
 * the target's from the target itself.
 */
#include "HotfixBusiness/Battle/Damage/BattleDamageHelper.h"

#include "Engine/Core/Random.h"
#include "HotfixBusiness/Battle/Role/MonsterEntity.h"
#include "HotfixBusiness/UI/Base/UIHelper.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {
namespace {

using Id = cfg::EAttributeType;
using namespace BattleDamageHelper;

constexpr int kStunBuffId = 1002;
// An EffectRatio of 10000 stands for the full base, and 15000 for one and a half times it.
constexpr int kWholeRatio = 10000;
constexpr double kMaxDodgeChance = 0.8f;
constexpr double kMaxCritChance = 0.8f;
constexpr double kMaxStunChance = 0.5f;
constexpr double kMaxStunMultiple = 2;
constexpr double kLeastShareTaken = 0.2f; // whatever reduces or reflects the damage
constexpr double kNormalCritDmg = 2;
constexpr double kCannonCritDmg = 1.5;
constexpr double kSkillCritDmg = 1.4f;
constexpr double kSkillCritBonusShare = 0.5;

// What a hit does however high the defence.
double LeastBase(const BattleAttributeDict& attacker)
{
    // Attack 100 gives 10 + 5 = 15, and attack 57 gives 5 + 5 = 10. The flat part lets even an
    // attack of 0 do something.
    return std::trunc(attacker.Attack() * 0.1) + 5;
}

// The base of all hits but those of cannons, which keep the fraction.
float WholeBase(const BattleAttributeDict& attacker, const BattleAttributeDict& target)
{
    const auto whole = [](double value) { return static_cast<float>(ToInt<int64_t>(value)); };
    // With attack 100 and defence 95, the difference of 5 loses to the least base of 15.
    return std::max(whole(attacker.Attack() - target.Defense()), whole(LeastBase(attacker)));
}

// The damage with the bonuses of its kind, and the target's reduction of that kind.
std::pair<double, double> DamageAndReduction(const AttackInfo& info, const BattleAttributeDict& attacker,
                                             const BattleAttributeDict& target)
{
    const auto raised = [&](double base, Id add, Id overall) {
        // The bonuses multiply instead of adding up: a base of 100 with 0.2 and 0.5 gives 100 *
        // 1.2 * 1.5 = 180.
        return base * (1 + attacker[add]) * (1 + attacker[overall]);
    };
    const float base = WholeBase(attacker, target);
    const float ratio = static_cast<float>(info.EffectRatio) / kWholeRatio;
    if (info.AttackType == SkillCategory::Cannon) {
        const double exactBase = std::max(LeastBase(attacker), attacker.Attack() - target.Defense());
        return {raised(exactBase * ratio, Id::CannonDmgAdd, Id::CannonDmgAddOverall), target[Id::CannonDmgReduce]};
    }
    if (info.AttackType == SkillCategory::Skill) {
        return {raised(ratio * base, Id::SkillDmgAdd, Id::SkillDmgAddOverall), target[Id::SkillDmgReduce]};
    }
    if (info.AttackType == SkillCategory::Normal) {
        switch (info.AddAttackType) {
        case FollowUp::None:
            return {raised(base, Id::NormalDmgAdd, Id::NormalDmgAddOverall), target[Id::NormalDmgReduce]};
        case FollowUp::Combo:
            return {raised(base, Id::ComboDmgAdd, Id::ComboDmgAddOverall) * (1 + target[Id::BeComboDmgAdd]),
                    target[Id::ComboDmgReduce]};
        case FollowUp::Counter:
            return {raised(base, Id::CntDmgAdd, Id::CntDmgAddOverall) * (1 + target[Id::BeCntDmgAdd]),
                    target[Id::CntDmgReduce]};
        }
    }
    // A category not handled above does no damage.
    return {0, 0};
}

// One hit on its way through the rules.
class Hit {
public:
    // The info and the dice are held by reference, so a Hit must not outlive the call that made
    // it. The target is dereferenced at once and must have attributes.
    Hit(const AttackInfo& info, const Dice& dice)
        : m_Info(info),
          m_Dice(dice),
          m_Target(*info.Target),
          m_Attack(*info.AttackerAttributes),
          m_Defence(m_Target.BattleAttributeData()->Values()),
          m_Sender(GameEntry::Entity().GetEntity<RoleEntity>(info.senderEntityId))
    {
        // A turret has no attributes of its own, so nothing is reflected or countered onto it.
        if (m_Sender && m_Sender->BattleAttributeData() && !m_Sender->IsDead()) {
            // Stays empty for a dead sender too, which then counts as no boss and takes neither
            // reflected damage nor a counter.
            m_Attacker = m_Sender;
        }
    }

    void Resolve()
    {
        if (GetIsDodge()) {
            Announce(EFlyTextType::Dodge);
        } else {
            Land();
        }
        // Rolled after a dodge as well as after a landed hit.
        if (GetIsCnt()) {
            Announce(EFlyTextType::Cnt);
            Counter();
        }
    }

private:
    void Land()
    {
        const bool attackerIsBoss = GetIsBoss(m_Attacker);
        double damage = GetFinalDamage(m_Info, m_Attack, m_Defence, attackerIsBoss);
        if (GetIsBoss(m_Info.Target)) {
            damage *= 1 + m_Attack[Id::BossDmgAdd];
        }
        const bool isCrit = GetIsCrit();
        if (isCrit) {
            damage *= CritFactor();
        }
        // The crit comes first, so both shares grow with it: 100 doubled to 200, with 0.3
        // reflected, leaves 140 for the target and 60 for the attacker. Life steal then counts
        // from the 140.
        if (GetIsReflectDmg(attackerIsBoss)) {
            damage = Reflect(damage);
        }
        if (IsRandomTrue(m_Attack[Id::HpStealChance])) {
            StealLife(damage);
        }
        if (GetIsCombo()) {
            Announce(EFlyTextType::Combo);
            // The combo is resolved in full before this hit's own damage, already worked out, is
            // applied. IsPlainAttack is false for the copy, so the recursion ends after one step.
            DamageTarget(m_Info.ComboCopy(), m_Dice);
        }
        if (GetIsStun()) {
            m_Target.AddBuff(kStunBuffId,
                             {m_Info.senderEntityId, nullptr, m_Info.AttackerAttributes, m_Info.CampType, kWholeRatio},
                             static_cast<float>(GetStunMultiple(m_Attack, m_Defence)));
        }
        m_Target.Damage(damage);
        Announce(isCrit ? EFlyTextType::CritDamage : EFlyTextType::Damage, damage);
    }

    bool Is(SkillCategory attackType) const { return m_Info.AttackType == attackType; }
    bool IsPlainAttack() const { return Is(SkillCategory::Normal) && m_Info.AddAttackType == FollowUp::None; }
    // A negative chance becomes 0. The dice are drawn even then, so a skill, which cannot be given
    // a dodge chance, still uses up the dodge roll.
    bool IsRandomTrue(double chance, double max = 1) const { return std::clamp(chance, 0.0, max) >= m_Dice(); }

    bool GetIsDodge() const
    {
        const double chance = Is(SkillCategory::Normal)   ? m_Defence[Id::Dodge] - m_Attack[Id::DodgeAnti]
                              : Is(SkillCategory::Cannon) ? m_Defence[Id::Dodge] - m_Attack[Id::CannonDodgeAnti]
                                                          : 0;
        return IsRandomTrue(chance, kMaxDodgeChance);
    }

    bool GetIsCrit() const
    {
        // The overall bonus scales the chance and does not add to it: 0.2 with 0.5 gives 0.3,
        // while 0 stays 0.
        const auto chanceOf = [this](Id crit, Id overall) { return m_Attack[crit] * (1 + m_Attack[overall]); };
        const double chance = Is(SkillCategory::Normal)   ? chanceOf(Id::NormalCrit, Id::NormalCritOverall)
                              : Is(SkillCategory::Cannon) ? chanceOf(Id::CannonCrit, Id::CannonCritOverall)
                              : Is(SkillCategory::Skill)  ? chanceOf(Id::SkillCrit, Id::SkillCritOverall)
                                                          : 0;
        return IsRandomTrue(chance, kMaxCritChance);
    }

    bool GetIsReflectDmg(bool attackerIsBoss) const
    {
        // No roll is drawn here. Combos and counters are normal hits too, so they can be reflected
        // as well.
        return Is(SkillCategory::Normal) && !attackerIsBoss && m_Defence[Id::ReflectNormalDmg] > 0;
    }

    bool GetIsCombo() const { return IsPlainAttack() && IsRandomTrue(m_Attack[Id::Combo] - m_Defence[Id::ComboAnti]); }
    bool GetIsCnt() const { return IsPlainAttack() && IsRandomTrue(m_Defence[Id::Cnt] - m_Attack[Id::CntAnti]); }

    bool GetIsStun() const
    {
        // Empty when the target is no monster, which leaves it open to stuns. Follow-ups and
        // immune monsters fail before the roll and draw no number.
        const Ref<MonsterEntity> monster = m_Info.Target.As<MonsterEntity>();
        return IsPlainAttack() && !(monster && monster->Shape().StunAnti) &&
               IsRandomTrue(m_Attack[Id::Stun] - m_Defence[Id::StunAnti], kMaxStunChance);
    }

    double CritFactor() const
    {
        const double multiplier = GetFinalCritDmg(m_Info.AttackType, m_Attack);
        if (Is(SkillCategory::Skill)) {
            // Half of the bonus counts, on top of the skill's own factor: a multiplier of 1.6
            // gives 0.6 * 0.5 + 1.4 = 1.7.
            return (multiplier - 1) * kSkillCritBonusShare + kSkillCritDmg;
        }
        // The target's resistance divides the factor for normal hits alone: 3 against 1.5 leaves
        // 2.
        return Is(SkillCategory::Normal) ? multiplier / GetFinalCritDmgAnti(m_Defence) : multiplier;
    }

    // Gives what the target keeps.
    double Reflect(double damage) const
    {
        // A reflection of 0.9 would leave 0.1, but the floor makes it 0.2, so no more than 80%
        // goes back.
        const double kept = std::max(kLeastShareTaken, 1 - m_Defence[Id::ReflectNormalDmg]);
        Announce(EFlyTextType::Reflect);
        if (m_Attacker) {
            // Applied directly and not as a new hit, so it rolls no dodge, crit or counter.
            // Without an attacker to hurt, the target still keeps just its share.
            m_Attacker->Damage(damage * (1 - kept));
        }
        return damage * kept;
    }

    // A turret steals for its ship. The dead stay dead.
    void StealLife(double damage) const
    {
        if (m_Sender && !m_Sender->IsDead()) {
            BattleAttributes& healed = *m_Sender->CombatAttributes();
            // The lower bound stops a negative percentage from costing the healer life.
            healed.UpdateHp(healed.Hp() + std::max(0.0, damage * m_Attack[Id::HpStealPercent]));
        }
    }

    void Counter() const
    {
        if (m_Attacker && m_Info.Target) {
            // AttackType stays at its default, Normal, so the counter can be dodged, crit or be
            // reflected. Its mark keeps it from being countered in turn.
            DamageTarget({.senderEntityId = m_Target.Id(),
                          .AttackerAttributes = m_Target.Snapshot(),
                          .CampType = m_Target.CampType(),
                          .Target = m_Attacker,
                          .AddAttackType = FollowUp::Counter},
                         m_Dice);
        }
    }

    void Announce(EFlyTextType type, double value = 0) const
    {
        if (m_Info.Target) {
            UIHelper::FlyBattleDamage(m_Info.Target, type, value);
        }
    }

    const AttackInfo& m_Info;
    const Dice& m_Dice;
    RoleEntity& m_Target;
    const BattleAttributeDict& m_Attack;
    const BattleAttributeDict& m_Defence;
    Ref<RoleEntity> m_Sender;
    Ref<RoleEntity> m_Attacker; // the sender, if it can be hurt
};

} // namespace

float BattleDamageHelper::RandomDraw()
{
    return Random::Range(0.0f, 1.0f);
}

bool BattleDamageHelper::AreEnemies(ECampType attacker, ECampType defender)
{
    // A role without a camp neither hurts nor is hurt. Any two different camps are enemies.
    return attacker != defender && attacker != ECampType::None && defender != ECampType::None;
}

bool BattleDamageHelper::CanDamage(const AttributeSnapshot& attacker, ECampType attackerCamp,
                                   const Ref<RoleEntity>& target)
{
    // Covers what DamageTarget takes for granted about the target: that it is set and has
    // attributes.
    return attacker && target && AreEnemies(attackerCamp, target->CampType()) && target->BattleAttributeData() &&
           !target->IsDead();
}

bool BattleDamageHelper::GetIsBoss(const Ref<RoleEntity>& role)
{
    return role && role->IsBoss();
}

void BattleDamageHelper::DamageTarget(const AttackInfo& info, const Dice& dice)
{
    // Thrown before any roll or effect, so a refused hit changes nothing.
    if (!info.AttackerAttributes) {
        throw InvalidArgumentError("A hit needs its attacker's attributes");
    }
    Hit(info, dice).Resolve();
}

double BattleDamageHelper::GetFinalDamage(const AttackInfo& info, const BattleAttributeDict& attacker,
                                          const BattleAttributeDict& target, bool attackerIsBoss)
{
    const auto [damage, reduction] = DamageAndReduction(info, attacker, target);
    const double bossFactor = attackerIsBoss ? 1 - target[Id::BeBossDmgReduce] : 1;
    // The reductions multiply and the floor applies to their product: 0.5 and 0.7 leave 0.5 * 0.3
    // = 0.15, which is raised to 0.2, so 1000 becomes 200.
    return damage * std::max(kLeastShareTaken, bossFactor * (1 - reduction) * (1 - target[Id::DmgReduce]));
}

double BattleDamageHelper::GetFinalCritDmg(SkillCategory attackType, const BattleAttributeDict& attacker)
{
    switch (attackType) {
    case SkillCategory::Normal:
        return kNormalCritDmg * attacker.Bonus(Id::NormalCritDmgAdd, Id::NormalCritDmgAddOverall);
    case SkillCategory::Cannon:
        return kCannonCritDmg * attacker.Bonus(Id::CannonCritDmgAdd, Id::CannonCritDmgAddOverall);
    // Has no base factor of its own, because CritFactor adds the one for skills.
    case SkillCategory::Skill: return attacker.Bonus(Id::SkillCritDmgAdd, Id::SkillCritDmgAddOverall);
    }
    return 1;
}

double BattleDamageHelper::GetFinalCritDmgAnti(const BattleAttributeDict& target)
{
    return target.Bonus(Id::NormalCritAntiAdd, Id::NormalCritAntiAddOverall);
}

double BattleDamageHelper::GetStunMultiple(const BattleAttributeDict& attacker, const BattleAttributeDict& target)
{
    // Bounded at the top alone: 1 + 0.8 + 0.5 = 2.3 becomes 2.
    return std::min(1 + attacker[Id::StunTimeAdd] + target[Id::BeStunTimeAdd], kMaxStunMultiple);
}

} // namespace Vantor
