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
    m_HasUnloaded = true;
}

void ResourceComponent::Submit(const Object* owner, Request request, int priority, bool sync)
{
    if (sync) {
        Serve(request, Time::RealSinceStart());
    } else {
        Schedule(owner, priority, nullptr, std::move(request));
    }
}

void ResourceComponent::Serve(const Request& request, double startTime)
{
    const auto& [name, load, callbacks, userData] = request;
    std::shared_ptr<const Asset> asset;
    try {
        asset = load(name);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        if (callbacks.failure) {
            const auto status = Assets::Exists(name) ? LoadResourceStatus::AssetError : LoadResourceStatus::NotExist;
            callbacks.failure(name, status, error.what(), userData);
        }
        return;
    }
    if (callbacks.success) {
        callbacks.success(name, std::move(asset), static_cast<float>(Time::RealSinceStart() - startTime), userData);
    }
}

void ResourceComponent::Schedule(const Object* owner, int priority, std::function<void()> run, Request load)
{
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
        due.assign(std::move_iterator(m_Jobs.begin()), std::move_iterator(firstNew));
        m_Jobs.erase(m_Jobs.begin(), firstNew);
    }
    if (!std::ranges::is_sorted(due, std::greater(), &Job::priority)) {
        std::ranges::stable_sort(due, std::greater(), &Job::priority);
    }
    for (Job& job : due) {
        if (!job.hasOwner || job.owner) {
            Guarded([&] { job.run ? job.run() : Serve(job.load, job.startTime); });
        }
        // Freed while it is at hand, not in a second pass over thousands.
        job.run = nullptr;
        job.load = {};
    }
    due.clear();
    m_Due = std::move(due);
    if (std::exchange(m_HasUnloaded, false)) {
        UnloadUnusedAssets();
    }
}

} // namespace Vantor
