#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.inc"
#include "builder/Create3DSystemComponent.h"
#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "model/SystemComponent.h"
#include "platform/assets/AssetPacks.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "scenes/AppReset.h"
#include "scenes/BuilderTemplates.h"
#include "scenes/SectorGlobalsTemplate.h"
#include "scenes/SystemSpawnerTemplate.h"
#include "sector/Scene3Globals.h"
#include "support/TempDir.h"

namespace {

using Builder = Orvenna::SectorScene::Create3DSystemComponent;

// The sector scene's builder with the edition's terrain template, the surface objects' pack on
// the device, and an earth-like exoplanet of a system of its own to build (sea, air, rocks and
// plants all on).
class TerrainBench {
public:
    TerrainBench() {
        scenes::ResetApp();
        engine::Loop::UseFixedStep(1.0 / 60.0);
        assets::AssetPacks::SetPacksRoot(packs_.Path());
        assets::AssetPacks::Testing::Install(Builder::kTerrainObjectsPack);
        engine::SceneManager::RegisterScene("Bench", [](engine::Scene&) {});
        engine::Scene* scene = engine::SceneManager::LoadSceneNow("Bench");
        Scene3Globals* globals = scenes::BuildSectorGlobals(*scene);
        scenes::BuildSystemSpawner(*scene, globals);
        builder_ = scenes::BuildVisitedObjectBuilder(*scene, *globals);
        edition_ = engine::GameObject::Create("HalcyraGlobals")->AddComponent<HalcyraGlobals>();
        scenes::BuildMoonTemplates(*edition_, *globals);
        auto system = std::make_shared<ObjectInfo>();
        system->NAME = "Bench system";
        Scene3Globals::objInfo = system;
        body_.NAME = "Bench b";
        body_.TYPE = "Planet";
        body_.PLANETTYPE = "Terrestrial";
        body_.PLANETSUBTYPE = "Earthlike";
        body_.GRAVITY = 1.2f;
        holder_ = engine::GameObject::Create("Holder");
        engine::Loop::Step();
    }
    ~TerrainBench() { scenes::ResetApp(); }
    TerrainBench(const TerrainBench&) = delete;
    TerrainBench& operator=(const TerrainBench&) = delete;

    engine::GameObject* Build() {
        engine::GameObject* copy = engine::GameObject::Instantiate(
            edition_->LargeTerrestrialPrefab.get(), holder_->transform());
        copy->name = *body_.NAME;
        builder_->SetHighResTerrestrial(copy, body_, std::nullopt,
                                        HalcyraGlobals::TerrestrialScale);
        return copy;
    }

private:
    engine::LogCapture log_;
    testsupport::TempDir packs_;
    Builder* builder_ = nullptr;
    HalcyraGlobals* edition_ = nullptr;
    engine::GameObject* holder_ = nullptr;
    SystemComponent body_;
};

// Building one walkable terrain planet from its template, as a landing does; the copy is
// removed between builds, outside the measurement.
void BM_BuildTerrainPlanet(benchmark::State& state) {
    TerrainBench bench;
    for (auto _ : state) {
        engine::GameObject* built = bench.Build();
        state.PauseTiming();
        engine::DestroyImmediate(built);
        CommonGlobals::GravitySources.clear();
        CommonGlobals::CurrentPlanetTypes.clear();
        // The surface object loads the build started end here.
        engine::Loop::Run(3);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildTerrainPlanet)->Unit(benchmark::kMicrosecond);

// One frame with a built terrain planet once its surface objects have arrived: nothing is
// allocated.
void BM_TerrainPlanetFrame(benchmark::State& state) {
    TerrainBench bench;
    bench.Build();
    engine::Loop::Run(60);
    benchdata::StartCountingAllocations();
    for (auto _ : state) {
        engine::Loop::Step();
    }
    const benchdata::AllocationCount count = benchdata::StopCountingAllocations();
    state.counters["allocations_per_frame"] =
        static_cast<double>(count.allocations) / static_cast<double>(state.iterations());
    if (count.allocations > 0) {
        state.SkipWithError("a frame with a built terrain planet allocated");
    }
}
BENCHMARK(BM_TerrainPlanetFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
