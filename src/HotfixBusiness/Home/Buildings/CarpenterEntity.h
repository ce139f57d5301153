#pragma once

#include "Framework/Entity/EntityLogic.h"

namespace Vantor {

class SkeletonRenderer;
class WorldLabel;
struct CampCarpenterWorkEventArgs;
struct CarpenterChangeStateEventArgs;

// The clips of the bench and of those who saw at it.
namespace SawClip {
inline constexpr char kRest[] = "gzt_idle";
inline constexpr char kBegin[] = "gzt_mg1";
inline constexpr char kSaw[] = "gzt_mg2"; // the one that loops
inline constexpr char kEnd[] = "gzt_mg3";
} // namespace SawClip

// The carpenter's bench. It moves with whoever saws at it, and passes their planks to the timber mill.
class CarpenterEntity final : public EntityLogic {
public:
    // Where a sawyer stands.
    Vec3 LeftEnd() const;

private:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;

    void OnChanageState(const CarpenterChangeStateEventArgs& event);
    void OnWoodAddNum(const CampCarpenterWorkEventArgs& event);
    Routine ShowAddText(int num);

    Ref<SkeletonRenderer> m_Skeleton;
    Ref<WorldLabel> m_AddNumText;
};

} // namespace Vantor
