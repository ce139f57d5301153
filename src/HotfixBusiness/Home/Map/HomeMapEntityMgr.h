#pragma once

#include "HotfixBusiness/Home/Map/ParticleRepairHome.h"
#include "HotfixBusiness/Module/BaseModule.h"

namespace Vantor {

class Animator;
class Canvas_ShowItem;
class PolygonCollider2D;

// Has the village prepared as the modules start, and holds the hooks of the map as a whole.
class HomeMapEntityMgr final : public BaseModule {
public:
    void OnInit() override;
    void ClearData() override;

    // The node of the map object of that name, while one is shown.
    static Ref<Node> GetEntityTransform(const std::string& entityAssetName);
    // Looks for polygonCollider2D.
    void GetComponent();
    bool InPolygonCollider2D(Vec2 posV2) const;

    // Shows the repaired airship and begins the dialogue about it.
    void OnEffectComplete();
    void TreeAnimatorPlay(bool play);
    void SetCrashedAirShipChild(Node& child, bool worldPositionStays) const;
    static void SetParent(Ref<Node> parent, Node& child, bool worldPositionStays);
    static void InitMapEntity();

    Ref<PolygonCollider2D> polygonCollider2D;
    // The decorations of the repair. A step whose decoration is not set does nothing.
    Ref<Canvas_ShowItem> shipCanvas;
    Ref<Node> frame01;
    Ref<Node> frame02;
    Ref<Node> crasherAirShip;
    Ref<Node> effect_repair;
    Ref<Node> airShip;
    ParticleRepairHome particleRepairHome;
    Ref<Animator> treeAnim;

private:
    void OnThrowComplete() { particleRepairHome.Enable(); }
    void OnRepairComplete();
    void OnOpenFindPathEventArgs() {}
    void OnCloseFindPathEventArgs() {}

    bool m_IsPlay = false;
};

} // namespace Vantor
