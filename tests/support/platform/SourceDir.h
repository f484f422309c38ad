#pragma once

#include <filesystem>

namespace testsupport {

// The checkout the tests run from (its data/ and test fixtures). Only one object file knows
// the path, so every other test object is the same in any checkout and its compile is shared.
std::filesystem::path SourceDir();

}  // namespace testsupport
