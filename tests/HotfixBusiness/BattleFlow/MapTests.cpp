/*
 * Tests the battle map from three sides: the arithmetic of cells and directions, the showing and
 * hiding of items as the focus moves, and the content tables. The focus test writes a small map
 * description of its own, starts a main-line battle and counts the shown nodes after each move.
 * The table test loads the real descriptions and starts no battle itself.
 */
#include "HotfixBusiness/Battle/Control/FocusCtrl.h"
#include "HotfixBusiness/BattleFlow/BattleFlowTest.h"

namespace Vantor {
namespace {

using MapTest = BattleFlowTest;

TEST_F(MapTest, CellsAndDirections)
{
    // 14.9995 is a hair short of the edge at 15 and still counts as cell 1, while 14.9 stays in
    // cell 0. Below zero the cell is rounded down: -0.5 / 15 gives -1, not 0.
    EXPECT_EQ(MapCtrl::GetVec3Int({14.9995f, 0, 30}, 15, 15), (CellId{1, 2}));
    EXPECT_EQ(MapCtrl::GetVec3Int({14.9f, 0, -0.5f}, 15, 15), (CellId{0, -1}));
    // The centre comes first, then its eight neighbours in one turn around it. The comparison is
    // ordered, so another walk over the same cells fails.
    const std::vector<CellId> spiral{{5, 0}, {6, 0}, {6, 1}, {5, 1}, {4, 1}, {4, 0}, {4, -1}, {5, -1}, {6, -1}};
    EXPECT_EQ(MapCtrl::GetSurroundCell({5, 0}, 1), spiral);
    // Both values fit 45 degrees a step from direction 1: (3 - 1) * 45 = 90 and (8 - 1) * 45 =
    // 315.
    EXPECT_NEAR(MapCtrl::GetAngles(3).y, 90, 0.01);
    EXPECT_NEAR(MapCtrl::GetAngles(8).y, 315, 0.01);
}

TEST_F(MapTest, CellsFollowTheFocusAndAnItemThatFailsIsSkipped)
{
    const std::string folder = std::string(AssetUtility::kHotfix) + "EntityPrefabs/";
    WriteAsset(folder + "MapCollector/meadow.asset", fmt::format(R"({{
        "Assets": [{{"name": "sea", "template": "{0}Map/Meadow/ground.template"}},
                   {{"name": "bit", "template": "{0}Map/Meadow/bit.template"}},
                   {{"name": "lost", "template": "{0}Map/lost.template"}}],
        "Items": [{{"asset": "lost", "notRemove": true}}, {{"asset": "unnamed", "notRemove": true}},
                  {{"asset": "sea", "notRemove": true}},
                  {{"asset": "bit", "position": [-1, 0, 1]}},
                  {{"asset": "bit", "position": [31, 0, 1]}}, {{"asset": "bit", "position": [44, 0, 29]}}]}})",
                                                                 folder));
    StartMainLine(1);
    Show();
    // One error for "lost" and one for "unnamed", which has no entry in Assets. Both stand before
    // "sea", so the ground shows only if a failed item does not end the loading.
    EXPECT_EQ(TakeErrors().size(), 2);
    // The counts fit cells of 15 and a view of one cell around the focus. At 14 the focus is in
    // cell 0 and sees the bit at -1; at 16 it is in cell 1 and sees those at 31 and 44; at 61 it
    // is in cell 4 and sees none.
    for (const auto& [x, bits] : {std::pair{14.0f, 1}, {16.0f, 2}, {61.0f, 0}, {1.0f, 1}}) {
        Ctrl<FocusCtrl>().MoveToPos({x, 0, 1}, 0);
        Step(6);
        EXPECT_EQ(CountShown("/bit"), bits) << "at " << x;
        EXPECT_EQ(CountShown("/ground"), 1);
    }
    // Leaving also takes away the ground, which notRemove kept through every move.
    m_Battles.LeaveBattle(EBattleMode::Normal);
    EXPECT_EQ(CountShown("/Map/"), 0);
}

// The content build cannot see these references, and a point that is missing silently becomes the origin.
TEST_F(MapTest, EveryMapHasItsAssetsAndThePointsThatTheTablesNameInsideItsBoundary)
{
    const cfg::Tables& tables = GameEntry::Tables();
    const auto describe = [&](int mapId) {
        return Assets::Load<MapCollector>(fmt::format("{}EntityPrefabs/MapCollector/{}.asset", AssetUtility::kHotfix,
                                                      tables.TbMap_Type().Get(mapId).MapScene));
    };
    const auto expectPoint = [&](int mapId, int point) {
        const std::vector<float>& edge = tables.TbMap_Type().Get(mapId).Boundary;
        // Boundary holds the two x limits first and then the two z limits, hence the indices 0, 2
        // and 1, 3.
        const Bounds field{{edge.at(0), 0, edge.at(2)}, {edge.at(1), 0, edge.at(3)}};
        const auto map = describe(mapId);
        // The key is checked first, because the origin given for a missing point may well lie
        // inside the field and pass.
        EXPECT_TRUE(map->PointDict.contains(point) && field.Contains(map->GetPointPos(point))) << mapId << ":" << point;
    };
    for (const cfg::Map_Type& row : tables.TbMap_Type().DataList()) {
        expectPoint(row.Id, row.BornPoint);
        const auto map = describe(row.Id);
        for (const MapItemData& item : map->MapItemDataList) {
            EXPECT_NE(map->GetAssetPath(item.AssetName), "") << item.AssetName;
        }
    }
    for (const cfg::Map_Monster& group : tables.TbMap_Monster().DataList()) {
        for (const cfg::MonsterSpawn& spawn : group.MonsterList) {
            expectPoint(group.MapId, spawn.MonsterSpawnPoint);
        }
    }
    for (const cfg::Battle_Main& level : tables.TbBattle_Main().DataList()) {
        expectPoint(level.MapId, level.BossBorn);
        expectPoint(level.MapId, level.MapTransPoint);
    }
    for (const cfg::Battle_Dungeon& step : tables.TbBattle_Dungeon().DataList()) {
        expectPoint(step.MapId, step.BossBorn);
    }
}

} // namespace
} // namespace Vantor
