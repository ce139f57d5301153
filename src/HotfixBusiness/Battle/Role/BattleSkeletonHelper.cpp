/*
 * Starts clips on a skeleton and hangs followers on its bones. Playing clears the track before it
 * sets the speed and the clip. A follower's node is found by the bone's name before one is made,
 * so repeated calls for a bone share one node.
 */
#include "HotfixBusiness/Battle/Role/BattleSkeletonHelper.h"

namespace Vantor {

void BattleSkeletonHelper::PlayAnimation(Skeleton& skeAni, std::string_view aniName, float speed, bool restart,
                                         bool loop)
{
    // Without `restart`, a request for the current clip returns before the track is cleared, so
    // its progress and its speed both stay as they are.
    if (aniName.empty() || (!restart && GetCurAniName(skeAni) == aniName)) {
        return;
    }
    skeAni.ClearTrack();
    skeAni.SetTimeScale(speed);
    skeAni.SetAnimation(aniName, loop);
}

void BattleSkeletonHelper::PlayAnimationOnce(Skeleton& skeAni, std::string_view aniName, float speed, bool restart)
{
    PlayAnimation(skeAni, aniName, speed, restart, false);
}

const std::string& BattleSkeletonHelper::GetCurAniName(const Skeleton& skeAni)
{
    return skeAni.AnimationName();
}

bool SkeletonBoneMgr::HasBone(std::string_view boneName, const SkeletonRenderer& skeleton)
{
    return skeleton.HasBone(boneName);
}

Ref<BoneFollower> SkeletonBoneMgr::GetBoneFollower(SkeletonRenderer& skeleton, const std::string& boneName)
{
    if (!HasBone(boneName, skeleton)) {
        return nullptr;
    }
    const Ref<Node> child = skeleton.GetNode().Find(boneName);
    BoneFollower& follower = (child ? *child : Node::Create(boneName, skeleton.GetNode())).GetOrAdd<BoneFollower>();
    follower.Follow(skeleton, boneName);
    return follower;
}

} // namespace Vantor
