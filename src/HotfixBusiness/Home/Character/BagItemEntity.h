#pragma once

#include "Framework/Entity/EntityLogic.h"

#include <optional>

namespace Vantor {

class SpriteRenderer;

// A log, a loaf or a plank: in the character's bag or in flight. The flights take points of the world.
class BagItemEntity final : public EntityLogic {
public:
    static std::vector<Vec3> GetCenterPosArr(Vec3 selfPos, Vec3 targetPos, float height);

    void OnDesBagItem();
    void SetSortingOrder(int index);
    // True is opaque.
    void SetTransparent(bool isTrue);

    // Jumps off a tree and flies to the character, who takes it if it has an index.
    Routine FlyJump(Vec3 point);
    // These hide the item at their end.
    Routine BreadFlyToPlayer(Vec3 point);
    void FlyThrow(Vec3 target);
    // From above the character.
    void FlyThrowSky(Vec3 target);
    // For a second, high and even.
    Routine FlyArc(Vec3 target);

    void JumpOut();

    Ref<SpriteRenderer> sprRenderer;
    int index = 0;

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    // None, and the item is hidden, when the character has left.
    std::optional<Vec3> AboveCharacter();
};

} // namespace Vantor
