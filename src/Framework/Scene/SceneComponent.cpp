/*
 * Tracks scenes by name in one map, whose entries go from loading to loaded to unloading and are
 * then erased. An entry claims its name, so a load makes one before it asks for the template, and
 * only a failed load or a finished unload frees the name. The resource callbacks and the coroutine
 * behind an unload report the outcome as events.
 */
#include "Framework/Scene/SceneComponent.h"

#include "Engine/Assets/Template.h"
#include "Engine/Core/Log.h"
#include "Framework/Event/EventComponent.h"
#include "Framework/Resource/ResourceComponent.h"

namespace Vantor {

void SceneComponent::LoadScene(const std::string& sceneAssetName, int priority, UserData userData)
{
    if (!m_Scenes.try_emplace(sceneAssetName).second) {
        throw DuplicateKeyError("The scene \"" + sceneAssetName + "\" is loading, loaded or unloading");
    }
    const auto fail = [this](const std::string& name, auto, const std::string& message, const UserData& data) {
        m_Scenes.erase(name);
        Components::Get<EventComponent>().Fire(LoadSceneFailureEventArgs::Create(name, data, message));
    };
    const auto place = [this, fail](const std::string& name, const auto& asset, float, const UserData& data) {
        try {
            // If Instantiate throws, nothing is assigned, and fail then erases the entry so that
            // the name can be loaded again.
            m_Scenes[name] = {State::Loaded, Instantiate(*asset)};
        } catch (const std::exception& error) {
            Log::Error("The scene \"{}\" cannot be loaded: {}", name, error.what());
            return fail(name, LoadResourceStatus::AssetError, error.what(), data);
        }
        Components::Get<EventComponent>().Fire(LoadSceneSuccessEventArgs::Create(name, data));
    };
    Components::Get<ResourceComponent>().LoadAsset<Template>(this, sceneAssetName, {place, fail}, priority,
                                                             std::move(userData));
}

void SceneComponent::UnloadScene(const std::string& sceneAssetName, UserData userData)
{
    if (!Is(sceneAssetName, State::Loaded)) {
        throw MissingKeyError("The scene \"" + sceneAssetName + "\" is not loaded, or is unloading already");
    }
    // The state changes before the coroutine starts, so a second call in the meantime throws
    // instead of starting another unload.
    m_Scenes[sceneAssetName].state = State::Unloading;
    Unload(sceneAssetName, std::move(userData));
}

bool SceneComponent::SceneIsLoaded(const std::string& sceneAssetName) const
{
    return m_Scenes.contains(sceneAssetName) && !SceneIsLoading(sceneAssetName);
}

std::vector<std::string> SceneComponent::GetLoadedSceneAssetNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, scene] : m_Scenes) {
        if (scene.state != State::Loading) {
            names.push_back(name);
        }
    }
    return names;
}

bool SceneComponent::Is(const std::string& sceneAssetName, State state) const
{
    // An unknown name matches no state, so the queries built on this give false for it.
    const auto found = m_Scenes.find(sceneAssetName);
    return found != m_Scenes.end() && found->second.state == state;
}

// The arguments are taken by value because the coroutine outlives the call that started it.
Task<> SceneComponent::Unload(std::string sceneAssetName, UserData userData)
{
    const Ref<Node> root = m_Scenes[sceneAssetName].root;
    // Noted before Destroy, as the choice of event depends on whether there still was a root to
    // destroy. The entry is erased in both cases.
    const bool wasThere = static_cast<bool>(root);
    if (wasThere) {
        root->Destroy();
    }
    // The entry stays during this wait, so the name cannot be loaded again before the next frame.
    co_await NextFrame();
    m_Scenes.erase(sceneAssetName);
    EventComponent& events = Components::Get<EventComponent>();
    if (wasThere) {
        events.Fire(UnloadSceneSuccessEventArgs::Create(sceneAssetName, userData));
    } else {
        events.Fire(UnloadSceneFailureEventArgs::Create(sceneAssetName, userData, "Its root was destroyed before"));
    }
}

} // namespace Vantor
