#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "BenchData.h"
#include "model/SaveTypes.h"
#include "platform/engine/TextAsset.h"
#include "platform/save/SaveFile.h"
#include "server/GenerateLocalFiles.h"
#include "support/RawEntries.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kKey = "ObjectInfo";

// A save directory of the run's own, removed with everything in it at the end.
class ScratchDirectory {
public:
    ScratchDirectory() { save::SaveFile::SetDirectory(dir_.Path()); }
    ~ScratchDirectory() {
        save::SaveFile::CloseAll();
        save::SaveFile::ResetStatics();
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return dir_.Path(); }

private:
    testsupport::TempDir dir_;
};

// The largest tree the app keeps under one key in everyday use.
const ObjectInfo& SolarSystem() {
    static const ObjectInfo solar = [] {
        const engine::TextAsset asset{"LocalDB", benchdata::ReadLocalDB()};
        for (ObjectInfo& info : GenerateLocalFiles().ParseComponents(asset)) {
            if (info.NAME == "The Solar System") {
                return info;
            }
        }
        throw std::runtime_error("LocalDB.json holds no Solar System");
    }();
    return solar;
}

void Flatten(const std::vector<ComponentPtr>& from, std::vector<ComponentPtr>& into) {
    for (const ComponentPtr& body : from) {
        if (!body) {
            continue;
        }
        auto copy = std::make_shared<SystemComponent>(*body);
        copy->CHILDREN = std::vector<ComponentPtr>{};
        copy->MOONCHILDREN = std::vector<ComponentPtr>{};
        into.push_back(copy);
        Flatten(body->CHILDREN.value_or(std::vector<ComponentPtr>{}), into);
        Flatten(body->MOONCHILDREN.value_or(std::vector<ComponentPtr>{}), into);
    }
}

// The Solar System's record holding `count` bodies, its own taken in turn, side by side.
ObjectInfo SystemOf(int count) {
    std::vector<ComponentPtr> bodies;
    Flatten(SolarSystem().COMPONENT.value_or(std::vector<ComponentPtr>{}), bodies);
    ObjectInfo info = SolarSystem();
    std::vector<ComponentPtr> chosen;
    for (int i = 0; i < count; ++i) {
        chosen.push_back(bodies[static_cast<std::size_t>(i) % bodies.size()]);
    }
    info.COMPONENT = chosen;
    return info;
}

const ObjectInfo& Record(int bodies) {
    static const ObjectInfo solar = SolarSystem();
    static std::map<int, ObjectInfo> made;
    if (bodies == 0) {
        return solar;
    }
    auto found = made.find(bodies);
    if (found == made.end()) {
        found = made.emplace(bodies, SystemOf(bodies)).first;
    }
    return found->second;
}

// The benchmark's argument: 0 for the Solar System as it is, else a count of bodies.
void Label(benchmark::State& state) {
    state.SetLabel(state.range(0) == 0 ? "Solar System"
                                       : std::to_string(state.range(0)) + " bodies");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

// One committed transaction holding the serialized tree.
void BM_SaveObjectInfo(benchmark::State& state) {
    const ScratchDirectory directory;
    const ObjectInfo& info = Record(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        save::Save(kKey, info);
    }
    Label(state);
}
BENCHMARK(BM_SaveObjectInfo)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(10)->Arg(50)->Arg(800);

// Reading the stored text back into a tree.
void BM_LoadObjectInfo(benchmark::State& state) {
    const ScratchDirectory directory;
    save::Save(kKey, Record(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        ObjectInfo loaded = save::Load<ObjectInfo>(kKey);
        benchmark::DoNotOptimize(loaded);
    }
    Label(state);
}
BENCHMARK(BM_LoadObjectInfo)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(10)->Arg(50)->Arg(800);

// The floor: SQLite alone storing and reading the bytes the save file stored, in a database set
// up as the save file sets up its own (write-ahead log, normal synchronisation, one transaction
// and one statement per save).
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& path) : entries_(path) {
        entries_.Run("PRAGMA journal_mode=WAL");
        entries_.Run("PRAGMA synchronous=NORMAL");
        entries_.Run(
            "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT "
            "NULL) WITHOUT ROWID");
    }

    void Store(const std::string& text) {
        entries_.Run("BEGIN IMMEDIATE");
        entries_.Put(kKey, text);
        entries_.Run("COMMIT");
    }

    std::string Read() { return entries_.Get(kKey); }

private:
    testsupport::RawEntries entries_;
};

// The text the save file stores for the record, read back from its database by SQLite alone.
std::string StoredText(const ScratchDirectory& directory, int bodies) {
    save::Save(kKey, Record(bodies));
    save::SaveFile::CloseAll();
    RawDatabase stored(directory.Path() / save::SaveFile::DefaultFileName);
    return stored.Read();
}

void BM_SaveFloor(benchmark::State& state) {
    const ScratchDirectory directory;
    const std::string text = StoredText(directory, static_cast<int>(state.range(0)));
    RawDatabase floor(directory.Path() / "floor.db");
    for (auto _ : state) {
        floor.Store(text);
    }
    Label(state);
    state.counters["stored_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(10)->Arg(50)->Arg(800);

void BM_LoadFloor(benchmark::State& state) {
    const ScratchDirectory directory;
    RawDatabase floor(directory.Path() / "floor.db");
    floor.Store(StoredText(directory, static_cast<int>(state.range(0))));
    for (auto _ : state) {
        std::string text = floor.Read();
        benchmark::DoNotOptimize(text.data());
    }
    Label(state);
}
BENCHMARK(BM_LoadFloor)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(10)->Arg(50)->Arg(800);

// What a save does beyond the floor: the record written as its stored text, into a buffer kept
// from run to run as the save file keeps its own.
void BM_SaveText(benchmark::State& state) {
    const ObjectInfo& info = Record(static_cast<int>(state.range(0)));
    std::string buffer;
    for (auto _ : state) {
        save::TextWriter writer(std::move(buffer));
        ObjectInfoSaveType::Write(info, writer);
        buffer = writer.Take();
        benchmark::DoNotOptimize(buffer.data());
    }
    Label(state);
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(10)->Arg(50)->Arg(800);

// The first thing a load does beyond the floor: the JSON reader's parse of the stored text, as
// the save file hands it over (with the reader's room past its end).
void BM_LoadParse(benchmark::State& state) {
    const ScratchDirectory directory;
    std::string text = StoredText(directory, static_cast<int>(state.range(0)));
    text.reserve(text.size() + save::StoredDocument::Padding);
    for (auto _ : state) {
        auto document = save::StoredDocument::ParseInPlace(text);
        benchmark::DoNotOptimize(document.get());
    }
    Label(state);
}
BENCHMARK(BM_LoadParse)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(10)->Arg(50)->Arg(800);

}  // namespace

BENCHMARK_MAIN();
