#pragma once

#include "Engine/Core/UserData.h"
#include "Framework/Base/FrameworkComponent.h"
#include "Framework/Event/GameEvent.h"

#include <map>

namespace Vantor {

// The end of the loading or unloading of a scene. Only a failure has a message.
template <typename Record>
struct SceneEvent : ClearedGameEvent<Record> {
    std::string SceneAssetName;
    Vantor::UserData UserData;
    std::string ErrorMessage;

    static std::shared_ptr<Record> Create(std::string sceneAssetName, Vantor::UserData userData,
                                          std::string message = {})
    {
        std::shared_ptr<Record> record = ReferencePool::Acquire<Record>();
        record->SceneAssetName = std::move(sceneAssetName);
        record->UserData = std::move(userData);
        record->ErrorMessage = std::move(message);
        return record;
    }
};

struct LoadSceneSuccessEventArgs : SceneEvent<LoadSceneSuccessEventArgs> {};
struct LoadSceneFailureEventArgs : SceneEvent<LoadSceneFailureEventArgs> {};
struct UnloadSceneSuccessEventArgs : SceneEvent<UnloadSceneSuccessEventArgs> {};
struct UnloadSceneFailureEventArgs : SceneEvent<UnloadSceneFailureEventArgs> {};

// Loads scenes, which are templates placed as roots beside what is there, and unloads them. Both end in a later
// frame with one of the events above.
class SceneComponent final : public FrameworkComponent {
public:
    // Throws for a scene that is loading, loaded or unloading.
    void LoadScene(const std::string& sceneAssetName, int priority = 0, UserData userData = {});
    // Throws for a scene that is not loaded, or is unloading already.
    void UnloadScene(const std::string& sceneAssetName, UserData userData = {});

    bool SceneIsLoading(const std::string& sceneAssetName) const { return Is(sceneAssetName, State::Loading); }
    bool SceneIsUnloading(const std::string& sceneAssetName) const { return Is(sceneAssetName, State::Unloading); }
    // A scene counts as loaded until its unloading has ended.
    bool SceneIsLoaded(const std::string& sceneAssetName) const;
    std::vector<std::string> GetLoadedSceneAssetNames() const;

private:
    enum class State { Loading, Loaded, Unloading };
    struct Entry {
        State state = State::Loading;
        Ref<Node> root;
    };

    bool Is(const std::string& sceneAssetName, State state) const;
    Task<> Unload(std::string sceneAssetName, UserData userData);

    std::map<std::string, Entry> m_Scenes;
};

} // namespace Vantor
