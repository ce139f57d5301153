// Shows N entities from warm pools, updates them, sends each an event and hides them: the time should grow as N does.

#include "Engine/Core/Application.h"
#include "Engine/Core/Assets.h"
#include "Engine/Core/Clock.h"
#include "Engine/Platform/Device.h"
#include "Engine/Storage/Codecs.h"
#include "Engine/Storage/Files.h"
#include "Framework/Base/FrameworkRoot.h"
#include "Framework/Entity/EntityComponent.h"
#include "Framework/Event/EventComponent.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

constexpr int kFew = 1'000;
constexpr int kMany = 10'000;
constexpr int kSamples = 30;
constexpr char kAsset[] = "Monster.template";
constexpr char kGroup[] = "Monsters";

struct HitEventArgs : GameEvent<HitEventArgs> {
    int TargetId = 0;
};

struct Monster final : EntityLogic {
    void OnShow(const UserData& userData) override { updates = hits = 0; }
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override { ++updates; }

    int updates = 0;
    int hits = 0;
};

void PlayRound(int count)
{
    auto& entities = Components::Get<EntityComponent>();
    for (int id = 1; id <= count; ++id) {
        entities.ShowEntity<Monster>(id, kAsset, kGroup);
    }
    App().RunFrame();
    for (int id = 1; id <= count; ++id) {
        Components::Get<EventComponent>().Fire(HitEventArgs::Create(id));
    }
    App().RunFrame();
    for (int id = 1; id <= count; ++id) {
        const Ref<Monster> monster = entities.GetEntity<Monster>(id);
        if (monster->updates == 0 || monster->hits != 1) {
            throw Error("An entity missed its update or its event");
        }
        entities.HideEntity(id);
    }
    App().RunFrame();
}

// The time of a round in the best of several samples, of which the first warms the pools. Samples are of equal
// work for every count, as a short one would be disturbed less often by other programs.
double BestMilliseconds(int count)
{
    const SystemClock clock;
    const int rounds = kMany / count;
    auto best = Clock::Duration::max();
    for (int sample = 0; sample < kSamples; ++sample) {
        const Clock::Duration start = clock.Monotonic();
        for (int round = 0; round < rounds; ++round) {
            PlayRound(count);
        }
        best = std::min(best, (clock.Monotonic() - start) / rounds);
    }
    return std::chrono::duration<double, std::milli>(best).count();
}

void Measure(const std::filesystem::path& folder)
{
    const ManualClock clock;
    const Application application(clock, 1);
    Device().UseDataFolder(folder);
    CreateFrameworkRoot();
    Files::Write(folder / kAsset, R"({"name": "Monster", "fields": {}})");
    Assets::SetLocator(Assets::FolderLocator(folder));

    auto& entities = Components::Get<EntityComponent>();
    entities.AddEntityGroup(kGroup, {.capacity = kMany});
    Components::Get<EventComponent>().Subscribe<HitEventArgs>(
        &entities, [&](const HitEventArgs& hit) { ++entities.GetEntity<Monster>(hit.TargetId)->hits; });

    const double few = BestMilliseconds(kFew);
    const double many = BestMilliseconds(kMany);
    fmt::print("{{\"name\": \"framework\", \"ms_1000\": {:.2f}, \"ms_10000\": {:.2f}, \"growth\": {:.1f}}}\n", few,
               many, many / few);
}

} // namespace
} // namespace Vantor

int main()
{
    const auto folder = std::filesystem::temp_directory_path() / ("vantor-bench-" + Vantor::NewGuid());
    Vantor::Measure(folder);
    std::filesystem::remove_all(folder);
}
