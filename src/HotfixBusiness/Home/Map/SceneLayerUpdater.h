#pragma once

#include "HotfixBusiness/Home/Map/MapSceneItem.h"

namespace Vantor {

class SceneLayerUpdater;

using MapCell = glm::ivec3; // z is 0

// The objects in one cell of one layer. Pooled.
class CellItem {
public:
    static std::shared_ptr<CellItem> Create(MapCell pos, const SceneLayerUpdater& updater);

    void AddMapObj(const MapObjData& data) { ObjDataList.push_back(&data); }
    // An object that cannot be shown is logged and left out.
    Task<> Load();
    void Unload();
    void Clear();

    MapCell Pos{0};
    std::vector<const MapObjData*> ObjDataList;
    bool loaded = false;
    std::vector<int> loadEntityIdList;
    const SceneLayerUpdater* sceneLayerUpdater = nullptr;
};

// Keeps those cells of one layer shown that lie around the camera's focus. Pooled.
class SceneLayerUpdater {
public:
    // Throws if the description has no settings for the layer.
    static std::shared_ptr<SceneLayerUpdater> Create(std::shared_ptr<const MapSceneItem> description,
                                                     EMapLayerName layerName);

    static MapCell GetVec3Int(Vec3 position, const Vantor::SceneSplitLayer& layer);
    // The square around `center`, as an anticlockwise spiral from the middle.
    static void GetSurroundCell(std::vector<MapCell>& result, MapCell center, EMapLoadRange range);

    // `data` is one of the description's.
    void AddMapObj(const MapObjData& data);
    Task<> Start();
    void OnCamMove();
    Task<> RefreshCell();
    Task<> LoadAll();
    void UnloadAll();
    void Clear();

    // Looks at a site for a moment: framed in the band that the main form leaves free, with the captain in it too
    // where both fit.
    static void MoveCameraToTarget(Vec3 target);
    void HomeEnterMove() {}

    const MapSceneItem& Description() const { return *m_Description; }

    EMapLayerName LayerName = EMapLayerName::Level1;
    const Vantor::SceneSplitLayer* SceneSplitLayer = nullptr;
    MapCell camPos{0};
    std::vector<MapCell> loadedCellIdList; // in the order of their showing

private:
    struct ByRowAndColumn {
        bool operator()(MapCell a, MapCell b) const { return std::pair(a.y, a.x) < std::pair(b.y, b.x); }
    };

    MapCell FocusCell() const;
    Task<> Load(const std::vector<MapCell>& cells);

    std::shared_ptr<const MapSceneItem> m_Description;
    std::map<MapCell, std::shared_ptr<CellItem>, ByRowAndColumn> m_CellItemDic; // no cell is empty
    std::vector<MapCell> m_TmpList;
};

} // namespace Vantor
