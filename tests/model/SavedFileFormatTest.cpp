#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "model/SaveTypes.h"
#include "support/TempDir.h"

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

// The value text of a key, or stored under it, by SQLite alone: the bytes on disk.
class RawEntries {
public:
    explicit RawEntries(const fs::path& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
            throw std::runtime_error("cannot open " + path.string());
        }
    }
    ~RawEntries() { sqlite3_close_v2(db_); }
    RawEntries(const RawEntries&) = delete;
    RawEntries& operator=(const RawEntries&) = delete;

    void Put(const std::string& key, const std::string& text) {
        sqlite3_stmt* stmt = Prepare("INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)");
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        const int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        ASSERT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(db_);
    }

    std::string Get(const std::string& key) {
        sqlite3_stmt* stmt = Prepare("SELECT value FROM entries WHERE key = ?1");
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        std::string text;
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            text.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        }
        sqlite3_finalize(stmt);
        return text;
    }

private:
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
        return stmt;
    }

    sqlite3* db_ = nullptr;
};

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
        fs::path(ORVENNA_SOURCE_DIR) / "tests/model/fixtures/saved/ObjectInfo-Alpha-Centauri.json");
    ASSERT_FALSE(stored.empty());
    RawEntries(FilePath()).Put(kKey, stored);

    const ObjectInfo loaded = save::Load<ObjectInfo>(kKey);
    EXPECT_EQ(loaded.NAME, "Alpha Centauri");
    ASSERT_TRUE(loaded.COMPONENT && !loaded.COMPONENT->empty());
    EXPECT_EQ(loaded.COMPONENT->front()->NAME, "Alpha Centauri AB");

    save::Save(kKey, loaded);
    SaveFile::CloseAll();
    EXPECT_EQ(RawEntries(FilePath()).Get(kKey), stored);
}

}  // namespace
