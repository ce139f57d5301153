/*
 * Reads the JSON description of a battle map into lookup tables and a list of scenery items. The
 * asset names in the items are resolved through one table and point numbers through the other, so
 * the items need not repeat their paths. The two collector behaviours at the top take no part in
 * this reading.
 */
#include "HotfixBusiness/Battle/Map/MapCollector.h"

#include "Engine/Core/ClassRegistry.h"

namespace Vantor {
namespace {

struct MapAsset {
    void Load(const Fields& fields)
    {
        fields.Read("name", name);
        fields.Read("template", path);
    }

    std::string name;
    std::string path;
};

struct MapPoint {
    void Load(const Fields& fields)
    {
        fields.Read("id", id);
        fields.Read("position", position);
    }

    int id = 0;
    Vec3 position{0};
};

} // namespace

// These mark the items and points in a scene from which a description is made. They do nothing.
class MapItemCollector final : public Behaviour {
public:
    void Load(const Fields& fields) override
    {
        Behaviour::Load(fields);
        fields.Read("notRemove", NotRemove);
    }

    bool NotRemove = false;
};

class MapPointCollector final : public Behaviour {};

VANTOR_CLASS(MapItemCollector);
VANTOR_CLASS(MapPointCollector);

void MapItemData::Load(const Fields& fields)
{
    fields.Read("asset", AssetName);
    fields.Read("position", Position);
    fields.Read("rotation", EulerRotation);
    fields.Read("scale", Scale);
    fields.Read("flip", Flip);
    fields.Read("sortingLayer", SortingLayerId);
    fields.Read("order", OrderInLayer);
    fields.Read("notRemove", NotRemove);
    fields.Read("modelPosition", ModelPosition);
    fields.Read("modelRotation", ModelEulerRotation);
    fields.Read("modelScale", ModelScale);
}

void MapFraming::Load(const Fields& fields)
{
    fields.Read("min", min);
    fields.Read("max", max);
}

// The map is filled while still mutable and handed out as const. Each MapGrid keeps pointers into
// MapItemDataList, so the list must not change once grids have been made from it.
std::shared_ptr<const MapCollector> MapCollector::Load(const std::string& path)
{
    auto map = std::make_shared<MapCollector>();
    ReadJsonAsset(path, *map);
    return map;
}

void MapCollector::Load(const Fields& fields)
{
    std::vector<MapAsset> assets;
    fields.Read("Assets", assets);
    // Of two entries with the same name the later one wins, and the same goes for point ids below.
    for (const MapAsset& asset : assets) {
        AssetPathDict[asset.name] = asset.path;
    }
    std::vector<MapPoint> points;
    fields.Read("Points", points);
    for (const MapPoint& point : points) {
        PointDict[point.id] = point.position;
    }
    fields.Read("Items", MapItemDataList);
    fields.Read("Framing", Framing);
}

// MapGrid takes the empty result as a sign to log the name and skip the item.
std::string MapCollector::GetAssetPath(const std::string& assetName) const
{
    const auto found = AssetPathDict.find(assetName);
    return found == AssetPathDict.end() ? std::string() : found->second;
}

// A caller cannot tell an unknown point from one that really lies at the origin.
Vec3 MapCollector::GetPointPos(int point) const
{
    const auto found = PointDict.find(point);
    return found == PointDict.end() ? Vec3(0) : found->second;
}

} // namespace Vantor
