#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Render/Renderer.h"

namespace Vantor {

// One piece of scenery on a map. The fields that begin with Model place its sprite within it.
struct MapItemData {
    static constexpr int kFlipX = 1;
    static constexpr int kFlipY = 2;

    void Load(const Fields& fields);

    std::string AssetName;
    Vec3 Position{0};
    Vec3 EulerRotation{0};
    Vec3 Scale{1};
    int Flip = 0;
    SortingLayer SortingLayerId = SortingLayer::Ground;
    int OrderInLayer = 0;
    bool NotRemove = false; // shown wherever the camera is
    Vec3 ModelPosition{0};
    Vec3 ModelEulerRotation{90, 0, 0}; // lying flat
    Vec3 ModelScale{1};
};

// Where the battle camera may frame a map, in the battle's own space: the point that it frames, which follows the
// camera's focus, is kept between these corners.
struct MapFraming {
    void Load(const Fields& fields);

    Vec3 min{0};
    Vec3 max{0};
};

// The description of a battle map: its scenery and its numbered points, in the battle's own space.
struct MapCollector final : Asset {
    static std::shared_ptr<const MapCollector> Load(const std::string& path);
    void Load(const Fields& fields);

    // Empty for an unknown name.
    std::string GetAssetPath(const std::string& assetName) const;
    // The origin for an unknown point.
    Vec3 GetPointPos(int point) const;

    std::map<std::string, std::string> AssetPathDict;
    std::map<int, Vec3> PointDict;
    std::vector<MapItemData> MapItemDataList;
    // None on a map that the camera frames wherever its focus goes.
    std::optional<MapFraming> Framing;
};

} // namespace Vantor
