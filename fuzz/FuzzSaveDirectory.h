#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/save/SaveFile.h"

namespace fuzzing {

// A save directory of the fuzzer's own, in memory when the system offers it so that the many
// small saves are cheap; set once and removed at exit.
inline const std::filesystem::path& SaveDirectory() {
    static const std::filesystem::path directory = [] {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::filesystem::path made = base / ("orvenna-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        save::SaveFile::SetDirectory(made);
        save::SaveFile::SetLogger([](const std::string&) {});
        static const struct Remover {
            std::filesystem::path path;
            ~Remover() {
                std::error_code ignored;
                std::filesystem::remove_all(path, ignored);
            }
        } remover{made};
        return made;
    }();
    return directory;
}

}  // namespace fuzzing
