#pragma once

#include "HotfixBusiness/Home/Buildings/BuildEntity.h"

namespace Vantor {

class SpriteRenderer;

// A peasants' cottage. At level 0 it is unseen, and only holds the spot.
class RefugeEntity final : public BuildEntity {
private:
    void OnShow(const UserData& userData) override;
};

// A stretch of floor.
class FloorEntity final : public BuildEntity {
public:
    Vec3 GetFloorPosition() const { return GetNode().Position(); }
    float GetFloorWidth() const;

private:
    void OnInit(const UserData& userData) override;

    Ref<SpriteRenderer> m_SpriteRenderer;
};

} // namespace Vantor
