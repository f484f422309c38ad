#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchData.h"
#include "platform/engine/TextAsset.h"
#include "search/SearchSystem.h"
#include "server/GenerateLocalFiles.h"
#include "server/SearchFilter.h"

namespace {

using Orvenna::SearchSystem::SearchSystem;

const std::vector<ObjectInfo>& Shipped() {
    static const std::vector<ObjectInfo> systems = GenerateLocalFiles().ParseComponents(
        engine::TextAsset{"LocalDB", benchdata::ReadLocalDB()});
    return systems;
}

// A database of the given size in the shipped records' shape: the shipped systems over and
// over, each copy under a name of its own.
std::vector<ObjectInfo> Synthetic(std::size_t size) {
    const std::vector<ObjectInfo>& shipped = Shipped();
    std::vector<ObjectInfo> systems;
    systems.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        ObjectInfo copy = shipped[i % shipped.size()];
        copy.NAME = copy.NAME.value_or("") + " " + std::to_string(i / shipped.size());
        systems.push_back(std::move(copy));
    }
    return systems;
}

const std::vector<ObjectInfo>& Database(std::size_t size) {
    static const std::vector<ObjectInfo> tenThousand = Synthetic(10000);
    static const std::vector<ObjectInfo> hundredThousand = Synthetic(100000);
    return size == 0 ? Shipped() : size == 10000 ? tenThousand : hundredThousand;
}

// The search that looks deepest: a kind, and a body facet checked through every tree.
SearchFilter TerrestrialPlanets() {
    SearchFilter request;
    request.systemSummary = std::vector<std::string>{"Planet"};
    request.planetType = std::vector<std::string>{"Terrestrial"};
    return request;
}

// One offline search: the matching systems and the first page built from them.
void BM_OfflineSearch(benchmark::State& state) {
    const std::vector<ObjectInfo>& systems = Database(static_cast<std::size_t>(state.range(0)));
    const SearchFilter request = TerrestrialPlanets();
    for (auto _ : state) {
        const auto matches = SearchSystem::OfflineMatches(systems, request);
        auto page = SearchSystem::OfflinePage(matches, 0, 10);
        benchmark::DoNotOptimize(page.data());
    }
    state.counters["systems"] = static_cast<double>(systems.size());
}
BENCHMARK(BM_OfflineSearch)->Arg(0)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The floor: one linear scan of the same records comparing each system's name.
void BM_OfflineSearchFloorNameScan(benchmark::State& state) {
    const std::vector<ObjectInfo>& systems = Database(static_cast<std::size_t>(state.range(0)));
    const std::string wanted = "Not a system of the database";
    for (auto _ : state) {
        std::size_t found = 0;
        for (const ObjectInfo& system : systems) {
            found += system.NAME == wanted ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["systems"] = static_cast<double>(systems.size());
}
BENCHMARK(BM_OfflineSearchFloorNameScan)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
