#pragma once

#include "Framework/Entity/EntityLogic.h"

namespace Vantor {

class SpriteRenderer;

// One shown piece of scenery. Its user data is a MapItemData.
class MapItemEntity final : public EntityLogic {
public:
    // A value that is no combination of MapItemData's flags changes nothing.
    static void SetFlip(SpriteRenderer& spriteRenderer, int flip);

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;

    Ref<SpriteRenderer> m_Sprite;
};

} // namespace Vantor
