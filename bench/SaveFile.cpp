#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchData.h"
#include "model/SaveTypes.h"
#include "platform/engine/TextAsset.h"
#include "platform/save/SaveFile.h"
#include "server/GenerateLocalFiles.h"

namespace {

// A save directory of the run's own, removed with everything in it at the end.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "orvenna-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot create a temporary directory");
        }
        path_ = pattern;
        save::SaveFile::SetDirectory(path_);
    }
    ~ScratchDirectory() {
        save::SaveFile::CloseAll();
        save::SaveFile::ResetStatics();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

private:
    std::filesystem::path path_;
};

// The largest tree the app keeps under one key in everyday use.
ObjectInfo SolarSystem() {
    const engine::TextAsset asset{"LocalDB", benchdata::ReadLocalDB()};
    for (ObjectInfo& info : GenerateLocalFiles().ParseComponents(asset)) {
        if (info.NAME == "The Solar System") {
            return info;
        }
    }
    throw std::runtime_error("LocalDB.json holds no Solar System");
}

// One committed transaction holding the serialized tree.
void BM_SaveObjectInfo(benchmark::State& state) {
    const ScratchDirectory directory;
    const ObjectInfo info = SolarSystem();
    for (auto _ : state) {
        save::Save("ObjectInfo", info);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_SaveObjectInfo)->Unit(benchmark::kMicrosecond);

// Reading the stored text back into a tree.
void BM_LoadObjectInfo(benchmark::State& state) {
    const ScratchDirectory directory;
    save::Save("ObjectInfo", SolarSystem());
    for (auto _ : state) {
        ObjectInfo loaded = save::Load<ObjectInfo>("ObjectInfo");
        benchmark::DoNotOptimize(loaded);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_LoadObjectInfo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
