#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "AllocationCounter.inc"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Random.h"
#include "platform/space/Collider.h"
#include "platform/space/FloatingRigidbody.h"
#include "platform/space/GravitySource.h"
#include "platform/space/Physics.h"
#include "platform/space/Space.h"
#include "platform/space/Terrain.h"

namespace {

using engine::Vector3d;

constexpr int kBodies = 1000;
constexpr int kTriggers = 100;
constexpr double kRadius = 1000.0;

std::vector<Vector3d> Directions(int count) {
    std::vector<Vector3d> result;
    for (int i = 0; i < count; ++i) {
        double y = 1.0 - (i + 0.5) * 2.0 / count;
        double ring = std::sqrt(1.0 - y * y);
        double angle = i * 2.399963229728653;
        result.emplace_back(ring * std::cos(angle), y, ring * std::sin(angle));
    }
    return result;
}

void LoadEmptyScene() {
    engine::ResetEngine();
    space::ResetStatics();
    engine::SceneManager::RegisterScene("Bench", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneNow("Bench");
}

// A walkable planet as the terrain builder makes one: hills, ridges, fine detail and a
// height map.
space::Terrain* MakePlanet() {
    auto* object = engine::GameObject::Create("Planet");
    auto* terrain = object->AddComponent<space::Terrain>();
    terrain->radius = kRadius;
    struct Layer {
        float frequency;
        float amplitude;
        bool ridged;
    };
    for (Layer layer : {Layer{100, 50, false}, Layer{150, 20, true}, Layer{400, 5, false}}) {
        auto* noise = object->AddComponent<space::TerrainSimplexLayer>();
        noise->frequency = layer.frequency;
        noise->amplitude = layer.amplitude;
        noise->ridged = layer.ridged;
    }
    auto* map = object->AddComponent<space::TerrainHeightMapLayer>();
    map->displacement = 1500.0f;
    std::vector<float> heights(512 * 256);
    for (std::size_t i = 0; i < heights.size(); ++i) {
        heights[i] = static_cast<float>((i * 2654435761u) % 1000u) / 1000.0f;
    }
    map->heights.Set(512, 256, std::move(heights));
    object->AddComponent<space::TerrainCollider>();
    return terrain;
}

// Surface heights of a planet with three noise layers and a height map, one query per
// item.
void BM_TerrainHeight(benchmark::State& state) {
    LoadEmptyScene();
    space::Terrain* planet = MakePlanet();
    const std::vector<Vector3d> directions = Directions(4096);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(planet->GetHeight(directions[next]));
        next = (next + 1) % directions.size();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    engine::ResetEngine();
    space::ResetStatics();
}
BENCHMARK(BM_TerrainHeight);

// One fixed step (FixedUpdate pass and physics) over 1,000 rigidbodies falling onto and
// resting on a planet, among 100 trigger spheres; allocations are counted per step.
void BM_FixedStep(benchmark::State& state) {
    LoadEmptyScene();
    space::Terrain* planet = MakePlanet();
    planet->gameObject()->AddComponent<space::GravitySource>()->mass =
        static_cast<float>(9.81 * kRadius * kRadius);
    engine::Random::InitState(7);
    const std::vector<Vector3d> directions = Directions(kBodies + kTriggers);
    for (int i = 0; i < kBodies + kTriggers; ++i) {
        // Every eleventh place holds a trigger, so they lie among the bodies.
        bool trigger = i % ((kBodies + kTriggers) / kTriggers) == 0;
        auto* object =
            engine::GameObject::Create((trigger ? "Trigger " : "Body ") + std::to_string(i));
        // Just above the relief, so the bodies land within the settling steps.
        double height = planet->GetHeight(directions[i]) + engine::Random::Range(1.0f, 6.0f);
        object->transform()->SetPosition(static_cast<engine::Vector3>(directions[i] * height));
        auto* collider = object->AddComponent<space::Collider>();
        // Each trigger holds a few of the bodies round it.
        collider->radius = trigger ? 300.0f : 2.0f;
        collider->isTrigger = trigger;
        if (!trigger) {
            object->AddComponent<space::FloatingRigidbody>()->SetPositionAndApply(
                space::FloatingPosition(directions[i] * height));
        }
    }
    const double step = engine::Time::fixedDeltaTime();
    // Settle first: the bodies land and the contact lists reach their size.
    for (int i = 0; i < 600; ++i) {
        engine::Lifecycle::RunFixedUpdates();
        space::Physics::Simulate(step);
    }
    benchdata::StartCountingAllocations();
    for (auto _ : state) {
        engine::Lifecycle::RunFixedUpdates();
        space::Physics::Simulate(step);
    }
    const std::uint64_t made = benchdata::StopCountingAllocations().allocations;
    state.counters["allocations/step"] =
        static_cast<double>(made) / static_cast<double>(state.iterations());
    state.counters["contacts"] = static_cast<double>(space::Physics::ContactCount());
    if (made > 0) {
        state.SkipWithError("a steady fixed step allocated");
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kBodies);
    engine::ResetEngine();
    space::ResetStatics();
}
BENCHMARK(BM_FixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
