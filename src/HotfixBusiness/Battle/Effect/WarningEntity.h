#pragma once

#include "Engine/Render/SpriteRenderer.h"
#include "HotfixBusiness/Battle/Effect/WarningCtrl.h"

namespace Vantor {

// What a warning area is shown with.
struct SceneWarningInfo {
    Ref<WarningCtrl> Ctrl;
    Vec3 Position{0};
    std::vector<float> Scale;
    int WarningId = 0;
    int WarningTime = 0;
    int Delay = 0;
    Vec3 Dir{0};
};

// A circle that fills from its centre, or a rectangle that fills along its length.
class WarningEntity final : public EntityLogic {
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void SetFill(float fill) const;

    SceneWarningInfo m_Info;
    Ref<SpriteRenderer> m_SpriteBg;
    Ref<SpriteRenderer> m_SpriteScale;
    int m_CurTime = 0;
};

} // namespace Vantor
