/*
 * Turns the build's ORVENNA_SOURCE_DIR macro into a path for tests.
 */
#include "support/platform/SourceDir.h"

namespace testsupport {

std::filesystem::path SourceDir() {
    return std::filesystem::path(ORVENNA_SOURCE_DIR);
}

}  // namespace testsupport
