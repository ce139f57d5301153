#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Text/WorldLabel.h"
#include "Framework/Entity/EntityLogic.h"

namespace Vantor {

enum class LightType { Build = 1, Tree = 2 };

// Shows where to go next: a frame around a building's spot, which folds to an arrow from afar; or an arrow at the
// trees, which goes when the character comes. It is shown with its name, a number, as text.
class BreathingLightEntity final : public EntityLogic {
public:
    // Nearer than this a frame is open.
    static constexpr float kOpeningDistance = 5;

    static LightType TypeOf(const std::string& name);

    void IsShowArrow(bool active);
    void SetLightSelfPos(int buildType);
    void SetGuideArrowPos();
    // Leaves only the arrow.
    void SetGuildLightActive();
    // Shows the frame again; from afar, for a while.
    void hasLightOnShow();
    Routine DesGuildLight(Seconds delay);
    // Opens or folds the frame.
    void SetActiveSelf(bool active);
    // Hides the light and takes it off the home manager's list.
    void DesLight();
    // Where a building's light is drawn, in the village's units: its frame as large as when it is open, as it opens
    // when the character comes, and as it is drawn, and the count of wood below it. Nothing for a light at the trees
    // or one not seen.
    std::vector<Rect> Picture() const;

    bool isEnter = false;  // the frame is open
    bool isActive = false; // DesLight has been called
    bool distancePlayer = false;
    LightType lightType = LightType::Build;

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDesSelfByTree() {}
    void Place(Vec3 position, Vec2 frameSize);
    // The wood paid toward the unlocked level of the building, and what that level costs.
    void ShowPayment();

    Ref<Node> m_Arrow;
    Ref<SpriteRenderer> m_Frame;
    Ref<Node> m_Payment;
    Ref<WorldLabel> m_PaymentText;
    int m_BuildType = 0; // 0 for a light at the trees
    // As the template has them.
    Vec3 m_ArrowPosition{0};
    SortingLayer m_FrameLayer = SortingLayer::Default;
    bool m_AwaitsRefuge = false; // it stays unseen until there is a refuge to mark
};

} // namespace Vantor
