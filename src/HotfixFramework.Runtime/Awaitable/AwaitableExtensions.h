#pragma once

#include "Engine/Net/Http.h"
#include "Framework/Entity/EntityLogic.h"
#include "Framework/Resource/ResourceComponent.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "HotfixFramework.Runtime/UI/UIExtension.h"

namespace Vantor {

struct WebResult {
    std::string Bytes;
    bool IsError = false;
    std::string ErrorMessage;
    Vantor::UserData UserData;
};

struct DownLoadResult {
    bool IsError = false;
    std::string ErrorMessage;
    Vantor::UserData UserData;
};

// The framework's long operations as tasks. A failed load fails its task with the framework's message.
//
//     const Ref<TreeEntity> tree = co_await AwaitableExtensions::ShowEntityAsync<TreeEntity>(id, path, group);
//     if (!tree) {
//         co_return; // hidden before it could be handed over
//     }
namespace AwaitableExtensions {

// Starts listening for the framework's events. The first operation does it too.
void SubscribeEvent();

// None when UIExtension::OpenUIForm opens nothing, and when the form is closed before the wait ends.
Task<Ref<UIFormLogic>> OpenUIFormAsync(FormId uiFormId, UserData userData = {}, bool sync = false);

template <std::derived_from<UIFormLogic> Form>
Task<Ref<Form>> OpenUIFormAsync(FormId uiFormId, UserData userData = {}, bool sync = false)
{
    co_return (co_await OpenUIFormAsync(uiFormId, std::move(userData), sync)).template As<Form>();
}

// None when the entity is hidden before the wait ends. A cancelled token does not stop the show: it hides the entity
// as that arrives.
Task<Ref<EntityLogic>> ShowEntityAsync(int entityId, EntityLogicType entityLogicType, std::string entityAssetName,
                                       std::string entityGroupName, int priority = 0, UserData userData = {},
                                       CancellationToken token = {}, bool sync = false);

template <std::derived_from<EntityLogic> Logic>
Task<Ref<Logic>> ShowEntityAsync(int entityId, std::string entityAssetName, std::string entityGroupName,
                                 int priority = 0, UserData userData = {}, CancellationToken token = {},
                                 bool sync = false)
{
    const Ref<EntityLogic> entity =
        co_await ShowEntityAsync(entityId, EntityLogicType::Of<Logic>(), std::move(entityAssetName),
                                 std::move(entityGroupName), priority, std::move(userData), token, sync);
    co_return entity.As<Logic>();
}

// Each first waits for the opposite operation on that scene, if one is under way.
Task<bool> LoadSceneAsync(std::string sceneAssetName);
Task<bool> UnLoadSceneAsync(std::string sceneAssetName);

template <std::derived_from<Asset> T>
Task<std::shared_ptr<const T>> LoadAssetAsync(std::string assetName)
{
    const TaskSource<std::shared_ptr<const T>> source;
    ResourceComponent& resources = GameEntry::Resource();
    resources.LoadAsset<T>(
        &resources, std::move(assetName),
        {[source](auto&, const auto& asset, auto&&...) { source.SetResult(asset); },
         [source](auto&, auto, const std::string& message, auto&) { source.SetError(Error(message)); }});
    return source.GetTask();
}

template <std::derived_from<Asset> T>
Task<> LoadAssetsAsync(const std::vector<std::string>& assetNames)
{
    std::vector<Task<std::shared_ptr<const T>>> loads;
    for (const std::string& name : assetNames) {
        loads.push_back(LoadAssetAsync<T>(name));
    }
    return WhenAll(loads);
}

// These two never fail as tasks: the result says how they ended. A GET is {url}; HttpRequest::Post makes the others.
Task<WebResult> AddWebRequestAsync(HttpRequest request, UserData userData = {});
Task<DownLoadResult> AddDownloadAsync(std::filesystem::path downloadPath, std::string downloadUri,
                                      UserData userData = {});

} // namespace AwaitableExtensions
} // namespace Vantor
