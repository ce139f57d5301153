#pragma once

#include "Engine/Core/Assets.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/UserData.h"
#include "Framework/Base/FrameworkComponent.h"
#include "Framework/Resource/ResourceUpdater.h"

namespace Vantor {

// Where assets come from: the built content folder, the same once InitResources has checked it, or that folder
// overlaid with what has been downloaded.
VANTOR_ENUM(ResourceMode, Editor, Package, Updatable);

VANTOR_ENUM(LoadResourceStatus, NotExist, AssetError);

template <typename T>
struct LoadAssetCallbacks {
    std::function<void(const std::string& assetName, std::shared_ptr<const T> asset, float duration,
                       const UserData& userData)>
        success;
    std::function<void(const std::string& assetName, LoadResourceStatus status, const std::string& errorMessage,
                       const UserData& userData)>
        failure;
};

// Loads assets by path and kind, and decides where they come from. What came with the program, such as the settings,
// can be read through Assets::Load at any time; no update replaces what lies outside "Assets/".
class ResourceComponent final : public FrameworkComponent {
public:
    ResourceMode Mode() const { return m_Mode; }
    // Set once, at the start. The updatable mode begins with the files of the last complete update.
    void SetMode(ResourceMode mode);

    std::filesystem::path ReadOnlyPath() const;
    std::filesystem::path ReadWritePath() const;

    // Package mode: checks the packaged content and answers in a later frame. The message is empty on success.
    void InitResources(const Object* owner, std::function<void(const std::string& errorMessage)> onComplete);

    // Throws in any mode but the updatable one.
    ResourceUpdater& Updater();

    // Calls exactly one of the callbacks, unless `owner` is gone by then: in a later frame, higher priorities first,
    // or with `sync` inside this call. A failure is logged here, once, with the path. In a later frame the success
    // waits until the asset is ready, its pictures decoded; they begin decoding in this call.
    template <std::derived_from<Asset> T>
    void LoadAsset(const Object* owner, std::string assetName, LoadAssetCallbacks<T> callbacks, int priority = 0,
                   UserData userData = {}, bool sync = false)
    {
        LoadAssetCallbacks<Asset> untyped{.failure = std::move(callbacks.failure)};
        if (callbacks.success) {
            untyped.success = [success = std::move(callbacks.success)](auto& name, auto asset, auto&&... rest) {
                success(name, std::static_pointer_cast<const T>(std::move(asset)), rest...);
            };
        }
        const Loader load = [](const std::string& path) -> std::shared_ptr<const Asset> {
            return Assets::Load<T>(path);
        };
        Submit(owner, {std::move(assetName), load, std::move(untyped), std::move(userData)}, priority, sync);
    }

    bool HasAsset(const std::string& assetName) const { return Assets::Exists(assetName); }
    // Gives up the caller's share of an asset. It is freed when nobody else holds it.
    void UnloadAsset(std::shared_ptr<const Asset> asset);
    void UnloadUnusedAssets() { Assets::ReleaseUnused(); }

private:
    using Loader = std::shared_ptr<const Asset> (*)(const std::string&);

    struct Request {
        std::string assetName;
        Loader load;
        LoadAssetCallbacks<Asset> callbacks;
        UserData userData;
        std::shared_ptr<const Asset> early; // loaded when it was asked for, and so kept until it is served
    };

    struct Job {
        std::function<void()> run; // empty for a load, which is kept in the job itself
        Request load;
        double startTime;
        Ref<const Object> owner; // lasting, and tested only if `hasOwner`
        bool hasOwner;
        int priority;
        int64_t frame;
    };

    void OnCreate() override;
    void Submit(const Object* owner, Request request, int priority, bool sync);
    // Null after a failure, which it has reported.
    static std::shared_ptr<const Asset> Load(const Request& request);
    static void Deliver(const Request& request, std::shared_ptr<const Asset> asset, double startTime);
    void Serve(Job& job);
    void DeliverReady();
    void Schedule(const Object* owner, int priority, std::function<void()> run, Request load = {});
    void RunDueJobs();

    ResourceMode m_Mode = ResourceMode::Editor;
    std::unique_ptr<ResourceUpdater> m_Updater;
    std::vector<Job> m_Jobs;
    std::vector<Job> m_Due;
    // Loaded, in the order of their loading, until their assets are ready.
    std::vector<std::pair<Job, std::shared_ptr<const Asset>>> m_Unready;
    bool m_HasUnloaded = false;
};

} // namespace Vantor
