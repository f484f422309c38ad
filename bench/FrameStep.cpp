#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace {

constexpr int kComponents = 10000;

// Just enough work that the call cannot be dropped: the cost measured is the loop's own.
class Counter : public engine::Component {
public:
    void Update() override { benchmark::DoNotOptimize(++updates); }
    long updates = 0;
};

void FillScene() {
    engine::SceneManager::RegisterScene("Bench", [](engine::Scene&) {
        for (int i = 0; i < kComponents; ++i) {
            engine::GameObject::Create("Counter " + std::to_string(i))->AddComponent<Counter>();
        }
    });
    engine::SceneManager::LoadSceneNow("Bench");
}

// One frame of the loop over a scene of 10,000 updating components.
void BM_LoopStep(benchmark::State& state) {
    engine::ResetEngine();
    engine::Loop::UseFixedStep(1.0 / 60.0);
    FillScene();
    // The first frame runs every Start; the steady state is what a frame costs.
    engine::Loop::Step();
    for (auto _ : state) {
        engine::Loop::Step();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kComponents);
    state.counters["components"] = kComponents;
    engine::ResetEngine();
}
BENCHMARK(BM_LoopStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
