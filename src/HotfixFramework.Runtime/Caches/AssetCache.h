#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Render/RequestOrder.h"
#include "Framework/Pool/ObjectPoolComponent.h"
#include "HotfixFramework.Runtime/Awaitable/AwaitableExtensions.h"

#include <utility>

namespace Vantor {

// A request to show an asset, or something out of it, on one widget. Of a widget's requests only the latest counts,
// whichever asset arrives last.
template <typename AssetType>
class AssetRequest {
public:
    virtual ~AssetRequest() = default;

    const std::string& AssetPath() const { return m_AssetPath; }

    void Apply(const std::shared_ptr<const AssetType>& asset)
    {
        if (IsLatest()) {
            m_IsShown = Show(*m_Widget, asset);
            m_Ticket = m_Order->Begin(); // setting the widget has counted as a request
        }
    }

    // Whether the widget is gone or shows something else.
    bool IsCanRelease() const { return !m_IsShown || !IsLatest(); }

    void Clear()
    {
        m_Widget = nullptr;
        m_IsShown = false;
    }

protected:
    // `order` is a member of `widget`.
    template <typename Request>
    static std::shared_ptr<Request> Make(Object& widget, RequestOrder& order, std::string assetPath)
    {
        std::shared_ptr<Request> request = ReferencePool::Acquire<Request>();
        request->m_Widget = widget;
        request->m_Order = &order;
        request->m_Ticket = order.Begin();
        request->m_AssetPath = std::move(assetPath);
        return request;
    }

    // False if the asset has nothing for the widget.
    virtual bool Show(Object& widget, const std::shared_ptr<const AssetType>& asset) = 0;

private:
    bool IsLatest() const { return m_Widget && m_Order->IsLatest(m_Ticket); }

    std::string m_AssetPath;
    Ref<Object> m_Widget;
    RequestOrder* m_Order = nullptr;
    uint64_t m_Ticket = 0;
    bool m_IsShown = false;
};

// Loads each asset of one kind once, keeps it in an object pool while widgets show it, and lets the pool drop it
// some time after the last has stopped.
template <typename AssetType>
class AssetCache : public FrameworkComponent {
protected:
    using AssetPtr = std::shared_ptr<const AssetType>;
    using RequestPtr = std::shared_ptr<AssetRequest<AssetType>>;

    AssetCache(std::string poolName, int capacity) : m_PoolName(std::move(poolName)), m_Capacity(capacity) {}

    void OnCreate() override
    {
        FrameworkComponent::OnCreate();
        m_Pool = GameEntry::ObjectPool().template CreateObjectPool<Item>(m_PoolName, SpawnMode::Multi,
                                                                         {.capacity = m_Capacity});
    }

    // False if the asset is not in the pool.
    bool ApplyPooled(const RequestPtr& request)
    {
        const Item* item = m_Pool->Spawn(request->AssetPath());
        if (item) {
            m_Applied.push_back({request, item->asset.get()});
            request->Apply(item->asset);
        }
        return item != nullptr;
    }

    // Leaves it unspawned.
    AssetPtr Pooled(const std::string& path)
    {
        const Item* item = m_Pool->Spawn(path);
        if (!item) {
            return nullptr;
        }
        AssetPtr asset = item->asset;
        m_Pool->Unspawn(asset.get());
        return asset;
    }

    void AddToPool(const std::string& name, AssetPtr asset)
    {
        m_Pool->Register(std::make_unique<Item>(name, std::move(asset)), false);
    }
    void SetLocked(const AssetType& asset, bool locked) { m_Pool->SetLocked(&asset, locked); }

    // Only the task of the request that starts a load waits for it, and fails with it. The next request tries again.
    // A pooled asset whose pictures a device has given up since, at a change of scene, is shown once they are stored
    // again, as a loaded one is: shown at once, it would have them decoded and stored within the frame.
    Task<> LoadAndApply(RequestPtr request)
    {
        if (const AssetPtr pooled = Pooled(request->AssetPath()); pooled && !pooled->IsReady()) {
            co_await WaitUntil([pooled] { return pooled->IsReady(); });
        }
        if (ApplyPooled(request)) {
            co_return;
        }
        const std::string path = request->AssetPath();
        std::vector<RequestPtr>& waiting = m_WaitSetObjects[path];
        waiting.push_back(std::move(request));
        if (waiting.size() > 1) {
            co_return;
        }
        const Task<AssetPtr> load = AwaitableExtensions::LoadAssetAsync<AssetType>(path);
        co_await Settled(load);
        const auto served = m_WaitSetObjects.extract(path);
        AddToPool(path, load.Result());
        for (const RequestPtr& next : served.mapped()) {
            ApplyPooled(next);
        }
    }

    // The same for a caller that does not care how it ends. The resource component has logged a failure.
    Task<> LoadAndApplyQuietly(RequestPtr request) { co_await Settled(LoadAndApply(std::move(request))); }

private:
    static constexpr float kCheckCanReleaseInterval = 30;

    struct Item final : ObjectBase {
        Item(std::string name, AssetPtr asset) : ObjectBase(std::move(name), asset.get()), asset(std::move(asset)) {}

        void Release(bool isShutdown) override
        {
            if (!isShutdown) {
                GameEntry::Resource().UnloadAsset(std::move(asset));
            }
        }

        AssetPtr asset;
    };

    // Each holds one spawn of its asset.
    struct Applied {
        RequestPtr request;
        const AssetType* asset;
    };

    void OnUpdate(float elapseSeconds, float realElapseSeconds) override
    {
        m_CheckCanReleaseTime += realElapseSeconds;
        if (m_CheckCanReleaseTime >= kCheckCanReleaseInterval) {
            m_CheckCanReleaseTime = 0;
            ReleaseUnused();
        }
    }

    void ReleaseUnused()
    {
        for (Applied& applied : std::exchange(m_Applied, {})) {
            if (applied.request->IsCanRelease()) {
                m_Pool->Unspawn(applied.asset);
                ReferencePool::Release(std::move(applied.request));
            } else {
                m_Applied.push_back(std::move(applied));
            }
        }
    }

    std::string m_PoolName;
    int m_Capacity;
    Ref<ObjectPool<Item>> m_Pool;
    std::vector<Applied> m_Applied;
    std::map<std::string, std::vector<RequestPtr>> m_WaitSetObjects; // by the path of the asset that is loading
    float m_CheckCanReleaseTime = 0;
};

} // namespace Vantor
