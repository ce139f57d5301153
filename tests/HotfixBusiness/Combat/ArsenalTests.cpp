/*
 * Fires the weapons of the content tables one after another and expects each to hurt a target. The
 * fixture silences the ship's own fire, so that damage comes from the weapon under test; each test
 * then sets up one weapon and one victim, waits in Hurts and wipes the field with Clear. The ship
 * is shared by all the rounds of a test, so what one round leaves behind could spoil the next.
 */
#include "HotfixBusiness/Battle/Role/ShipTurretEntity.h"
#include "HotfixBusiness/Combat/CombatTest.h"
#include "HotfixBusiness/Module/BattleModule.h"
#include "HotfixBusiness/Module/SideCannonModule.h"

namespace Vantor {
namespace {

// Whether the rows and templates of each weapon fit together: one that never reaches or touches its target fails here.
class ArsenalTest : public CombatTest {
protected:
    ArsenalTest()
    {
        // With skills on automatic or the main turret in place, the ship could hurt the monster by
        // itself and hide a weapon that does nothing.
        GetModule<BattleModule>().IsAutoUseSkill = false;
        GameEntry::Entity().HideEntity(m_Ship->GetTurret(ShipEntity::kMainSlot));
    }

    // Compares with the loss at the start, not with zero, because the ship carries its damage from
    // one monster skill to the next.
    bool Hurts(const Ref<RoleEntity>& victim)
    {
        const double before = Lost(victim);
        return StepUntil([&] { return Lost(victim) > before; }, 5s);
    }

    void Clear()
    {
        // A monster or bullet left over could cause the next round's damage. The ship goes back to
        // the origin because the targets are placed by distances from there.
        Ctrl<RoleCtrl>().HideAllMonster();
        Ctrl<BulletCtrl>().HideAllBullet();
        m_Ship->GetNode().SetPosition(Vec3(0));
    }

    const cfg::Tables& m_Tables = GameEntry::Tables();
    Ref<PlayerShipEntity> m_Ship = Ship();
};

TEST_F(ArsenalTest, EveryCannonHurtsFromTheEdgeOfItsRange)
{
    constexpr int kSlot = 1001;
    auto& cannons = GetModule<SideCannonModule>();
    for (const cfg::Side_Cannon& cannon : m_Tables.TbSide_Cannon().DataList()) {
        if (cannon.Type != 1) {
            continue;
        }
        const auto owned = cannons.dic_SideCannon[cannon.ID] = std::make_shared<SideCannon>();
        owned->set_id(cannon.ID);
        owned->set_level(1);
        cannons.UpdateSideCannon(kSlot, cannon.ID);
        // On the far side from the slot.
        EXPECT_TRUE(Hurts(Monster({m_Tables.TbSkill_Type().Get(cannon.SkillType).AtkRange, 0, 1.5f}))) << cannon.ID;
        Clear();
    }
}

TEST_F(ArsenalTest, EveryHeroSkillHurts)
{
    for (const cfg::Hero_Star& star : m_Tables.TbHero_Star().DataList()) {
        SkillMgr& skills = *m_Ship->GetSkillMgr();
        // A hero with several star rows is tested once, with the first row met; after that the
        // ship already has a skill for that hero.
        if (!skills.GetSkillByHeroId(star.HeroId)) {
            const auto monster = Monster({4, 0, 5});
            skills.AddHeroSkill(star.UpActiveSkill, star.HeroId);
            skills.UseSkill(*skills.GetSkillByHeroId(star.HeroId));
            EXPECT_TRUE(Hurts(monster)) << star.HeroId;
            Advance(1s);
            Clear();
        }
    }
    // Spent effects may remain as children of the group, but those with a model must be inactive.
    EXPECT_THAT(
        GameEntry::Entity().GetEntityGroup(m_Battle.EntityGroupEffect)->Root().Children(),
        testing::Each(testing::Truly([](const Ref<Node>& node) { return !node->Find("model") || !node->IsActive(); })));
}

TEST_F(ArsenalTest, EveryMonsterSkillHurtsFromTheEdgeOfItsRange)
{
    m_Battle.BattleState = EBattleState::FightReady; // the ship lies still
    for (const cfg::Monster_Shape& shape : m_Tables.TbMonster_Shape().DataList()) {
        for (const int skillId : shape.SkillList) {
            const auto monster = Monster({0, 0, -m_Tables.TbSkill_Type().Get(skillId).AtkRange}, shape.Id);
            Advance(2s);
            monster->SetAttackTarget(m_Ship);
            // The skill id also serves as the hero id, which is the key by which the next line
            // finds the skill.
            monster->GetSkillMgr()->AddSkill(skillId, skillId);
            monster->GetSkillMgr()->UseSkill(*monster->GetSkillMgr()->GetSkillByHeroId(skillId));
            EXPECT_TRUE(Hurts(m_Ship)) << skillId;
            Clear();
        }
    }
}

} // namespace

} // namespace Vantor
