/*
 * Sorts the objects of the home's map into cells and starts their streaming around the camera.
 * OnSetHomeCam loads the description if needed, SortIntoCells hands the objects to one updater per
 * layer and one for those that stay, and camera events then go to curSceneLayerUpdater. That
 * pointer is null before the first sorting and after ClearAll, which is why the camera methods
 * test it.
 */
#include "HotfixBusiness/Home/Map/HomeMapMgr.h"

#include "HotfixBusiness/Event/HomeEvents.h"
#include "HotfixBusiness/Home/HomeScene.h"
#include "Main.Runtime/UI/UIInitRootForm.h"

namespace Vantor {
namespace {

constexpr char kDescriptionAsset[] = "Assets/Vantor/AssetsHotfix/ScriptObj/MapSceneItem.asset";

bool IsSingleLayer(EMapLayerName name)
{
    return name == EMapLayerName::Level1 || name == EMapLayerName::Level2 || name == EMapLayerName::Level3;
}

bool Includes(EMapLayerName layers, EMapLayerName layer)
{
    // True if `layers` has every bit of `layer`. A value of 3 includes Level1 and Level2 but not
    // Level3, as 3 & 4 is 0; All, being -1, includes each of them.
    return (static_cast<int>(layers) & static_cast<int>(layer)) == static_cast<int>(layer);
}

} // namespace

void HomeMapMgr::OnInit()
{
    GameEntry::Event().Subscribe<HomeCamMoveEventArgs>(this, &HomeMapMgr::OnMapMove);
    GameEntry::Event().Subscribe(this, &HomeMapMgr::OnMoveCameraToTarget);
}

Task<> HomeMapMgr::LoadMapSceneItem()
{
    LoadSceneComplete = false;
    try {
        // The type is qualified below because the member of the same name hides it inside the
        // class.
        if (!MapSceneItem) {
            MapSceneItem = co_await AwaitableExtensions::LoadAssetAsync<Vantor::MapSceneItem>(kDescriptionAsset);
        }
        // Runs on every load, even with the description kept, because ClearAll gives the updaters
        // back. A missing layer throws here and ends in the dialog, with LoadSceneComplete still
        // false.
        SortIntoCells();
    } catch (const std::exception& error) {
        UIInitRootForm::Fail(fmt::format("The home's map cannot be loaded: {}", error.what()));
        co_return;
    }
    const Task<> nearby = curSceneLayerUpdater->Start();
    // The flag is set only once both the cells near the camera and all the lasting objects have
    // finished showing. An entity that fails to show does not hold this up.
    co_await WhenAll(nearby, m_NoRemoveSceneLayerUpdater->LoadAll());
    LoadSceneComplete = true;
}

void HomeMapMgr::ClearAll()
{
    curSceneLayerUpdater.reset();
    for (auto& [name, updater] : std::exchange(m_UpdaterDic, {})) {
        ReferencePool::Release(std::move(updater));
    }
    ReferencePool::Release(std::exchange(m_NoRemoveSceneLayerUpdater, nullptr));
    // Both 0 and -1 mean that no id is reserved; LoadGround takes a new one in either case.
    if (ground > 0) {
        GameEntry::Entity().HideEntity(std::exchange(ground, -1));
    }
}

void HomeMapMgr::OnCamMove()
{
    if (curSceneLayerUpdater) {
        curSceneLayerUpdater->OnCamMove();
    }
}

void HomeMapMgr::CameraMoveTarget(Vec3 position)
{
    if (curSceneLayerUpdater) {
        SceneLayerUpdater::MoveCameraToTarget(position);
    }
}

Task<> HomeMapMgr::OnSetHomeCam()
{
    inHome = true;
    return LoadMapSceneItem();
}

void HomeMapMgr::OnCameraShowLevelChange()
{
    if (curSceneLayerUpdater) {
        // Unloaded before the switch, since only the old updater knows which of its cells are
        // loaded. While GetShowLayer returns Level1, this reloads the same layer around the focus.
        curSceneLayerUpdater->UnloadAll();
        curSceneLayerUpdater = m_UpdaterDic.at(GetShowLayer());
        curSceneLayerUpdater->Start();
    }
}

void HomeMapMgr::LoadGround()
{
    if (ground <= 0) {
        ground = EntityComponentExtension::GenEntityId();
    }
}

void HomeMapMgr::SortIntoCells()
{
    // Starts from empty updaters, or a second visit would add each object again.
    ClearAll();
    for (const SceneSplitLayer& layer : MapSceneItem->SceneSplitLayers) {
        if (IsSingleLayer(layer.LayerName)) {
            m_UpdaterDic[layer.LayerName] = SceneLayerUpdater::Create(MapSceneItem, layer.LayerName);
        } else {
            Log::Error("layer err: {}", EnumName(layer.LayerName));
        }
    }
    m_NoRemoveSceneLayerUpdater = SceneLayerUpdater::Create(MapSceneItem, EMapLayerName::Level1);

    for (const MapObjData& object : MapSceneItem->MapObjDatas) {
        if (object.NoRemove) {
            m_NoRemoveSceneLayerUpdater->AddMapObj(object);
            // A lasting object goes to this updater alone; in a streamed layer as well, it would
            // be shown twice.
            continue;
        }
        for (const auto& [name, updater] : m_UpdaterDic) {
            if (Includes(object.Layer, name)) {
                updater->AddMapObj(object);
            }
        }
    }
    curSceneLayerUpdater = m_UpdaterDic.at(GetShowLayer());
}

void HomeMapMgr::OnMoveCameraToTarget(const MoveCameraToTargetEventsArgs& event)
{
    CameraMoveTarget(event.pos);
}

} // namespace Vantor
