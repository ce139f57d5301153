/*
 * Turns framework operations that report their end by events into tasks that can be awaited. One
 * shared service keeps a table of waits for each kind of operation, keyed by serial id, entity id
 * or scene name, and its event handlers finish the matching wait and remove it. The functions at
 * the end start an operation and register its wait, before the start where the key is known
 * beforehand and after it where the framework hands out the id.
 */
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"

#include "Engine/Core/Application.h"
#include "Framework/Entity/EntityEvents.h"
#include "Framework/Scene/SceneComponent.h"
#include "Framework/UI/UIEvents.h"
#include "Framework/Web/DownloadComponent.h"
#include "Framework/Web/WebRequestComponent.h"

namespace Vantor {
namespace {

// The waits of one kind of operation, by the key that its events carry. The events of other keys pass by.
template <typename Key, typename Value>
class Waits final : public Object {
public:
    Task<Value> Add(const Key& key)
    {
        // try_emplace leaves an existing source alone, so a second wait on a key throws without
        // disturbing the first.
        const auto [entry, isNew] = m_Sources.try_emplace(key);
        if (!isNew) {
            throw DuplicateKeyError(Format("The same operation on {0} is awaited already", key));
        }
        return entry->second.GetTask();
    }

    // Adds the wait before the operation starts, as that may end at once.
    template <typename Start>
    Task<Value> AddAndStart(const Key& key, Start start)
    {
        // The task is kept in a local because an operation that ends inside start() has already
        // removed its entry, and Get would then throw.
        const Task<Value> wait = Add(key);
        try {
            start();
        } catch (...) {
            // Otherwise the key would stay taken and the next try would throw DuplicateKeyError.
            m_Sources.erase(key);
            throw;
        }
        return wait;
    }

    bool Has(const Key& key) const { return m_Sources.contains(key); }
    // Throws std::out_of_range for a key that is not awaited, so ask Has first, with no suspension
    // in between.
    Task<Value> Get(const Key& key) const { return m_Sources.at(key).GetTask(); }

    void Succeed(const Key& key, Value value)
    {
        // An event for an operation that nobody awaits extracts an empty node and is ignored. The
        // entry leaves the map before the result is set, so a waiter that resumes can start the
        // same operation again.
        if (const auto entry = m_Sources.extract(key)) {
            entry.mapped().SetResult(std::move(value));
        }
    }

    void Fail(const Key& key, const std::string& message)
    {
        if (const auto entry = m_Sources.extract(key)) {
            entry.mapped().SetError(Error(message));
        }
    }

    // The key is free at once, but the waiter does not run inside the call that cancelled its operation.
    Task<> GiveNone(Key key)
    {
        // The extracted node lives in this coroutine over the frame. A new wait on the same key
        // may be added meanwhile, and it is not the one that gets the empty result.
        if (const auto entry = m_Sources.extract(key)) {
            co_await NextFrame();
            entry.mapped().SetResult({});
        }
    }

private:
    std::map<Key, TaskSource<Value>> m_Sources;
};

// Ends the waits from the framework's events.
struct PendingOperations final : Object {
    PendingOperations()
    {
        On<OpenUIFormSuccessEventArgs>(
            [this](auto& e) { forms.Succeed(e.SerialId, GameEntry::UI().GetUIForm(e.SerialId)); });
        On<OpenUIFormFailureEventArgs>([this](auto& e) { forms.Fail(e.SerialId, e.ErrorMessage); });
        On<ShowEntitySuccessEventArgs>([this](auto& e) { entities.Succeed(e.EntityId, e.Entity); });
        On<ShowEntityFailureEventArgs>([this](auto& e) { entities.Fail(e.EntityId, e.ErrorMessage); });
        On<LoadSceneSuccessEventArgs>([this](auto& e) { sceneLoads.Succeed(e.SceneAssetName, true); });
        On<LoadSceneFailureEventArgs>([this](auto& e) { sceneLoads.Fail(e.SceneAssetName, e.ErrorMessage); });
        On<UnloadSceneSuccessEventArgs>([this](auto& e) { sceneUnloads.Succeed(e.SceneAssetName, true); });
        On<UnloadSceneFailureEventArgs>(
            [this](auto& e) { sceneUnloads.Fail(e.SceneAssetName, "Unload scene " + e.SceneAssetName + " failure."); });
        // A failed request also goes through Succeed, as a result with IsError set and no bytes,
        // so awaiting it does not throw. Downloads do the same.
        On<WebRequestSuccessEventArgs>(
            [this](auto& e) { requests.Succeed(e.SerialId, {e.ResponseBytes, false, "", e.UserData}); });
        On<WebRequestFailureEventArgs>(
            [this](auto& e) { requests.Succeed(e.SerialId, {"", true, e.ErrorMessage, e.UserData}); });
        On<DownloadSuccessEventArgs>([this](auto& e) { downloads.Succeed(e.SerialId, {false, "", e.UserData}); });
        On<DownloadFailureEventArgs>(
            [this](auto& e) { downloads.Succeed(e.SerialId, {true, e.ErrorMessage, e.UserData}); });

        // The id is recorded even when no wait exists for it yet, so that OpenUIFormAsync can
        // recognise it once OpenUIForm returns. Entities need no such record, as their id is known
        // and awaited before the show starts.
        GameEntry::UI().openCancelled.Add(this, [this](int serialId) { forms.GiveNone(lastCancelledForm = serialId); });
        GameEntry::Entity().showCancelled.Add(this, [this](int entityId) { entities.GiveNone(entityId); });
    }

    // The record type has to be named in the call, since it cannot be deduced from a generic
    // lambda.
    template <typename Record>
    void On(std::function<void(const Record&)> handler)
    {
        GameEntry::Event().Subscribe<Record>(this, std::move(handler));
    }

    Waits<int, Ref<UIFormLogic>> forms;
    Waits<int, Ref<EntityLogic>> entities;
    // A scene wait gives true or fails with an error; it never gives false.
    Waits<std::string, bool> sceneLoads;
    Waits<std::string, bool> sceneUnloads;
    Waits<int, WebResult> requests;
    Waits<int, DownLoadResult> downloads;
    int lastCancelledForm = 0; // a synchronous open may be cancelled before its serial id is known
};

PendingOperations& Pending()
{
    return App().Service<PendingOperations>();
}

} // namespace

void AwaitableExtensions::SubscribeEvent()
{
    // Asking for the service is enough, as its constructor subscribes.
    Pending();
}

Task<Ref<UIFormLogic>> AwaitableExtensions::OpenUIFormAsync(FormId uiFormId, UserData userData, bool sync)
{
    // Fetched before the open, so that the handlers are in place for whatever is raised during the
    // call.
    PendingOperations& pending = Pending();
    const std::optional<int> serialId = UIExtension::OpenUIForm(uiFormId, std::move(userData), sync);
    if (!serialId || serialId == pending.lastCancelledForm) {
        co_return nullptr;
    }
    // A form that is already open had its success event before any wait was added, so waiting for
    // it now would never end.
    if (const Ref<UIFormLogic> form = GameEntry::UI().GetUIForm(*serialId)) {
        co_return form;
    }
    co_return co_await pending.forms.Add(*serialId);
}

Task<Ref<EntityLogic>> AwaitableExtensions::ShowEntityAsync(int entityId, EntityLogicType entityLogicType,
                                                            std::string entityAssetName, std::string entityGroupName,
                                                            int priority, UserData userData, CancellationToken token,
                                                            bool sync)
{
    // The lambda may capture by reference because AddAndStart runs it before returning. A second
    // show of an id still awaited throws before ShowEntity is called.
    const Ref<EntityLogic> entity = co_await Pending().entities.AddAndStart(entityId, [&] {
        GameEntry::Entity().ShowEntity(entityId, entityLogicType, entityAssetName, entityGroupName, priority, userData,
                                       sync);
    });
    if (token.IsCancelled()) {
        GameEntry::Entity().HideEntity(entity);
        co_return nullptr;
    }
    co_return entity;
}

Task<bool> AwaitableExtensions::LoadSceneAsync(std::string sceneAssetName)
{
    // If the unload fails, its error ends this task too and the load is not started. The name is
    // taken by value, so it outlives the suspension.
    if (Pending().sceneUnloads.Has(sceneAssetName)) {
        co_await Pending().sceneUnloads.Get(sceneAssetName);
    }
    co_return co_await Pending().sceneLoads.AddAndStart(sceneAssetName,
                                                        [&] { GameEntry::Scene().LoadScene(sceneAssetName); });
}

Task<bool> AwaitableExtensions::UnLoadSceneAsync(std::string sceneAssetName)
{
    if (Pending().sceneLoads.Has(sceneAssetName)) {
        co_await Pending().sceneLoads.Get(sceneAssetName);
    }
    co_return co_await Pending().sceneUnloads.AddAndStart(sceneAssetName,
                                                          [&] { GameEntry::Scene().UnloadScene(sceneAssetName); });
}

Task<WebResult> AwaitableExtensions::AddWebRequestAsync(HttpRequest request, UserData userData)
{
    // The serial id exists only once the request is added, so the wait comes second. This relies
    // on the end being reported after AddWebRequest has returned.
    return Pending().requests.Add(GameEntry::WebRequest().AddWebRequest(std::move(request), std::move(userData)));
}

Task<DownLoadResult> AwaitableExtensions::AddDownloadAsync(std::filesystem::path downloadPath, std::string downloadUri,
                                                           UserData userData)
{
    return Pending().downloads.Add(
        GameEntry::Download().AddDownload(std::move(downloadPath), std::move(downloadUri), std::move(userData)));
}

} // namespace Vantor
