/*
 * Keeps the scenery around the camera's focus on show. LoadMapData reads the description and sorts
 * its items into cells of 15 x 15 units; LoadAll waits for that, shows the items that are always
 * visible and then the cells near the focus. While the battle is entered, camera moves load and
 * unload cells whenever the focus crosses into another one.
 */
#include "HotfixBusiness/Battle/Map/MapCtrl.h"

#include "Engine/Core/Random.h"
#include "HotfixBusiness/Battle/Control/FocusCtrl.h"
#include "HotfixBusiness/Battle/Flow/Essential.h"
#include "HotfixBusiness/Battle/IBattleMgr.h"
#include "HotfixBusiness/Battle/Role/BattleMathHelper.h"
#include "HotfixBusiness/Event/BattleEvents.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"

#include <ranges>

namespace Vantor {
namespace {

constexpr auto kDescriptionAsset = AssetUtility::FileAt(AssetUtility::kHotfix, "EntityPrefabs/MapCollector/{0}.asset");
constexpr int kShownRange = 1;
constexpr int kDirectionCount = 8;

// What lies a rounding error short of a border belongs to the cell beyond it.
int CellOf(float coordinate, float size)
{
    // The tolerance is in cells, so it is 0.015 units for a size of 15. There 29.99 counts as 30
    // and falls in cell 2, while 29.9 stays in cell 1.
    constexpr float kTolerance = 0.001f;
    const float cells = coordinate / size;
    const int nearest = RoundToInt(cells);
    return std::abs(cells - static_cast<float>(nearest)) <= kTolerance ? nearest : FloorToInt(cells);
}

} // namespace

void MapCtrl::Create()
{
    LoadMapData();
}

void MapCtrl::Enter()
{
    BattleCtrl::Enter();
    GameEntry::Event().Subscribe<BattleCamMoveEventArgs>(this, &MapCtrl::OnCamMove);
}

void MapCtrl::Leave()
{
    BattleCtrl::Leave();
    GameEntry::Event().UnsubscribeAll(this);
    UnLoadAll();
    m_MapNoRemoveGridLoaded = false;
}

void MapCtrl::Destroy()
{
    BattleCtrl::Destroy();
    // A battle that was never entered may have scenery too.
    CancelTasks();
    UnLoadAll();
}

Task<> MapCtrl::LoadMapData()
{
    // Raised before the first wait. On a change of map CreateComplte is already true from the last
    // one, and only this flag makes LoadAll wait for the new description.
    m_IsLoadingData = true;
    const std::string path = kDescriptionAsset(BattleMgr().MapTypeCfg->MapScene);
    m_MapCollector = co_await Essential(AwaitableExtensions::LoadAssetAsync<MapCollector>(path));
    SortIntoCells();
    m_IsLoadingData = false;
    SetCreateComplte(true);
}

void MapCtrl::SortIntoCells()
{
    // Must come before the clear, since the grids hold the ids of the entities they show and
    // nothing could hide those afterwards.
    UnLoadAll();
    const std::string& group = BattleMgr().EntityGroupMap;
    m_GridItemDict.clear();
    m_NoRemoveGrid.emplace(m_MapCollector, group, true);
    for (const MapItemData& item : m_MapCollector->MapItemDataList) {
        if (item.NotRemove) {
            m_NoRemoveGrid->AddMapItemData(item);
        } else {
            const CellId cell = GetVec3Int(item.Position, kCellSize, kCellSize);
            m_GridItemDict.try_emplace(cell, m_MapCollector, group, false).first->second.AddMapItemData(item);
        }
    }
}

Task<> MapCtrl::LoadAll()
{
    co_await WaitUntil([this] { return CreateComplte() && !m_IsLoadingData; });
    co_await Settled(m_NoRemoveGrid->Load());
    // The battle may have been left during the wait. UnLoadAll has then unloaded the grid, and no
    // cells may be started.
    if (HasScenery()) {
        m_MapNoRemoveGridLoaded = true;
        m_FosCusPos = FocusCell();
        RefreshGrid();
    }
}

void MapCtrl::UnLoadAll()
{
    for (MapGrid& grid : std::views::values(m_GridItemDict)) {
        grid.Unload();
    }
    if (m_NoRemoveGrid) {
        m_NoRemoveGrid->Unload();
    }
}

// Hides first, then loads. A cell that stays in range is not shown twice, as MapGrid::Load returns
// its earlier task. Wanted cells without items are not in the dictionary and are passed over.
Task<> MapCtrl::RefreshGrid()
{
    const std::vector<CellId> wanted = GetSurroundCell(m_FosCusPos, kShownRange);
    for (auto& [cell, grid] : m_GridItemDict) {
        if (std::ranges::find(wanted, cell) == wanted.end()) {
            grid.Unload();
        }
    }
    std::vector<Task<>> loads;
    for (const CellId cell : wanted) {
        if (const auto found = m_GridItemDict.find(cell); found != m_GridItemDict.end()) {
            loads.push_back(found->second.Load());
        }
    }
    return WhenAll(loads);
}

void MapCtrl::OnCamMove()
{
    if (const CellId cell = FocusCell(); cell != m_FosCusPos) {
        // Stored first, because RefreshGrid works from this member.
        m_FosCusPos = cell;
        RefreshGrid();
    }
}

CellId MapCtrl::FocusCell() const
{
    return GetVec3Int(BattleMgr().GetModule<FocusCtrl>()->LocalPosition(), kCellSize, kCellSize);
}

Vec3 MapCtrl::GetPos(int point) const
{
    return m_MapCollector ? m_MapCollector->GetPointPos(point) : Vec3(0);
}

Vec3 MapCtrl::GetAngles(int dir)
{
    return ToEuler(LookRotation(BattleMathHelper::GetDir(dir == 0 ? Random::Range(1, kDirectionCount + 1) : dir)));
}

// Height plays no part. With sizes of 15, x = -7 and z = 20 give cell (-1, 1), as rounding goes
// down and not towards zero.
CellId MapCtrl::GetVec3Int(Vec3 position, float sizeX, float sizeZ)
{
    return {CellOf(position.x, sizeX), CellOf(position.z, sizeZ)};
}

std::vector<CellId> MapCtrl::GetSurroundCell(CellId center, int range)
{
    const int side = 2 * range + 1;
    std::vector<CellId> cells;
    int x = 0;
    int z = 0;
    CellId heading{0, -1};
    for (int step = 0; step < side * side; ++step) {
        cells.push_back({center.x + x, center.z + z});
        // The heading makes a quarter turn at each corner of the spiral. For range 1 the offsets
        // run (0,0), (1,0), (1,1), (0,1), (-1,1), (-1,0), (-1,-1), (0,-1), (1,-1), so the nearest
        // cells start loading first.
        const bool isCorner = x == z || (x < 0 && x == -z) || (x > 0 && x == 1 - z);
        if (isCorner) {
            heading = {-heading.z, heading.x};
        }
        x += heading.x;
        z += heading.z;
    }
    return cells;
}

} // namespace Vantor
