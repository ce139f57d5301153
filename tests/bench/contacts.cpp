// The cost of a frame in which every role and bullet moves, at two sizes of the same density: it should grow in step.

#include "Engine/Core/Clock.h"
#include "Engine/Core/Layers.h"
#include "Engine/Physics/Collider.h"

#include <fmt/format.h>

using namespace Vantor;

namespace {

constexpr int kFrames = 300;
constexpr float kAreaPerRole = 4;
// One bullet in ten looks for roles around it, so the queries grow with the bullets: 50 a frame
// for 500, 200 for 2000.
constexpr int kBulletsPerQuery = 10;

double MedianFrameMs(int roles, int bullets)
{
    ManualClock clock;
    Application app(clock, 1);
    const float side = std::sqrt(roles * kAreaPerRole);
    std::vector<std::pair<Node*, Vec3>> movers;
    for (int i = 0; i < roles + bullets; ++i) {
        // Roles come first and bullets after them; the query loop below starts at `roles` for that
        // reason.
        const bool isBullet = i >= roles;
        Node& node = Node::Create("mover");
        node.SetLayer(isBullet ? kDefaultLayer : kRoleLayer);
        node.SetPosition({Random::Range(0.0f, side), 0, Random::Range(0.0f, side)});
        node.Add<SphereCollider>(isBullet ? 0.3f : 0.6f, isBullet);
        // Dropping the height keeps the movers in the plane, and makes the steps differ in length,
        // up to 0.3 for a bullet.
        movers.emplace_back(&node, Random::OnUnitSphere() * Vec3(1, 0, 1) * (isBullet ? 0.3f : 0.05f));
    }

    std::vector<double> times;
    std::array<Ref<Collider>, 20> hits;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& [node, step] : movers) {
            // Whoever leaves the square comes in at the opposite side, so the density holds: with
            // a side of 24.5, -0.1 becomes 24.4.
            node->SetPosition(glm::mod(node->Position() + step, side));
        }
        for (int i = roles; i < roles + bullets; i += kBulletsPerQuery) {
            Physics::OverlapSphere(movers[i].first->Position(), 2, hits, LayerMask(kRoleLayer));
        }
        clock.Advance(20ms);
        app.RunFrame();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[kFrames / 2];
}

} // namespace

int main()
{
    // The full run has four times the roles, bullets and area, so a cost in step is about four
    // times this one.
    const double quarter = MedianFrameMs(150, 500);
    const double full = MedianFrameMs(600, 2000);
    fmt::print(R"({{"name": "contacts", "frame_ms": {:.3f}, "quarter_frame_ms": {:.3f}}})"
               "\n",
               full, quarter);
}
