#pragma once

#include "HotfixBusiness/Battle/BattleCtrl.h"
#include "HotfixBusiness/Battle/Map/MapGrid.h"

namespace Vantor {

// A square of the X-Z plane.
struct CellId {
    auto operator<=>(const CellId&) const = default;

    int x = 0;
    int z = 0;
};

// The battle's map: it knows the numbered points, and shows the scenery of the 3 x 3 cells around the camera's focus.
class MapCtrl final : public BattleCtrl {
public:
    static constexpr float kCellSize = 15;

    using BattleCtrl::BattleCtrl;

    void Create() override;
    void Enter() override;
    void Leave() override;
    void Destroy() override;

    // Takes the description of the battle's present map, hiding what is shown of the last. If it cannot be loaded,
    // the player is told, and the task is cancelled.
    Task<> LoadMapData();
    // Waits for the description, shows the always-shown items, and starts on the cells.
    Task<> LoadAll();
    void UnLoadAll();
    Task<> RefreshGrid();

    // The always-shown items are up.
    bool MapNoRemoveGridLoaded() const { return m_MapNoRemoveGridLoaded; }
    // They are up or on their way.
    bool HasScenery() const { return m_NoRemoveGrid && m_NoRemoveGrid->IsLoaded(); }

    // The origin for a point that the map lacks.
    Vec3 GetPos(int point) const;
    // None before the description is loaded, and on a map that the camera frames wherever its focus goes.
    std::optional<MapFraming> Framing() const { return m_MapCollector ? m_MapCollector->Framing : std::nullopt; }
    // The Euler angles of a compass direction: 1 is +Z, up to 8 clockwise, and 0 one of them at random.
    static Vec3 GetAngles(int dir);

    static CellId GetVec3Int(Vec3 position, float sizeX, float sizeZ);
    // The square around `center`, in a spiral from the inside out.
    static std::vector<CellId> GetSurroundCell(CellId center, int range);

private:
    void SortIntoCells();
    void OnCamMove();
    CellId FocusCell() const;

    std::shared_ptr<const MapCollector> m_MapCollector;
    std::map<CellId, MapGrid> m_GridItemDict; // only cells with items
    std::optional<MapGrid> m_NoRemoveGrid;
    CellId m_FosCusPos;
    bool m_IsLoadingData = false;
    bool m_MapNoRemoveGridLoaded = false;
};

} // namespace Vantor
