#pragma once

#include "Engine/Core/Assets.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Node.h"

#include <map>
#include <optional>

namespace Vantor {

// Bits.
VANTOR_ENUM(EMapLayerName, All = -1, Level1 = 1, Level2 = 2, Level3 = 4);
// The radius, in cells, of a square around the focus.
VANTOR_ENUM(EMapLoadRange, Const, GridOfNine, GridOfTwentyFive);

// How one layer of the map streams.
struct SceneSplitLayer {
    void Load(const Fields& fields);

    EMapLayerName LayerName = EMapLayerName::Level1;
    int Priority = 0;
    float SizeX = 0;
    float SizeZ = 0; // along the world's Y
    EMapLoadRange LoadRange = EMapLoadRange::Const;
    EMapLoadRange UnLoadRange = EMapLoadRange::Const;
};

// One object of the map.
struct MapObjData {
    void Load(const Fields& fields);

    std::string AssetName;
    EMapLayerName Layer = EMapLayerName::Level1;
    Vec3 Pos{0};
    Vec3 Rot{0};
    Vec3 Scale{1};
    int Flip = 0;          // 1 in x, 2 in y, 3 in both
    bool NoRemove = false; // shown for the whole visit
};

// The description of the home's map.
struct MapSceneItem final : Asset {
    static std::shared_ptr<const MapSceneItem> Load(const std::string& path);
    void Load(const Fields& fields);

    // These log what they do not find.
    std::optional<std::string> GetAssetPath(const std::string& assetName) const;
    const SceneSplitLayer* GetSceneSplitLayer(EMapLayerName layerName) const;

    std::string PrefabPath;
    std::vector<SceneSplitLayer> SceneSplitLayers;
    std::map<std::string, std::string> AssetPathDic;
    std::vector<MapObjData> MapObjDatas;
};

// Marks, for whoever lays out a map, the layer of the objects below it. The game does not read it.
class MapObjCollector final : public Behaviour {
public:
    void Load(const Fields& fields) override;

    EMapLayerName LayerName = EMapLayerName::Level1;
    bool NoRemove = false;
};

} // namespace Vantor
