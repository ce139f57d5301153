/*
 * Checks the damage formula against hand-worked numbers, then how attributes behave when they are
 * refreshed or changed by a buff. Each row of kWorkedHits gives the attributes of both sides and a
 * fixed list of random rolls; WorkedNumbers feeds them straight to DamageTarget, with no bullet
 * involved, and compares losses, stun and fly texts. The rolls are consumed in order, so a change
 * in the order of the draws breaks the rows even where the formula is the same.
 */
#include "HotfixBusiness/Battle/Damage/BattleDamageHelper.h"
#include "HotfixBusiness/Combat/CombatTest.h"
#include "HotfixBusiness/Event/BattleEvents.h"

namespace Vantor {
namespace {

using enum EFlyTextType;
using testing::ElementsAreArray;

class DamageTest : public CombatTest {
protected:
    static constexpr int kChill = 1003; // 40% slower for two seconds
};

// The rows use designated initialisers, which must follow the order of these fields.
struct WorkedHit {
    const char* name;
    // Chances and bonuses are in ten-thousandths: 5000 is 50%. Hp, Atk and Def are plain amounts.
    // Attack takes its bonus first and keeps at least half after reductions: 100 * 2 * 0.5 = 100.
    AttributeValues attacker = {}; // 100 attack unless it says otherwise
    // Defence is subtracted from attack, but a tenth of the attack plus five gets through: 100
    // against 500 gives 15. Defence also keeps half of itself at least, so 40 reduced by 90%
    // counts as 20.
    AttributeValues target = {};
    // Dodge, crit, life steal, combo (then the follow-up's three), stun, counter. Those not given fail.
    std::vector<float> rolls = {};
    // For the skill row: 100 * 1.5 for the ratio, * 1.2 * 1.5 for the two bonuses, * 0.5 for the
    // reduction = 135. For the combo row: 100 for the plain hit and 100 * 2 * 1.5 = 300 for the
    // follow-up that crits.
    double targetLoses = 0;
    // Reflected and countered damage, less the life stolen. With half reflected, both sides lose
    // 50; 20% of the 50 dealt comes back as 10, which leaves 40. The counter does (100 - 20) * 1.5
    // = 120.
    double attackerLoses = 0;
    // In the order in which they are raised: the reflection before the hit's own number, and a
    // combo's texts before those of the hit that set it off. A hit of an unknown kind still shows
    // its number.
    std::vector<EFlyTextType> texts = {Damage};
    // Decides which bonuses count and how the result is rounded: 234.5 - 34.9 = 199.6 becomes 199
    // for a normal hit and stays 199.6 for a cannon.
    SkillCategory type = SkillCategory::Normal;
    // 10000 is the whole damage. A normal hit ignores it; the cannon row gets 199.6 * 2 * 0.25 =
    // 99.8.
    int ratio = 10000;
    bool byBoss = false;
    bool onBoss = false;
    // The chance is capped at 50%, so 9000 passes with a roll of 0.5 and fails with 0.51.
    bool stuns = false;
};

// clang-format off
const WorkedHit kWorkedHits[] = {
    {.name = "attack less defence", .target = {{Stat::Def, 30}}, .targetLoses = 70},
    {.name = "a tenth and five at least", .target = {{Stat::Def, 500}}, .targetLoses = 15},
    {.name = "a normal hit drops the fraction and ignores the ratio",
     .attacker = {{Stat::Atk, 234.5}}, .target = {{Stat::Def, 34.9}}, .targetLoses = 199, .ratio = 5000},
    {.name = "a cannon keeps it", .attacker = {{Stat::Atk, 234.5}, {Stat::CannonDmgAdd, 10000}}, .target = {{Stat::Def, 34.9}},
     .targetLoses = 99.8, .type = SkillCategory::Cannon, .ratio = 2500},
    {.name = "a skill's ratio, bonuses and reduction", .attacker = {{Stat::SkillDmgAdd, 2000}, {Stat::SkillDmgAddOverall, 5000}},
     .target = {{Stat::SkillDmgReduce, 5000}}, .targetLoses = 135, .type = SkillCategory::Skill, .ratio = 15000},
    {.name = "reduced attack and defence keep half", .attacker = {{Stat::AtkAdd, 10000}, {Stat::AtkReduce, 8000}},
     .target = {{Stat::Def, 40}, {Stat::DefReduce, 9000}}, .targetLoses = 80},
    {.name = "reductions leave a fifth", .target = {{Stat::NormalDmgReduce, 9000}, {Stat::DmgReduce, 9000}}, .targetLoses = 20},
    {.name = "an unknown kind does nothing", .type = SkillCategory(7)},
    {.name = "on a boss", .attacker = {{Stat::BossDmgAdd, 3000}}, .targetLoses = 130, .onBoss = true},
    {.name = "a boss is resisted but never reflected",
     .target = {{Stat::BeBossDmgReduce, 5000}, {Stat::ReflectNormalDmg, 5000}}, .targetLoses = 50, .byBoss = true},

    {.name = "a dodge", .attacker = {{Stat::DodgeAnti, 1000}}, .target = {{Stat::Dodge, 6000}}, .rolls = {0.49f}, .texts = {Dodge}},
    {.name = "aim spoils it", .attacker = {{Stat::DodgeAnti, 1000}}, .target = {{Stat::Dodge, 6000}}, .rolls = {0.51f}, .targetLoses = 100},
    {.name = "dodging stops at 80%", .target = {{Stat::Dodge, 20000}}, .rolls = {0.81f}, .targetLoses = 100},
    {.name = "a skill is not dodged", .target = {{Stat::Dodge, 20000}}, .rolls = {0.01f}, .targetLoses = 100, .type = SkillCategory::Skill},

    {.name = "a normal crit against resistance", .attacker = {{Stat::NormalCrit, 5000}, {Stat::NormalCritDmgAdd, 5000}},
     .target = {{Stat::NormalCritAntiAdd, 2000}}, .rolls = {1, 0.5f}, .targetLoses = 250, .texts = {CritDamage}},
    {.name = "crits stop at 80%", .attacker = {{Stat::NormalCrit, 20000}}, .rolls = {1, 0.81f}, .targetLoses = 100},
    {.name = "a cannon's crit", .attacker = {{Stat::CannonCrit, 2500}, {Stat::CannonCritOverall, 10000}}, .rolls = {1, 0.5f},
     .targetLoses = 150, .texts = {CritDamage}, .type = SkillCategory::Cannon},
    {.name = "a skill's crit takes half of its bonus", .attacker = {{Stat::SkillCrit, 5000}, {Stat::SkillCritDmgAdd, 4000}},
     .rolls = {1, 0.5f}, .targetLoses = 160, .texts = {CritDamage}, .type = SkillCategory::Skill},

    {.name = "at most 80% is reflected", .target = {{Stat::ReflectNormalDmg, 9500}}, .targetLoses = 20, .attackerLoses = 80,
     .texts = {Reflect, Damage}},
    {.name = "life is stolen from what is dealt", .attacker = {{Stat::HpStealChance, 5000}, {Stat::HpStealPercent, 2000}},
     .target = {{Stat::ReflectNormalDmg, 5000}}, .rolls = {1, 1, 0.5f}, .targetLoses = 50, .attackerLoses = 40, .texts = {Reflect, Damage}},
    {.name = "a combo lands first, may crit, and makes no other", .attacker = {{Stat::Combo, 10000}, {Stat::ComboDmgAdd, 5000}, {Stat::NormalCrit, 5000}},
     .rolls = {1, 1, 1, 0.5f, 1, 0.5f}, .targetLoses = 400, .texts = {Combo, CritDamage, Damage}},
    {.name = "a dodged hit is countered, and the counter is not", .attacker = {{Stat::Def, 20}, {Stat::Cnt, 10000}},
     .target = {{Stat::Dodge, 5000}, {Stat::Cnt, 10000}, {Stat::CntDmgAdd, 5000}}, .rolls = {0.5f}, .attackerLoses = 120, .texts = {Dodge, Cnt, Damage}},
    {.name = "a stun", .attacker = {{Stat::Stun, 9000}}, .rolls = {1, 1, 1, 1, 0.5f}, .targetLoses = 100, .stuns = true},
    {.name = "stuns stop at 50%", .attacker = {{Stat::Stun, 9000}}, .rolls = {1, 1, 1, 1, 0.51f}, .targetLoses = 100},
    {.name = "a boss shrugs it off", .attacker = {{Stat::Stun, 9000}}, .rolls = {1, 1, 1, 1, 0.1f}, .targetLoses = 100, .onBoss = true},
};
// clang-format on

TEST_F(DamageTest, WorkedNumbers)
{
    std::vector<EFlyTextType> texts;
    GameEntry::Event().Subscribe<BattleFlyTextEventArgs>(
        &m_Battle, [&](const BattleFlyTextEventArgs& e) { texts.push_back(e.TextType); });
    for (const WorkedHit& hit : kWorkedHits) {
        SCOPED_TRACE(hit.name);
        // Each row gets fresh roles, so no loss or stun carries over from the row before.
        const auto attacker = Ally(Vec3(0), hit.byBoss ? kThunderhead : kPuffling);
        const auto target = Monster(Vec3(0), hit.onBoss ? kThunderhead : kPuffling);
        Arrange(*attacker, Vec3(0), hit.attacker);
        Arrange(*target, Vec3(0), hit.target);
        size_t drawn = 0;
        texts.clear();

        // The hit takes the attacker's attributes as a snapshot, so it must come after Arrange.
        BattleDamageHelper::DamageTarget(
            {attacker->Id(), attacker->Snapshot(), ECampType::Player, target, hit.ratio, hit.type},
            [&] { return EntryOr(hit.rolls, drawn++, 1); });

        EXPECT_NEAR(Lost(target), hit.targetLoses, 1e-4);
        EXPECT_NEAR(Lost(attacker), hit.attackerLoses, 1e-4);
        EXPECT_EQ(target->IsStun(), hit.stuns);
        // Losses and stun are there at once, but the texts travel through the event queue and
        // arrive only with a step.
        Step();
        EXPECT_THAT(texts, ElementsAreArray(hit.texts));
    }
}

TEST_F(DamageTest, ARefreshKeepsRunningBuffsAndDropsWhatThePlayerHasLost)
{
    const auto role = Ally();
    BattleAttributes& attributes = *role->BattleAttributeData();
    // The last argument is the base speed of 5 that the later checks start from; the MoveSpeed of
    // 8 among the values does not enter into them.
    attributes.InitAttributes({{Stat::Hp, 100}, {Stat::AtkSpeed, 50}, {Stat::MoveSpeed, 8}, {Stat::Dodge, 1000}}, 5);
    EXPECT_EQ(attributes.FinalNormalSpd(), 10);
    role->AddBuff(kChill, {});
    const AttributeSnapshot before = attributes.Clone();

    attributes.RefreshAllAttribute({{Stat::Hp, 300}, {Stat::SpeedReduce, 1000}});

    // The buff's 40% and the new 10% add up: 5 * (1 - 0.4 - 0.1) = 2.5.
    EXPECT_DOUBLE_EQ(attributes.FinalMoveSpd(), 5 * 0.5);
    // Dodge is not among the new values, so it falls to zero instead of keeping its 1000.
    EXPECT_EQ(attributes[Stat::Dodge], 0);
    EXPECT_EQ(attributes.FinalNormalSpd(), BattleAttributes::GetDefaultVal(Stat::AtkSpeed));
    // A higher maximum does not heal: health stays at 100 of 300.
    EXPECT_EQ(attributes.Hp(), 100);
    // The earlier snapshot keeps its old values, while a new one must show the refreshed maximum.
    EXPECT_EQ(before->MaxHp(), 100);
    EXPECT_EQ(attributes.Clone()->MaxHp(), 300);
    // Just past the buff's two seconds, so only the refreshed 10% is left.
    Advance(2.1s);
    EXPECT_DOUBLE_EQ(attributes.FinalMoveSpd(), 5 * 0.9);
}

TEST_F(DamageTest, ACoveringBuffIsRestartedAndNotStacked)
{
    const auto role = Ally();
    // The factor stretches the two seconds to three.
    role->AddBuff(kChill, {}, 1.5f);
    Advance(2s);
    role->AddBuff(kChill, {});
    // At 4.9 seconds the slowdown still holds: the second call at 2 restarted the longer buff for
    // its full three seconds, up to 5. Left alone it would have ended at 3, and replaced by the
    // shorter one at 4. The value is 0.4 and not 0.8, so nothing is stacked.
    Advance(2.9s);
    EXPECT_DOUBLE_EQ((*role->BattleAttributeData())[Stat::SpeedReduce], 0.4);
    Advance(0.2s);
    EXPECT_EQ((*role->BattleAttributeData())[Stat::SpeedReduce], 0);
}

} // namespace

} // namespace Vantor
