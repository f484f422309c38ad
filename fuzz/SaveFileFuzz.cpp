// The save file on damaged input: the first byte picks whether the rest is a whole database
// file to open or the stored text of one value. Reads may fail only as SaveFileError (LoadError
// for a value); anything else escaping is a fault.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/FuzzSaveDirectory.h"
#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "tests/support/RawEntries.h"

namespace {

constexpr const char* kKey = "Value";

template <class T>
void TryLoad(const save::SaveFile& file) {
    try {
        (void)file.Load<T>(kKey, T{});
    } catch (const save::LoadError&) {
    }
}

// Reads the value as each kind of thing the app stores.
void ReadEveryWay(const save::SaveFile& file) {
    TryLoad<int>(file);
    TryLoad<float>(file);
    TryLoad<double>(file);
    TryLoad<bool>(file);
    TryLoad<std::string>(file);
    TryLoad<std::vector<std::string>>(file);
    TryLoad<std::vector<std::vector<int>>>(file);
    TryLoad<save::OrderedMap<std::string, int>>(file);
    TryLoad<save::OrderedMap<int, std::string>>(file);
    TryLoad<engine::Vector3>(file);
    TryLoad<engine::Color>(file);
    TryLoad<std::pair<float, float>>(file);
    TryLoad<ObjectInfo>(file);
    TryLoad<std::vector<Favourites>>(file);
}

void OpenDamagedFile(const std::string& bytes) {
    save::SaveFile::CloseAll();
    const save::SaveFile file("Damaged.orv");
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(file.Path().string() + suffix, ignored);
    }
    std::ofstream(file.Path(), std::ios::binary) << bytes;
    try {
        (void)file.KeyExists(kKey);
        ReadEveryWay(file);
        file.Save(kKey, 42);
        if (file.Load<int>(kKey) != 42) {
            __builtin_trap();  // a save that reads back as something else
        }
    } catch (const save::SaveFileError&) {
    }
    save::SaveFile::CloseAll();
}

void ReadDamagedValue(const std::string& text) {
    const save::SaveFile file;
    file.Save(kKey, 0);
    save::SaveFile::CloseAll();
    // Written past the serializers, as another writer or a damaged disk would leave it.
    testsupport::RawEntries(file.Path()).Put(kKey, text);
    ReadEveryWay(file);
    save::SaveFile::CloseAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    fuzzing::SaveDirectory();
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        OpenDamagedFile(rest);
    } else {
        ReadDamagedValue(rest);
    }
    return 0;
}
