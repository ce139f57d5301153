/*
 * Reads the description of the home's map from JSON and answers lookups in it. The layers say how
 * cells are sized and streamed, the objects say what stands where, and the dictionary turns an
 * object's asset name into the path it is shown from.
 */
#include "HotfixBusiness/Home/Map/MapSceneItem.h"

#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"

namespace Vantor {

VANTOR_CLASS(MapObjCollector);

void SceneSplitLayer::Load(const Fields& fields)
{
    fields.Read("LayerName", LayerName);
    fields.Read("Priority", Priority);
    fields.Read("SizeX", SizeX);
    fields.Read("SizeZ", SizeZ);
    fields.Read("LoadRange", LoadRange);
    fields.Read("UnLoadRange", UnLoadRange);
    // Positions are divided by these sizes to find their cell: with a SizeX of 10, an x of 25
    // falls into cell 2. A size of zero would give no usable number.
    if (SizeX <= 0 || SizeZ <= 0) {
        throw FormatError("The cells of a map's layer need a size");
    }
}

void MapObjData::Load(const Fields& fields)
{
    fields.Read("AssetName", AssetName);
    fields.Read("Layer", Layer);
    fields.Read("Pos", Pos);
    fields.Read("Rot", Rot);
    fields.Read("Scale", Scale);
    fields.Read("Flip", Flip);
    fields.Read("NoRemove", NoRemove);
}

std::shared_ptr<const MapSceneItem> MapSceneItem::Load(const std::string& path)
{
    const auto description = std::make_shared<MapSceneItem>();
    ReadJsonAsset(path, *description);
    return description;
}

void MapSceneItem::Load(const Fields& fields)
{
    fields.Read("PrefabPath", PrefabPath);
    fields.Read("SceneSplitLayers", SceneSplitLayers);
    fields.Read("AssetPathDic", AssetPathDic);
    fields.Read("MapObjDatas", MapObjDatas);
}

std::optional<std::string> MapSceneItem::GetAssetPath(const std::string& assetName) const
{
    const auto found = AssetPathDic.find(assetName);
    if (found == AssetPathDic.end()) {
        Log::Error("not find: {}", assetName);
        // Callers take the empty result as a reason to skip the object, so one unknown name does
        // not stop the rest of its cell.
        return std::nullopt;
    }
    return found->second;
}

const SceneSplitLayer* MapSceneItem::GetSceneSplitLayer(EMapLayerName layerName) const
{
    // Compares the whole value, not single bits, and the first match wins. The pointer leads into
    // SceneSplitLayers, so whoever keeps it must keep the description too, as SceneLayerUpdater
    // does.
    const auto found = std::ranges::find(SceneSplitLayers, layerName, &SceneSplitLayer::LayerName);
    if (found == SceneSplitLayers.end()) {
        Log::Error("not find : {}", EnumName(layerName));
        return nullptr;
    }
    return &*found;
}

void MapObjCollector::Load(const Fields& fields)
{
    // The keys below begin in lower case, unlike those of the description.
    Behaviour::Load(fields);
    fields.Read("layerName", LayerName);
    fields.Read("noRemove", NoRemove);
}

} // namespace Vantor
