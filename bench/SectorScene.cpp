#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "AllocationCounter.inc"
#include "app/MainJob.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/save/SaveFile.h"
#include "scenes/AppReset.h"
#include "support/TempDir.h"

namespace {

constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 600;

// The sector scene as the main job reaches it: the edition's menu, the local database, then the
// Solar System laid out in the sector scene. Its save directory is removed at the end.
class SolarSystemScene {
public:
    SolarSystemScene() {
        app::Options options;
        options.saveDir = directory_.Path().string();
        // No frame-rate hold: the job steps as fast as it can.
        options.frameRate = 0;
        app::MainJob job(options);
        if (!job.StartMenu()) {
            throw std::runtime_error("the main menu did not load");
        }
        job.RunStartup();
        if (!job.UseLocalRecord() || !job.OpenInSectorScene()) {
            throw std::runtime_error("the sector scene did not lay out the Solar System");
        }
        engine::Loop::UseFixedStep(1.0 / 60.0);
    }
    ~SolarSystemScene() { scenes::ResetApp(); }
    SolarSystemScene(const SolarSystemScene&) = delete;
    SolarSystemScene& operator=(const SolarSystemScene&) = delete;

private:
    engine::LogCapture log_;
    testsupport::TempDir directory_;
};

// One frame of the sector scene holding the Solar System, with the heap allocations it makes
// once the scene has settled.
void BM_SectorSceneSolarSystem(benchmark::State& state) {
    const SolarSystemScene scene;
    engine::Loop::Run(kWarmUpFrames);
    benchdata::StartCountingAllocations();
    for (auto _ : state) {
        engine::Loop::Step();
    }
    const benchdata::AllocationCount count = benchdata::StopCountingAllocations();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] = static_cast<double>(count.allocations) / frames;
    state.counters["bytes_per_frame"] = static_cast<double>(count.bytes) / frames;
}
BENCHMARK(BM_SectorSceneSolarSystem)->Unit(benchmark::kMicrosecond)->Iterations(kMeasuredFrames);

}  // namespace

BENCHMARK_MAIN();
