/*
 * Plays dungeon runs from the ready state to success, time-out, retry or early destruction. The
 * constructor picks the dungeon and creates its battle; StartFight waits for the ready state and
 * then reports it complete itself. Show is added by the tests that go on to look at shown
 * entities, the focus or the camera.
 */
#include "HotfixBusiness/Battle/Control/FocusCtrl.h"
#include "HotfixBusiness/Battle/Control/TimeCtrl.h"
#include "HotfixBusiness/Battle/Spawn/SpawnCtrl.h"
#include "HotfixBusiness/BattleEntities.h"
#include "HotfixBusiness/BattleFlow/BattleFlowTest.h"
#include "HotfixBusiness/Module/BattleDungeonModule.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"

namespace Vantor {
namespace {

class DungeonTest : public BattleFlowTest {
protected:
    DungeonTest()
    {
        // Create takes only the mode, so the dungeon and its level must be in the module first.
        GetModule<BattleDungeonModule>().BattleDungeonId = 101;
        GetModule<BattleDungeonModule>().BattleDungeonLevel = 1;
        Create(EBattleMode::Dungeon);
    }

    void StartFight()
    {
        ASSERT_TRUE(Reaches(EBattleState::FightReady));
        Step(5);
        m_Events.FireNow(DungeonFightReadyCompleteEventArgs::Create());
    }

    void SlayWave() const
    {
        for (const auto& [id, monster] : Ctrl<RoleCtrl>().EnemyEntityDict()) {
            Slay(*monster);
        }
    }
};

TEST_F(DungeonTest, EachWaveFollowsTheLastAndTheSuccessComesOnce)
{
    const auto& ends = Collect<BattleDungeonEndEventArgs>();
    const auto& bosses = Collect<BattleDungeonBossCreatedEventArgs>();
    StartFight();
    for (int wave = 1; wave <= 3; ++wave) {
        EXPECT_EQ(Ctrl<SpawnCtrl>().CurWave(), wave);
        // The comparison counts as 0 or 1: no boss in waves 1 and 2, one by wave 3.
        EXPECT_EQ(bosses.size(), wave == 3);
        SlayWave();
        Advance(2s);
    }
    ASSERT_EQ(ends.size(), 1);
    EXPECT_TRUE(ends[0].IsSuccess);
    EXPECT_FALSE(m_Battle->IsFight());
}

TEST_F(DungeonTest, ARetryAfterATimeOutAndALateDeathStartsAfreshWithOneFollowedShip)
{
    StartFight();
    Show();
    const size_t firstWave = CountShown("/Monster/");
    Ctrl<TimeCtrl>().SetBossTime(1);
    ASSERT_TRUE(Reaches(EBattleState::Fail));
    // The run is already lost, so this death comes late and must not spoil the retry.
    Slay(Ship());
    Advance(3s);

    // Asked for twice, the retry must still bring one ship and one wave's monsters.
    m_Events.FireNow(BattleDungeonRetryEventArgs::Create());
    m_Events.FireNow(BattleDungeonRetryEventArgs::Create());
    ASSERT_TRUE(Reaches(EBattleState::FightReady));
    Step(5);
    EXPECT_EQ(CountShown("/Ship/"), 1);
    EXPECT_EQ(CountShown("/Monster/"), firstWave);
    EXPECT_EQ(Ctrl<TimeCtrl>().BattleRemainingTime(), m_Battle->BattleDungeonCfg->Time);
    // Moved by hand, to show that the focus follows this ship and not the sunk one.
    Ship().GetNode().SetLocalPosition({3, 0, 4});
    Step();
    EXPECT_LT(glm::distance(Ctrl<FocusCtrl>().LocalPosition(), Ship().GetNode().LocalPosition()), 0.01f);
}

// The vault's camera is held to the ring's middle, so the shake of a sinking ship is the camera's own.
TEST_F(DungeonTest, TheSinkingShipShakesTheCameraThatTheRingHolds)
{
    StartFight();
    Show();
    const Ref<VirtualCamera>& camera = GameEntry::Camera().BattleVirtualCamera;
    ASSERT_TRUE(camera->HasFollowBounds());
    Slay(Ship());
    Step(3);
    EXPECT_GT(camera->NoiseAmplitude(), 0);
}

TEST_F(DungeonTest, ARunThatEndsAtAnyMomentLeavesNothingBehind)
{
    // Close together at first and then sparse, so that the end falls at many stages of the start.
    for (const int frames : {0, 1, 2, 3, 4, 5, 6, 8, 10, 15, 200}) {
        Create(EBattleMode::Dungeon);
        Ctrl<MapCtrl>().LoadAll();
        for (int i = 0; i < frames; ++i) {
            // Sent every frame, as the frame at which the battle is ready for it is not known.
            m_Events.Fire(DungeonFightReadyCompleteEventArgs::Create());
            Step();
        }
        m_Battles.DestroyBattle(EBattleMode::Dungeon);
        Step(10);
        EXPECT_EQ(EntitiesOutsideTheHome(), 0) << "after " << frames << " frames";
    }
}

} // namespace
} // namespace Vantor
