#pragma once

#include "Engine/Animation/Skeleton.h"

namespace Vantor {

// Plays a skeleton's clips in the one way that the battle does.
namespace BattleSkeletonHelper {

// Nothing without a name, nor without `restart` for the clip that is current.
void PlayAnimation(Skeleton& skeAni, std::string_view aniName, float speed, bool restart, bool loop);
void PlayAnimationOnce(Skeleton& skeAni, std::string_view aniName, float speed, bool restart);
// Empty when there is none.
const std::string& GetCurAniName(const Skeleton& skeAni);

} // namespace BattleSkeletonHelper

// Hangs nodes on the bones of a skeleton.
namespace SkeletonBoneMgr {

bool HasBone(std::string_view boneName, const SkeletonRenderer& skeleton);
// On the skeleton's child of that name, which is made if it is missing. Empty when there is no such bone.
Ref<BoneFollower> GetBoneFollower(SkeletonRenderer& skeleton, const std::string& boneName);

} // namespace SkeletonBoneMgr

} // namespace Vantor
