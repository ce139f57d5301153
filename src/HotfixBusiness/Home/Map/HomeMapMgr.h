#pragma once

#include "HotfixBusiness/Home/Map/SceneLayerUpdater.h"
#include "HotfixBusiness/Module/BaseModule.h"

namespace Vantor {

struct MoveCameraToTargetEventsArgs;

// Shows the home's map around the camera for as long as the player is there.
class HomeMapMgr final : public BaseModule {
public:
    void OnInit() override;

    // Ends with LoadSceneComplete; or, without a usable description, with a dialog that quits.
    Task<> LoadMapSceneItem();
    void ClearAll();

    void OnCamMove();
    void CameraMoveTarget(Vec3 position);

    Task<> OnSetHomeCam();
    static EMapLayerName GetShowLayer() { return EMapLayerName::Level1; }
    void OnCameraShowLevelChange();
    // Only reserves the id.
    void LoadGround();
    void OnEnterHomeMove() {}
    void HomeEnterCameraMove() {}

    bool LoadSceneComplete = false;
    std::shared_ptr<const Vantor::MapSceneItem> MapSceneItem; // kept for the run
    bool inHome = false;
    int ground = 0;
    std::shared_ptr<SceneLayerUpdater> curSceneLayerUpdater;

private:
    void SortIntoCells();
    void OnMapMove() { OnCamMove(); }
    void OnMoveCameraToTarget(const MoveCameraToTargetEventsArgs& event);

    std::map<EMapLayerName, std::shared_ptr<SceneLayerUpdater>> m_UpdaterDic;
    std::shared_ptr<SceneLayerUpdater> m_NoRemoveSceneLayerUpdater;
};

} // namespace Vantor
