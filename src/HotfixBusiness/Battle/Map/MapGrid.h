#pragma once

#include "Engine/Core/Task.h"
#include "HotfixBusiness/Battle/Map/MapCollector.h"

namespace Vantor {

// One cell of a map: the items that are shown and hidden together.
class MapGrid final : public Object {
public:
    MapGrid(std::shared_ptr<const MapCollector> map, std::string entityGroup, bool isNotRemove)
        : m_Map(std::move(map)), m_EntityGroup(std::move(entityGroup)), m_IsNotRemove(isNotRemove)
    {}

    // An item of the grid's own map.
    void AddMapItemData(const MapItemData& data) { m_ItemDataList.push_back(&data); }

    // From the start of a load on.
    bool IsLoaded() const { return m_Loaded; }
    // Ends when every item is up, has failed, or was unloaded meanwhile.
    Task<> Load();
    void Unload();

private:
    Task<> ShowItems();

    std::shared_ptr<const MapCollector> m_Map;
    std::string m_EntityGroup;
    std::vector<const MapItemData*> m_ItemDataList;
    std::vector<int> m_LoadEntityIdList;
    Task<> m_Loading;
    bool m_IsNotRemove;
    bool m_Loaded = false;
};

} // namespace Vantor
