#pragma once

#include "Engine/Core/Math.h"
#include "Framework/Entity/EntityLogic.h"
#include "HotfixCommon/Config/Tables.h"

#include <vector>

namespace Vantor {

class SkeletonRenderer;
struct StayTreeEventArgs;

// The picture of a skeleton, part by part, in world units: what a tree in front of the captain is judged by.
std::vector<Rect> DrawnParts(const SkeletonRenderer& skeleton);

// The figure of a tree.
class TreeMgrEntity : public EntityLogic {
public:
    // Plays a clip briskly, unless it is current.
    void SetAnimation(std::string_view name);

protected:
    void OnInit(const UserData& userData) override;

    Ref<SkeletonRenderer> m_Skeleton; // its node is active while the tree stands
};

// A tree that is chopped, and, if its shape says so, falls and grows again. It is shown with the id of its grove, and
// its node is named after its point. Standing in front of the captain, over his figure, it is drawn faded.
class TreeEntity final : public TreeMgrEntity {
public:
    static cfg::RowPtr<cfg::Resource_Shape> GetTreeShapeInfos(int id);

    bool isTreeCut() const { return m_IsTreeCut; }
    // The next of the five stages of felling.
    int currentAnimationIndex() const { return m_CurrentAnimationIndex; }

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    bool HidesCaptain() const;
    void OnTreeCutting(const StayTreeEventArgs& event);
    Routine PlayCuttingAnimation();
    void SetStanding(bool isStanding);
    void DisTreeEntity();
    Routine RespawnTree();

    cfg::RowPtr<cfg::Resource_Spawn> m_Spawn;
    cfg::RowPtr<cfg::Resource_Shape> m_ShapeInfos;
    std::string m_FirstClip;
    int m_CurrentAnimationIndex = 0;
    bool m_IsCuttingInProgress = false;
    bool m_IsTreeCut = false;
    float m_Alpha = 1;
    Routine m_CuttingCoroutine;
};

// A pooled record of a grove's id.
struct TreeData {
    static std::shared_ptr<TreeData> CreateSpawn(int id);
    void Clear() { _resourcesSpawnId = 0; }

    int _resourcesSpawnId = 0;
};

} // namespace Vantor
