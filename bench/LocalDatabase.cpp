#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <string>

#include "BenchData.h"
#include "platform/engine/TextAsset.h"
#include "server/GenerateLocalFiles.h"

namespace {

// The app's whole path: JSON tree, reading rules and the records with their component trees.
void BM_LocalDBParseComponents(benchmark::State& state) {
    const engine::TextAsset asset{"LocalDB", benchdata::ReadLocalDB()};
    const GenerateLocalFiles parser;
    for (auto _ : state) {
        auto systems = parser.ParseComponents(asset);
        benchmark::DoNotOptimize(systems.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(asset.text.size()));
}
BENCHMARK(BM_LocalDBParseComponents)->Unit(benchmark::kMillisecond);

// The floor under the app's parse: the library's DOM parse of the same bytes, parser reused.
void BM_LocalDBSimdjsonDom(benchmark::State& state) {
    const simdjson::padded_string text(benchdata::ReadLocalDB());
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(text).get(root) != simdjson::SUCCESS) {
            state.SkipWithError("simdjson could not parse LocalDB.json");
            return;
        }
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LocalDBSimdjsonDom)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
