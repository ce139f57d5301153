// The cost of a frame of the real main line, HUD and draw list included, with the field kept full of monsters and
// bullets. It is measured at two sizes of the same density, and should grow in step.

#include "Engine/Core/Random.h"
#include "Engine/Render/ScenePainter.h"
#include "HotfixBusiness/Battle/BattleComponent2.h"
#include "HotfixBusiness/Battle/Bullet/BulletCtrl.h"
#include "HotfixBusiness/Battle/Role/RoleCtrl.h"
#include "HotfixBusiness/Battle/Spawn/SpawnCtrl.h"
#include "HotfixBusiness/GameEntryBusiness.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "bench/Measure.h"
#include "runner/Vocabulary.h"

#include <deque>

using namespace Vantor;

namespace {

// Has to be a multiple of the number of camp shapes, also after the growth: 60 monsters are 15
// groups of four. With a remainder, the wait for the exact count in Crowd could not be met.
constexpr int kMonsters = 60;
constexpr int kBullets = 200;
constexpr int kGrowth = 10;
constexpr int kWarmUpFrames = 90;
constexpr int kFrames = 300;
// The square's area grows with the monsters, which keeps the density: 60 of them get a side of
// about 26.8, and 600 one of about 84.9.
constexpr float kAreaPerMonster = 12;
constexpr int kCentrePoint = 6;
constexpr int kShipSkill = 3011000;
constexpr std::array kCampShapes{1001, 1002, 1101, 2002};
// Mostly straight shots, with a homing and a lobbed one.
constexpr std::array kBulletKinds{1, 2, 3, 3, 4, 5, 8, 11};

// The main line with its own monsters replaced by a crowd in which nobody dies.
class Crowd {
public:
    // Needs a battle that is already running, since the members below look up the battle and its
    // ship before this body starts.
    Crowd(Scenario::Run& run, int monsters) : m_Run(run), m_HalfSide(std::sqrt(monsters * kAreaPerMonster) / 2)
    {
        for (const int shape : kCampShapes) {
            cfg::MonsterSpawn& spawn = m_Camp.MonsterList.emplace_back();
            spawn.MonsterType = shape;
            spawn.MonsterSpawnPoint = kCentrePoint;
        }
        RoleCtrl& roles = *m_Battle.GetModule<RoleCtrl>();
        // The main line's own monsters and spawns go first, because the wait below compares the
        // number of enemies with `monsters` exactly.
        roles.HideAllMonster();
        m_Battle.GetModule<SpawnCtrl>()->Clear();
        roles.RetSetAndRecoverPlayerPos(kCentrePoint, 1, true, true);
        Toughen(m_Ship);
        for (size_t i = 0; i < monsters / kCampShapes.size(); ++i) {
            m_Groups.emplace_back(m_Battle, false, m_Camp).SpawnMonster();
        }
        // The monsters appear over the following frames, so they can be toughened and spread out
        // from their common spawn point only after this wait.
        run.AdvanceUntil([&] { return std::ssize(roles.EnemyEntityDict()) == monsters; }, 1s);
        for (const auto& [id, monster] : roles.EnemyEntityDict()) {
            Toughen(*monster);
            monster->GetNode().SetPosition(Anywhere());
        }
    }

    // The time of a frame includes replacing the bullets that were used up, the game's own frame
    // and the making of the draw list.
    double MedianFrameMs(size_t bullets)
    {
        std::vector<double> times;
        for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            FillUp(bullets);
            m_Run.Frame();
            m_Painter.PaintFrame();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        // A crowd that shrank, or a fight that ended, would make the later frames cheaper and the
        // median meaningless.
        if (!m_Battle.IsFight() ||
            m_Battle.GetModule<RoleCtrl>()->EnemyEntityDict().size() != m_Groups.size() * kCampShapes.size()) {
            throw Error("the crowd has not lasted");
        }
        // The warm-up frames stay unsorted in front, so the median of the 300 others is at 90 +
        // 150.
        std::sort(times.begin() + kWarmUpFrames, times.end());
        return times[kWarmUpFrames + kFrames / 2];
    }

private:
    static void Toughen(RoleEntity& role)
    {
        // The maximum is raised first, as the refill takes its amount from the final maximum.
        BattleAttributes& attributes = *role.BattleAttributeData();
        attributes.ChangeAttribute(cfg::EAttributeType::Hp, 1e9);
        attributes.UpdateHp(attributes.FinalMaxHp());
    }

    Vec3 Anywhere() const
    {
        // The square is centred on where the ship is now, so new bullets follow it if it moves.
        return m_Ship.Position() +
               Vec3{Random::Range(-m_HalfSide, m_HalfSide), 0, Random::Range(-m_HalfSide, m_HalfSide)};
    }

    void FillUp(size_t count)
    {
        const cfg::Tables& tables = GameEntry::Tables();
        BulletCtrl& bullets = *m_Battle.GetModule<BulletCtrl>();
        // Relies on Count rising with each bullet created; otherwise the loop would not end.
        while (bullets.Count() < count) {
            const Vec3 start = Anywhere();
            const Vec3 way = BattleMathHelper::Turned(kForward * 6.0f, Random::Range(0.0f, 360.0f));
            // The counter runs on from frame to frame, which keeps the mix steady: kind 3 is
            // listed twice and makes up a quarter of the shots.
            const int kind = kBulletKinds[m_Fired++ % kBulletKinds.size()];
            bullets.CreateBulletEntity(m_Ship, {&tables.TbSkill_Type().Get(kShipSkill),
                                                &tables.TbSkill_Bullet().Get(kind), start, start + way, way, 0, 10000});
        }
    }

    Scenario::Run& m_Run;
    IBattleMgr& m_Battle = *GameEntryBusiness::Battle2().NormalBattle();
    PlayerShipEntity& m_Ship = *m_Battle.GetModule<RoleCtrl>()->GetPlayerShipEntity();
    float m_HalfSide;
    cfg::Map_Monster m_Camp;
    // A deque leaves the groups where they are while more are added. They are destroyed before
    // `m_Camp`, from which they were made.
    std::deque<GroupMonster> m_Groups;
    ScenePainter m_Painter;
    size_t m_Fired = 0;
};

void Measure(const std::filesystem::path& folder)
{
    Scenario::Run run({.folder = folder});
    for (const Scenario::Line& line :
         Scenario::ReadScript(VANTOR_SOURCE_DIR "/tests/scenarios/common/login-to-battle.steps")) {
        Perform(run, Scenario::Words(line.text));
    }
    Perform(run, Scenario::Words("wait battle state NFight"));
    run.Advance(5s);
    // Set after the login and the five seconds of settling, so that warm-up and measured frames
    // are each a sixtieth of a second of game time.
    run.frameTime = 1s / 60.0;

    // Each crowd is gone at the end of its line, and the next one clears the same battle for
    // itself. A growth near 10 means that the cost rises in step with the size.
    const double small = Crowd(run, kMonsters).MedianFrameMs(kBullets);
    const double large = Crowd(run, kGrowth * kMonsters).MedianFrameMs(kGrowth * kBullets);
    fmt::print("{{\"name\": \"battle\", \"logic_ms\": {:.3f}, \"tenfold_ms\": {:.3f}, \"growth\": {:.1f}}}\n", small,
               large, large / small);
}

} // namespace

int main()
{
    return Bench::InScratchFolder("battle", Measure);
}
