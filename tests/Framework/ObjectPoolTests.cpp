/*
 * Checks when a pool lets go of its entries: by idle time, on request and by capacity. Each entry
 * notes its name on release, so the trace shows which went and in what order.
 */
#include "Framework/Pool/ObjectPoolComponent.h"
#include "Support/FrameworkTest.h"
#include "Support/Trace.h"

namespace Vantor {
namespace {

struct Entry : ObjectBase {
    using ObjectBase::ObjectBase;
    void Release(bool isShutdown) override { Trace::Note(Name()); }
};

struct ObjectPoolTest : FrameworkTest {
    Entry& Add(const std::string& name, bool spawned) { return pool.Register(std::make_unique<Entry>(name), spawned); }

    Trace trace;
    ObjectPoolComponent& pools = Components::Get<ObjectPoolComponent>();
    ObjectPool<Entry>& pool = pools.CreateObjectPool<Entry>("Test", SpawnMode::Multi,
                                                            {.autoReleaseInterval = 1, .capacity = 2, .expireTime = 5});
};

TEST_F(ObjectPoolTest, AnEntryExpiresOnlyAfterItsLastUserAndNeverWhileLocked)
{
    Entry& shared = Add("shared", true);
    Entry& locked = Add("locked", false);
    pool.SetLocked(&locked, true);
    // Registering as spawned counts as one use and this is the second, so after a single Unspawn 8
    // seconds pass without a release.
    EXPECT_EQ(pool.Spawn("shared"), &shared);
    pool.Unspawn(&shared);
    Advance(8s);
    pool.Unspawn(&shared);
    EXPECT_THROW(pool.Unspawn(&shared), InvalidArgumentError);
    // The idle time runs from the last Unspawn: 4 seconds are below the expiry time of 5, and 3
    // more exceed it.
    Advance(4s);
    EXPECT_EQ(Trace::Take(), "");
    Advance(3s);
    EXPECT_EQ(Trace::Take(), "shared");
    EXPECT_FALSE(pool.CanSpawn("shared"));

    pool.SetLocked(&locked, false);
    Add("used", true);
    pools.ReleaseAllUnused();
    EXPECT_EQ(Trace::Take(), "locked");
}

TEST_F(ObjectPoolTest, TheLongestIdleGoBeyondTheCapacity)
{
    for (const char* name : {"a", "b", "c", "d"}) {
        Add(name, false);
    }
    // Using "a" makes it the most recent, so "b" and "c" go to bring four entries down to two.
    pool.Unspawn(pool.Spawn("a"));
    Step();
    EXPECT_EQ(Trace::Take(), "b, c");
}

} // namespace
} // namespace Vantor
