#include "HotfixBusiness/Home/Map/SceneLayerUpdater.h"

#include "Framework/Pool/ReferencePool.h"
#include "HotfixBusiness/Home/HomeScene.h"
#include "HotfixBusiness/Home/Map/MapObjEntity.h"
#include "HotfixFramework.Runtime/Camera/CameraComponent.h"

namespace Vantor {
namespace {

const MapCell kNowhere{10000};

// A value just short of a border counts as on it.
int CellNumber(float value)
{
    constexpr float kTolerance = 0.001f;
    return std::abs(value - std::round(value)) < kTolerance ? RoundToInt(value) : FloorToInt(value);
}

// The entity component has logged a failure.
Task<> HoweverItEnds(Task<Ref<MapObjEntity>> showing)
{
    co_await Settled(showing);
}

} // namespace

std::shared_ptr<CellItem> CellItem::Create(MapCell pos, const SceneLayerUpdater& updater)
{
    const auto cell = ReferencePool::Acquire<CellItem>();
    cell->Pos = pos;
    cell->sceneLayerUpdater = &updater;
    return cell;
}

Task<> CellItem::Load()
{
    std::vector<Task<>> shows;
    if (!std::exchange(loaded, true)) {
        for (const MapObjData* data : ObjDataList) {
            if (const auto asset = sceneLayerUpdater->Description().GetAssetPath(data->AssetName)) {
                const int id = loadEntityIdList.emplace_back(EntityComponentExtension::GenEntityId());
                shows.push_back(HoweverItEnds(AwaitableExtensions::ShowEntityAsync<MapObjEntity>(
                    id, *asset, HomeScene::kMapGroup, sceneLayerUpdater->SceneSplitLayer->Priority, *data)));
            }
        }
    }
    return WhenAll(shows);
}

void CellItem::Unload()
{
    loaded = false;
    for (const int id : std::exchange(loadEntityIdList, {})) {
        GameEntry::Entity().HideEntity(id);
    }
}

void CellItem::Clear()
{
    Unload();
    sceneLayerUpdater = nullptr;
    ObjDataList.clear();
}

std::shared_ptr<SceneLayerUpdater> SceneLayerUpdater::Create(std::shared_ptr<const MapSceneItem> description,
                                                             EMapLayerName layerName)
{
    const auto updater = ReferencePool::Acquire<SceneLayerUpdater>();
    updater->SceneSplitLayer = description->GetSceneSplitLayer(layerName);
    if (!updater->SceneSplitLayer) {
        throw MissingKeyError("The home's map has no layer " + EnumName(layerName));
    }
    updater->m_Description = std::move(description);
    updater->LayerName = layerName;
    updater->camPos = kNowhere;
    return updater;
}

MapCell SceneLayerUpdater::GetVec3Int(Vec3 position, const Vantor::SceneSplitLayer& layer)
{
    return {CellNumber(position.x / layer.SizeX), CellNumber(position.y / layer.SizeZ), 0};
}

void SceneLayerUpdater::GetSurroundCell(std::vector<MapCell>& result, MapCell center, EMapLoadRange range)
{
    result.clear();
    const int side = 2 * std::clamp(static_cast<int>(range), 0, static_cast<int>(EMapLoadRange::GridOfTwentyFive)) + 1;
    MapCell at{0};
    MapCell step{0, -1, 0};
    for (int i = 0; i < side * side; ++i) {
        result.push_back(center + at);
        const bool isCorner = at.x == at.y || (at.x < 0 && at.x == -at.y) || (at.x > 0 && at.x == 1 - at.y);
        if (isCorner) {
            step = {-step.y, step.x, 0};
        }
        at += step;
    }
}

void SceneLayerUpdater::AddMapObj(const MapObjData& data)
{
    const MapCell pos = GetVec3Int(data.Pos, *SceneSplitLayer);
    std::shared_ptr<CellItem>& cell = m_CellItemDic[pos];
    if (!cell) {
        cell = CellItem::Create(pos, *this);
    }
    cell->AddMapObj(data);
}

Task<> SceneLayerUpdater::Start()
{
    camPos = FocusCell();
    return RefreshCell();
}

void SceneLayerUpdater::OnCamMove()
{
    if (FocusCell() != camPos) {
        Start();
    }
}

Task<> SceneLayerUpdater::RefreshCell()
{
    GetSurroundCell(m_TmpList, camPos, SceneSplitLayer->UnLoadRange);
    const auto isFar = [this](MapCell pos) { return std::ranges::count(m_TmpList, pos) == 0; };
    for (const MapCell& pos : loadedCellIdList) {
        if (isFar(pos)) {
            m_CellItemDic.at(pos)->Unload();
        }
    }
    std::erase_if(loadedCellIdList, isFar);

    GetSurroundCell(m_TmpList, camPos, SceneSplitLayer->LoadRange);
    return Load(m_TmpList);
}

Task<> SceneLayerUpdater::LoadAll()
{
    m_TmpList.clear();
    for (const auto& [pos, cell] : m_CellItemDic) {
        m_TmpList.push_back(pos);
    }
    return Load(m_TmpList);
}

void SceneLayerUpdater::UnloadAll()
{
    for (const MapCell& pos : std::exchange(loadedCellIdList, {})) {
        m_CellItemDic.at(pos)->Unload();
    }
}

void SceneLayerUpdater::Clear()
{
    for (auto& [pos, cell] : std::exchange(m_CellItemDic, {})) {
        ReferencePool::Release(std::move(cell));
    }
    loadedCellIdList.clear();
    SceneSplitLayer = nullptr;
    m_Description.reset();
}

void SceneLayerUpdater::MoveCameraToTarget(Vec3 target)
{
    GameEntry::Camera().MoveToTargetSmooth(target, {});
}

MapCell SceneLayerUpdater::FocusCell() const
{
    return GetVec3Int(GameEntry::Camera().GetCamFocusPos(), *SceneSplitLayer);
}

Task<> SceneLayerUpdater::Load(const std::vector<MapCell>& cells)
{
    std::vector<Task<>> loads;
    for (const MapCell& pos : cells) {
        const auto cell = m_CellItemDic.find(pos);
        if (cell != m_CellItemDic.end() && !cell->second->loaded) {
            loadedCellIdList.push_back(pos);
            loads.push_back(cell->second->Load());
        }
    }
    return WhenAll(loads);
}

} // namespace Vantor
