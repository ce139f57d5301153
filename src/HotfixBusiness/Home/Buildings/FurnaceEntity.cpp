/*
 * Derives the furnace's state from its level each time it is shown: level 1 is Repair, any other
 * is Damage. A repaired furnace also loads the propeller, a second entity of the same class.
 */
#include "HotfixBusiness/Home/Buildings/FurnaceEntity.h"

#include "Engine/Animation/Skeleton.h"
#include "HotfixBusiness/Home/HomeScene.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"

namespace Vantor {

void FurnaceEntity::OnShow(const UserData& userData)
{
    BuildEntity::OnShow(userData);
    // The propeller has no row and ends here, which keeps it from loading a propeller of its own.
    if (!m_Skeleton || !buildInfo) {
        return;
    }
    if (buildInfo->BuildSort == 1) {
        m_Skeleton->SetAnimation("idle", true);
    }
    m_State = buildInfo->BuildLevel == 1 ? FurnaceState::Repair : FurnaceState::Damage;
    if (m_State == FurnaceState::Repair) {
        LoadPropeller();
    }
}

Task<> FurnaceEntity::LoadPropeller()
{
    constexpr int kNoRow = 0;
    const std::string asset = AssetUtility::Home::GetHomeBuildPrefabPath("Propeller");
    if (const auto propeller = co_await HomeScene::Show<FurnaceEntity>(asset, 0, kNoRow)) {
        propeller->GetNode().SetPosition({-0.82f, -23.05f, -0.914f});
    }
}

} // namespace Vantor
