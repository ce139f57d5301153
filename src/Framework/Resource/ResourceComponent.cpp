/*
 * Turns asset requests into jobs that run in the Transfers phase of a later frame. Submit starts
 * the load at once and queues a job; RunDueJobs first delivers the assets that have become ready,
 * then serves the due jobs by priority. Serve hands an asset to its success callback, or parks it
 * in m_Unready until it is ready. With `sync`, Submit skips both the queue and the wait for
 * readiness. Assets given up are swept once, at the end of a run.
 */
#include "Framework/Resource/ResourceComponent.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Device.h"

#include <algorithm>
#include <utility>

namespace Vantor {

VANTOR_CLASS(ResourceComponent);

void ResourceComponent::OnCreate()
{
    FrameworkComponent::OnCreate();
    App().On(FramePhase::Transfers).Add(this, &ResourceComponent::RunDueJobs);
}

void ResourceComponent::SetMode(ResourceMode mode)
{
    m_Mode = mode;
    // Making the updater already points the asset lookup at the installed files, so loads after
    // this call see them.
    m_Updater =
        mode == ResourceMode::Updatable ? std::make_unique<ResourceUpdater>(ReadOnlyPath(), ReadWritePath()) : nullptr;
}

std::filesystem::path ResourceComponent::ReadOnlyPath() const
{
    return Device().packagedFolder;
}

std::filesystem::path ResourceComponent::ReadWritePath() const
{
    return Device().ReadWriteFolder();
}

void ResourceComponent::InitResources(const Object* owner, std::function<void(const std::string&)> onComplete)
{
    Schedule(owner, 0, [this, onComplete = std::move(onComplete)] {
        std::error_code error;
        // A folder that does not exist sets `error` instead of throwing, so `error` must be read
        // after is_empty has run.
        const bool isMissing = std::filesystem::is_empty(ReadOnlyPath() / VersionList::kRoot, error) || error;
        onComplete(isMissing ? "There are no packaged resources in " + ReadOnlyPath().string() : "");
    });
}

ResourceUpdater& ResourceComponent::Updater()
{
    if (!m_Updater) {
        throw Error("Resources are not updated in the mode " + EnumName(m_Mode));
    }
    return *m_Updater;
}

void ResourceComponent::UnloadAsset(std::shared_ptr<const Asset> asset)
{
    // The share in `asset` ends with this call. The flag leaves the sweep to RunDueJobs, so a
    // hundred unloads in a frame cost one sweep.
    m_HasUnloaded = true;
}

void ResourceComponent::Submit(const Object* owner, Request request, int priority, bool sync)
{
    if (sync) {
        const double startTime = Time::RealSinceStart();
        if (auto asset = Load(request)) {
            Deliver(request, std::move(asset), startTime);
        }
    } else {
        // Loaded at once, so that its pictures decode while the frames go on. Serving loads it again, which finds it
        // in the store, and reports what fails then.
        try {
            request.early = request.load(request.assetName);
        } catch (const std::exception&) {
            request.early = nullptr;
        }
        Schedule(owner, priority, nullptr, std::move(request));
    }
}

std::shared_ptr<const Asset> ResourceComponent::Load(const Request& request)
{
    const auto& [name, load, callbacks, userData, early] = request;
    try {
        return load(name);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        if (callbacks.failure) {
            // Asked only after the load has failed: a file that is there but cannot be loaded
            // gives AssetError.
            const auto status = Assets::Exists(name) ? LoadResourceStatus::AssetError : LoadResourceStatus::NotExist;
            callbacks.failure(name, status, error.what(), userData);
        }
        return nullptr;
    }
}

void ResourceComponent::Deliver(const Request& request, std::shared_ptr<const Asset> asset, double startTime)
{
    if (request.callbacks.success) {
        request.callbacks.success(request.assetName, std::move(asset),
                                  static_cast<float>(Time::RealSinceStart() - startTime), request.userData);
    }
}

void ResourceComponent::Serve(Job& job)
{
    if (job.run) {
        return job.run();
    }
    auto asset = Load(job.load);
    if (!asset) {
        return;
    }
    if (!asset->IsReady()) {
        m_Unready.emplace_back(std::move(job), std::move(asset));
        return;
    }
    Deliver(job.load, std::move(asset), job.startTime);
}

// Those loaded in earlier frames, in their order, as each is ready.
void ResourceComponent::DeliverReady()
{
    if (m_Unready.empty()) {
        return;
    }
    auto unready = std::exchange(m_Unready, {});
    for (auto& entry : unready) {
        auto& [job, asset] = entry;
        // `hasOwner` tells a job that never had an owner from one whose owner is gone; the latter
        // is dropped with its share of the asset.
        if (job.hasOwner && !job.owner) {
            continue;
        }
        if (!asset->IsReady()) {
            // Keeps the order among those that still wait: of A, B, C with only B unready, A and C
            // are delivered and B stays.
            m_Unready.push_back(std::move(entry));
            continue;
        }
        Guarded([&] { Deliver(job.load, std::move(asset), job.startTime); });
    }
}

void ResourceComponent::Schedule(const Object* owner, int priority, std::function<void()> run, Request load)
{
    // Appending with the current frame number keeps m_Jobs ordered by frame, which RunDueJobs
    // relies on to split it.
    m_Jobs.push_back({std::move(run), std::move(load), Time::RealSinceStart(), Ref<const Object>::Lasting(owner),
                      owner != nullptr, priority, Time::FrameCount()});
}

void ResourceComponent::RunDueJobs()
{
    // A frame may bring thousands of loads: their storage is kept, and they are sorted only when their priorities
    // differ.
    const auto firstNew = std::ranges::find(m_Jobs, Time::FrameCount(), &Job::frame);
    std::vector<Job> due = std::exchange(m_Due, {});
    if (firstNew == m_Jobs.end()) {
        due.swap(m_Jobs);
    } else {
        // With jobs of the frames 7, 7, 8 in frame 8, the first two run now and the third waits
        // for the next run.
        due.assign(std::move_iterator(m_Jobs.begin()), std::move_iterator(firstNew));
        m_Jobs.erase(m_Jobs.begin(), firstNew);
    }
    DeliverReady();
    if (!std::ranges::is_sorted(due, std::greater(), &Job::priority)) {
        // Stable, so equal priorities keep the order of their requests: 0, 5, 0 becomes 5, then
        // both zeros as they came.
        std::ranges::stable_sort(due, std::greater(), &Job::priority);
    }
    for (Job& job : due) {
        if (!job.hasOwner || job.owner) {
            Guarded([&] { Serve(job); });
        }
        // Freed while it is at hand, not in a second pass over thousands.
        job.run = nullptr;
        job.load = {};
    }
    due.clear();
    m_Due = std::move(due);
    // Comes after the jobs, so what their callbacks unloaded is in the same sweep.
    if (std::exchange(m_HasUnloaded, false)) {
        UnloadUnusedAssets();
    }
}

} // namespace Vantor
