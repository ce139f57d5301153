#pragma once

#include "Engine/Animation/Skeleton.h"

namespace Vantor {

// Puffs of steam that turn pale while the character is among them.
class SteamBallEnter final : public Behaviour {
public:
    void SetBallColor() { SetAlpha(0.5f); }
    void SetRecover() { SetAlpha(1); }

private:
    void OnStart() override;
    void SetAlpha(float alpha);

    std::vector<Ref<SkeletonRenderer>> m_Children;
};

} // namespace Vantor
