/*
 * Times the engine on its own: a crowded step, a frame with idle nodes, baking a navigation mesh
 * and finding paths. The benchmarks share Arena, which writes templates as XML into a temporary
 * folder that its engine reads as extra content. The arena is built ahead of the timed loop, so
 * its cost stays out of the figures.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/system/clock.h"
#include "support/sandbox.h"

namespace Zorvane {
namespace {

// Half the side of the ground's box; change the two together.
constexpr float kHalfArena = 25;

// An engine with a floor of 50 by 50 and 80 walls.
class Arena {
public:
    Arena() {
        Write("ground", R"(<Node layer="Ground"><BoxCollider center="0 -0.5 0" size="50 1 50"/></Node>)").Instantiate();
        const Template wall = Write("wall", R"(<Node layer="Obstacles"><BoxCollider size="3 4 1"/></Node>)");
        // Even walls stay at 0 degrees and odd ones turn by 90, so 40 run each way, all centred on
        // whole coordinates.
        for (int i = 0; i < 80; ++i) wall.Instantiate(glm::round(AnyPlace()), AngleAxis(i % 2 * 90.0f, kUp));
    }

    Template Write(const std::string& name, std::string_view markup) {
        folder.Write(name + ".xml", fmt::format("<Template>{}</Template>", markup));
        return Template::Load(name);
    }
    static Vec3 AnyPlace() { return {Random.Range(-kHalfArena, kHalfArena), 0, Random.Range(-kHalfArena, kHalfArena)}; }

    // Declared before the engine, whose initialiser reads its path, and so destroyed after it.
    TemporaryFolder folder;
    Engine engine{{.device = {.dataDir = folder.path}, .extraContent = {folder.path}}};
};

// Crosses the arena, and starts again somewhere else when it leaves or has tried for long enough.
class Roamer : public Component {
public:
    explicit Roamer(float speed) : speed(speed) {}

    void OnCreate() override { body = node->Get<RigidBody>(); }
    void OnStep(float dt) override {
        // timeLeft starts at 0, so the very first step falls through and gives the body a place
        // and a speed.
        if ((timeLeft -= dt) > 0 && glm::length(node->Position()) < kHalfArena) return;
        timeLeft = 2;
        // At most 17.5 on either axis, so at most about 24.75 from the middle: a new start is
        // always within the limit of 25.
        body->SetPosition(Arena::AnyPlace() * 0.7f);
        body->SetVelocity(Normalized(Arena::AnyPlace()) * speed);
    }

private:
    RigidBody* body = nullptr;
    float speed;
    float timeLeft = 0;
};

// The budget is 0.25 ms.
void CrowdedStep(benchmark::State& state) {
    Arena arena;
    const Template fighter = arena.Write("fighter", R"(<Node layer="Player">
        <RigidBody useGravity="false" freezePosition="y" freezeRotation="x y z"/><CapsuleCollider center="0 1 0"/></Node>)");
    const Template projectile = arena.Write("projectile", R"(<Node layer="Bullets">
        <RigidBody useGravity="false"/><SphereCollider isTrigger="true" center="0 1 0" radius="0.3"/></Node>)");
    for (int i = 0; i < 16; ++i) fighter.Instantiate()->AddComponent<Roamer>(6);
    // Fifteen of the sixty fly at 100, the other 45 at 20.
    for (int i = 0; i < 60; ++i) projectile.Instantiate()->AddComponent<Roamer>(i % 4 == 0 ? 100 : 20);
    for (auto _ : state) arena.engine.RunFrame(Clock::kStep);
}
BENCHMARK(CrowdedStep)->Unit(benchmark::kMicrosecond);

void FrameWithIdleNodes(benchmark::State& state) {
    Arena arena;
    const Template idle =
        arena.Write("idle", R"(<Node><RigidBody isKinematic="true"/><SphereCollider enabled="false"/></Node>)");
    for (int i = 0; i < state.range(0); ++i) idle.Instantiate();
    for (auto _ : state) arena.engine.RunFrame(Clock::kStep);
}
// The run without nodes is the baseline; what 3000 add to it is their price.
BENCHMARK(FrameWithIdleNodes)->Arg(0)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BakeNavigationMesh(benchmark::State& state) {
    Arena arena;
    const Template mesh = arena.Write("mesh", "<Node><NavigationMesh/></Node>");
    for (auto _ : state) {
        mesh.Instantiate()->Destroy();
        // Nobody reads the result, so DoNotOptimize keeps the compiler from dropping it.
        benchmark::DoNotOptimize(Navigation::SamplePosition({}, 1));
        arena.engine.RunFrame(0);
    }
}
BENCHMARK(BakeNavigationMesh)->Unit(benchmark::kMillisecond);

void FindPath(benchmark::State& state) {
    Arena arena;
    arena.Write("mesh", "<Node><NavigationMesh/></Node>").Instantiate();
    std::vector<Vec3> corners;
    // The random ends are drawn inside the timed loop and count in the figure.
    for (auto _ : state) Navigation::FindPath(Arena::AnyPlace(), Arena::AnyPlace(), corners);
}
BENCHMARK(FindPath)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Zorvane
