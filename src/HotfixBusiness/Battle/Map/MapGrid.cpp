/*
 * Shows and hides one cell's items as a unit. Load starts a show for each item and keeps the
 * shared task; Unload hides by the recorded entity ids, after which the cell can be loaded again.
 */
#include "HotfixBusiness/Battle/Map/MapGrid.h"

#include "HotfixBusiness/Battle/Map/MapItemEntity.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"
#include "HotfixFramework.Runtime/Entity/EntityComponentExtension.h"

namespace Vantor {
namespace {

constexpr int kAlwaysShownPriority = 11;
constexpr int kCellPriority = 10;

} // namespace

Task<> MapGrid::Load()
{
    // A repeated call gets the task of the first, even while that is still running.
    if (!std::exchange(m_Loaded, true)) {
        m_Loading = ShowItems();
    }
    return m_Loading;
}

Task<> MapGrid::ShowItems()
{
    std::vector<Task<Ref<MapItemEntity>>> shows;
    for (const MapItemData* item : m_ItemDataList) {
        std::string path = m_Map->GetAssetPath(item->AssetName);
        if (path.empty()) {
            Log::Error("The map has no asset named '{}'", item->AssetName);
            continue;
        }
        // The id is recorded before the show is asked for, so that Unload also reaches items still
        // on their way.
        const int entityId = m_LoadEntityIdList.emplace_back(EntityComponentExtension::GenEntityId());
        shows.push_back(AwaitableExtensions::ShowEntityAsync<MapItemEntity>(
            entityId, std::move(path), m_EntityGroup, m_IsNotRemove ? kAlwaysShownPriority : kCellPriority, *item));
    }
    // An item that fails has been logged, and the map does without it.
    for (const auto& show : shows) {
        co_await Settled(show);
    }
}

void MapGrid::Unload()
{
    m_Loaded = false;
    for (const int entityId : std::exchange(m_LoadEntityIdList, {})) {
        GameEntry::Entity().HideEntity(entityId);
    }
}

} // namespace Vantor
