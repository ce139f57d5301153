#include "HotfixBusiness/Home/Map/SceneLayerUpdater.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Framework/Pool/ReferencePool.h"
#include "HotfixBusiness/Home/Buildings/BreathingLightEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntity.h"
#include "HotfixBusiness/Home/Character/PlayerEntityManager.h"
#include "HotfixBusiness/Home/HomeManager.h"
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

// The band of the screen that the main form leaves to the village, in its canvas units: below the captain's bar, the
// purses and the buttons under them at the top, above the task, the furnace's row, the Auto button and the bottom bar
// at the foot. The form keeps these heights on every screen.
constexpr float kBarsAtTop = 260;
constexpr float kControlsAtFoot = 380;
constexpr float kSideMargin = 0.3f; // in the village's units
// How far a site reaches from the point that the camera looks at: its frame, and the count of the wood paid below it.
constexpr float kSiteAcross = 1.8f;
constexpr float kSiteAbove = 1.8f;
constexpr float kSiteBelow = 2.4f;

struct Span {
    float low;
    float high;

    float Clamp(float value) const { return low <= high ? std::clamp(value, low, high) : (low + high) / 2; }
};

// Where the middle of the view may be along one axis so that a thing from `from` to `to` lies within `band`, the band
// being given from the middle.
Span MiddleFor(float from, float to, Span band)
{
    return {to - band.high, from - band.low};
}

// The box that the captain is drawn in, with his shadow.
std::optional<Bounds> CaptainFigure()
{
    const Ref<PlayerEntity> captain = PlayerEntityManager::Instance().GetPlayerEntity();
    const Ref<SkeletonRenderer> skeleton = captain ? captain->GetNode().GetInChildren<SkeletonRenderer>() : nullptr;
    return skeleton && skeleton->IsRunning() ? skeleton->PosedBounds() : std::nullopt;
}

// How far the site's frame and the count below it reach across, where a lit frame stands on that point: frames differ
// in width, and a wide reach kept for all would cut a captain who could stand beside a narrow one.
Span SiteAcross(Vec3 site)
{
    constexpr float kOnSite = 0.1f;
    Span reach{site.x - kSiteAcross, site.x + kSiteAcross};
    for (const auto& [kind, light] : HomeManager::Instance().breathingLightEntities) {
        if (!light || !light->Visible() || glm::distance(Vec2(light->GetNode().Position()), Vec2(site)) > kOnSite) {
            continue;
        }
        bool drawn = false;
        for (const char* part : {"Frame", "Payment/Back"}) {
            const Ref<Node> node = light->GetNode().Find(part);
            const Ref<SpriteRenderer> sprite = node && node->IsActive() ? node->Get<SpriteRenderer>() : nullptr;
            if (sprite && sprite->GetSprite()) {
                const Bounds bounds = sprite->WorldBounds();
                reach = drawn ? Span{std::min(reach.low, bounds.min.x), std::max(reach.high, bounds.max.x)}
                              : Span{bounds.min.x, bounds.max.x};
                drawn = true;
            }
        }
        break;
    }
    return reach;
}

// The middle of the view that shows the site in the free band, and the captain there as well where both fit: the site
// in the band's middle unless the captain would be out of it, then moved toward him as far as the site stays in it.
// Where both do not fit, as on a narrow screen with the captain far beside the site, the site is kept whole, with its
// frame and count, which the look is for, and the captain is cut until his walk toward it brings him in.
Vec3 FramedLook(Vec3 site)
{
    const CameraComponent& cameras = GameEntry::Camera();
    const Vec3 camera = cameras.HomeVirtualCamera->GetNode().Position();
    const Vec2 screen = Screen::Size();
    const float halfHeight =
        std::abs(site.z - camera.z) * std::tan(glm::radians(cameras.HomeVirtualCamera->FieldOfView() / 2));
    const float halfWidth = halfHeight * screen.x / screen.y;
    const float canvasScale = std::min(screen.x / ScreenCanvas::kDesignWidth, screen.y / ScreenCanvas::kDesignHeight);
    const float perCanvasUnit = 2 * halfHeight / screen.y * canvasScale;
    const Span across{-halfWidth + kSideMargin, halfWidth - kSideMargin};
    const Span upright{-halfHeight + kControlsAtFoot * perCanvasUnit, halfHeight - kBarsAtTop * perCanvasUnit};

    const Span siteAcross = SiteAcross(site);
    const Span siteX = MiddleFor(siteAcross.low, siteAcross.high, across);
    const Span siteY = MiddleFor(site.y - kSiteBelow, site.y + kSiteAbove, upright);
    Vec2 middle{siteX.Clamp(site.x), siteY.Clamp(site.y - (upright.low + upright.high) / 2)};
    if (const std::optional<Bounds> figure = CaptainFigure()) {
        const Span captainX = MiddleFor(figure->min.x, figure->max.x, across);
        const Span captainY = MiddleFor(figure->min.y, figure->max.y, upright);
        middle = {siteX.Clamp(captainX.Clamp(middle.x)), siteY.Clamp(captainY.Clamp(middle.y))};
    }
    return {middle, camera.z};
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
    // Framed anew each frame, as the captain sets off toward the site during the look and may only then fit beside it.
    GameEntry::Camera().MoveToTargetSmooth([target] { return FramedLook(target); }, {});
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
