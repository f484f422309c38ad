#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace {

constexpr int kActive = 10000;
constexpr int kInactive = 90000;

// Just enough work that the call cannot be dropped: the cost measured is the loop's own.
class Counter : public engine::Component {
public:
    void Update() override { benchmark::DoNotOptimize(++updates); }
    long updates = 0;
};

// kActive updating components, then `inactive` more that never update: half of them disabled,
// half on objects switched off.
void FillScene(int inactive) {
    engine::SceneManager::RegisterScene("Bench", [inactive](engine::Scene&) {
        for (int i = 0; i < kActive; ++i) {
            engine::GameObject::Create("Counter " + std::to_string(i))->AddComponent<Counter>();
        }
        for (int i = 0; i < inactive; ++i) {
            engine::GameObject* object = engine::GameObject::Create("Idle " + std::to_string(i));
            Counter* counter = object->AddComponent<Counter>();
            if (i % 2 == 0) {
                counter->SetEnabled(false);
            } else {
                object->SetActive(false);
            }
        }
    });
    engine::SceneManager::LoadSceneNow("Bench");
}

void StepScene(benchmark::State& state, int inactive) {
    engine::ResetEngine();
    engine::Loop::UseFixedStep(1.0 / 60.0);
    FillScene(inactive);
    // The first frame runs every Start; the steady state is what a frame costs.
    engine::Loop::Step();
    for (auto _ : state) {
        engine::Loop::Step();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kActive);
    state.counters["components"] = kActive;
    state.counters["inactive"] = inactive;
    engine::ResetEngine();
}

// One frame of the loop over a scene of 10,000 updating components.
void BM_LoopStep(benchmark::State& state) {
    StepScene(state, 0);
}
BENCHMARK(BM_LoopStep)->Unit(benchmark::kMicrosecond);

// The same 10,000 among 90,000 that are switched off: a frame should cost what is active.
void BM_LoopStepMostlyInactive(benchmark::State& state) {
    StepScene(state, kInactive);
}
BENCHMARK(BM_LoopStepMostlyInactive)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
