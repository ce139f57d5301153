#pragma once

#include "Engine/Core/Node.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Vantor {

// A piece of upright scenery, as a lamp post or a blossom tree, that is drawn faded while it stands in front of the
// captain over his figure, as a pine is: he is seen through it.
class SeeThrough final : public Behaviour {
private:
    void OnStart() override;
    void OnDisable() override;
    void OnFrame() override;

    bool HidesCaptain() const;

    Ref<SpriteRenderer> m_Sprite;
    float m_Alpha = 1;
};

} // namespace Vantor
