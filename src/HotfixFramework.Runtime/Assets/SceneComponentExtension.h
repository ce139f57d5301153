#pragma once

#include "Framework/Scene/SceneComponent.h"
#include "HotfixFramework.Runtime/Assets/AssetUtility.h"
#include "HotfixFramework.Runtime/GameEntry.h"

namespace Vantor {

namespace SceneComponentExtension {

// Loads a scene of the temporary folder by its name.
inline void LoadSceneEx(std::string_view sceneName, int priority = 0, UserData userData = {})
{
    GameEntry::Scene().LoadScene(AssetUtility::Scene::GetTempSceneAsset(sceneName), priority, std::move(userData));
}

} // namespace SceneComponentExtension
} // namespace Vantor
