#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/SaveTypes.h"
#include "support/RawEntries.h"
#include "support/TempDir.h"
#include "support/platform/SourceDir.h"

namespace {

namespace fs = std::filesystem;
using save::SaveFile;

constexpr const char* kKey = "ObjectInfo";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SavedFileFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveFile::ResetStatics();
        SaveFile::SetDirectory(dir_.Path());
        // The file and its table, as the app makes them.
        save::Save("language", std::string("en"));
        SaveFile::CloseAll();
    }
    void TearDown() override { SaveFile::ResetStatics(); }

    fs::path FilePath() const { return dir_.Path() / SaveFile::DefaultFileName; }

    testsupport::TempDir dir_;
};

// A record as an earlier version of the app stored it loads, and saving it again writes the very
// same text: every field was read back as it was written.
TEST_F(SavedFileFormatTest, ARecordStoredByAnEarlierVersionLoadsAndIsWrittenTheSame) {
    const std::string stored = ReadText(
        testsupport::SourceDir() / "tests/model/fixtures/saved/ObjectInfo-Alpha-Centauri.json");
    ASSERT_FALSE(stored.empty());
    testsupport::RawEntries(FilePath()).Put(kKey, stored);

    const ObjectInfo loaded = save::Load<ObjectInfo>(kKey);
    EXPECT_EQ(loaded.NAME, "Alpha Centauri");
    ASSERT_TRUE(loaded.COMPONENT && !loaded.COMPONENT->empty());
    EXPECT_EQ(loaded.COMPONENT->front()->NAME, "Alpha Centauri AB");

    save::Save(kKey, loaded);
    SaveFile::CloseAll();
    EXPECT_EQ(testsupport::RawEntries(FilePath()).Get(kKey), stored);
}

}  // namespace
