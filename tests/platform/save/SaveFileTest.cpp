/*
 * Saves values and reads them back from disk, then tries the store against damage: unreadable
 * values, foreign files, and a process killed in the middle of a save. The directory, the logger
 * and the open connections are static state, so the fixture resets them around each test and
 * points them at its own temporary directory. Tests about damage write rows or whole files past
 * the save code first, then look at the errors, the log and the files left behind.
 */
#include "platform/save/SaveFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdint>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using save::OrderedMap;
using save::SaveFile;

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveFile::ResetStatics();
        // This must follow the reset, which also forgets the directory; the environment test below
        // relies on that.
        SaveFile::SetDirectory(dir_.Path());
        SaveFile::SetLogger([this](const std::string& line) { log_.push_back(line); });
    }
    // The logger captures this fixture, so the statics are reset while log_ still exists.
    void TearDown() override { SaveFile::ResetStatics(); }

    // Files in the save directory whose names start with the prefix.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) {
                names.push_back(name);
            }
        }
        return names;
    }

    // Writes a row past the serializers, as a damaged or foreign writer would.
    void WriteRawValue(const std::string& file, const std::string& key, const std::string& text) {
        SaveFile::CloseAll();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir_.Path() / file).c_str(), &db), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        // The table must already exist, so callers save some value to the same file first; REPLACE
        // then lets a test overwrite a good value under its key. A failed ASSERT leaves only this
        // helper, not the test that called it.
        ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO entries VALUES (?1, ?2)", -1,
                                     &stmt, nullptr),
                  SQLITE_OK);
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, text.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }

    testsupport::TempDir dir_;
    std::vector<std::string> log_;
};

// Each call uses the same key, so a value replaces the one before it, whatever type that had. T is
// deduced from the argument, so the value is read back as the type it was saved as.
template <class T>
T RoundTrip(const SaveFile& file, const T& value) {
    file.Save("value", value);
    SaveFile::CloseAll();  // read back from disk, not from an open connection
    return file.Load<T>("value");
}

TEST_F(SaveFileTest, EveryValueKindRoundTripsInBothFiles) {
    for (const SaveFile& file : {SaveFile(), SaveFile("S2NomsCommon.bytes")}) {
        SCOPED_TRACE(file.Name());
        EXPECT_EQ(RoundTrip(file, true), true);
        // The lowest int is built by subtraction because 2147483648 does not fit an int, and its
        // negation would be saved as a wider type.
        EXPECT_EQ(RoundTrip(file, -2147483647 - 1), std::numeric_limits<int>::min());
        EXPECT_EQ(RoundTrip(file, 0.1f), 0.1f);
        EXPECT_EQ(RoundTrip(file, -3.4e38f), -3.4e38f);
        EXPECT_TRUE(std::isnan(RoundTrip(file, std::numeric_limits<float>::quiet_NaN())));
        EXPECT_EQ(RoundTrip(file, -std::numeric_limits<float>::infinity()),
                  -std::numeric_limits<float>::infinity());
        EXPECT_EQ(RoundTrip(file, 1.0 / 3.0), 1.0 / 3.0);
        EXPECT_EQ(RoundTrip(file, std::string("Ἀνδρομέδα \"quoted\"\n")), "Ἀνδρομέδα \"quoted\"\n");
        EXPECT_EQ(RoundTrip(file, std::optional<std::string>()), std::nullopt);
        EXPECT_EQ(RoundTrip(file, std::vector<std::string>{"G", "", "K"}),
                  (std::vector<std::string>{"G", "", "K"}));
        EXPECT_EQ(RoundTrip(file, std::vector<std::vector<int>>{{1, 2}, {}}),
                  (std::vector<std::vector<int>>{{1, 2}, {}}));
        EXPECT_EQ(RoundTrip(file, std::pair<float, float>{0.5f, 13.25f}),
                  (std::pair<float, float>{0.5f, 13.25f}));
        EXPECT_EQ(RoundTrip(file, save::ImageRef{"andromeda1"}).name, "andromeda1");

        const engine::Color color = RoundTrip(file, engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
        EXPECT_EQ(color.r, 0.1f);
        EXPECT_EQ(color.a, 0.4f);
        const engine::Vector3 v3 = RoundTrip(file, engine::Vector3(1.5f, -2.0f, 1e9f));
        EXPECT_EQ(v3.z, 1e9f);
        EXPECT_EQ(v3.y, -2.0f);
        const engine::Vector2 v2 = RoundTrip(file, engine::Vector2(7.0f, 8.0f));
        EXPECT_EQ(v2.y, 8.0f);
    }
}

TEST_F(SaveFileTest, DictionariesKeepInsertionOrder) {
    SaveFile file;
    const OrderedMap<std::string, int> counts{{"Star", 2}, {"Planet", 8}, {"Moon", 1}, {"Disk", 0}};
    const OrderedMap<std::string, std::string> names{{"zh-TW", "仙女座"}, {"fr", "Andromède"}};
    // The keys 90, -3, 7 are in neither rising nor falling order, so a container that sorted them
    // would show.
    const OrderedMap<int, std::string> members{{90, "Alpheratz"}, {-3, "Mirach"}, {7, ""}};
    EXPECT_EQ(RoundTrip(file, counts), counts);
    EXPECT_EQ(RoundTrip(file, names), names);
    EXPECT_EQ(RoundTrip(file, members), members);

    // Walking the entries checks the order itself, whatever the map's equality compares.
    const auto loaded = RoundTrip(file, counts);
    std::vector<std::string> order;
    for (const auto& [key, value] : loaded) {
        order.push_back(key);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Star", "Planet", "Moon", "Disk"}));
}

// Saves write into the room an earlier save's text grew: each stores its own text alone, into
// either file.
TEST_F(SaveFileTest, EachSaveStoresOnlyItsOwnText) {
    const SaveFile other("S2NomsCommon.bytes");
    // The long value goes first so that shorter ones follow it: "b" takes three characters as
    // JSON, and anything left behind them would spoil the stored text.
    const std::vector<std::string> large(2000, "a long enough text to need its own storage");
    SaveFile().Save("large", large);
    SaveFile().Save("small", std::string("b"));
    other.Save("list", std::vector<int>{1, 2});
    SaveFile().Save("empty", std::vector<int>{});
    SaveFile::CloseAll();
    EXPECT_EQ(SaveFile().Load<std::vector<std::string>>("large"), large);
    EXPECT_EQ(SaveFile().Load<std::string>("small"), "b");
    EXPECT_EQ(other.Load<std::vector<int>>("list"), (std::vector<int>{1, 2}));
    EXPECT_EQ(SaveFile().LoadJson("empty"), save::Json::array());
    EXPECT_EQ(SaveFile().LoadJson("small"), save::Json("b"));
}

TEST_F(SaveFileTest, KeysExistDeleteAndStayInTheirOwnFile) {
    SaveFile common("S2NomsCommon.bytes");
    save::Save("language", std::string("fr"));
    common.Save("language", std::string("de"));

    EXPECT_TRUE(save::KeyExists("language"));
    EXPECT_FALSE(save::KeyExists("FPS"));
    EXPECT_EQ(save::Load("language", "en"), "fr");
    EXPECT_EQ(common.Load("language", "en"), "de");
    EXPECT_EQ(save::Load("FPS", 30), 30);

    save::DeleteKey("language");
    EXPECT_FALSE(save::KeyExists("language"));
    EXPECT_EQ(save::Load("language", "en"), "en");
    EXPECT_TRUE(common.KeyExists("language"));
    save::DeleteKey("never-saved");

    common.DeleteFile();
    EXPECT_FALSE(fs::exists(common.Path()));
    EXPECT_FALSE(common.KeyExists("language"));
    // The same object works on after its file is deleted, and this save creates the file again.
    common.Save("language", std::string("it"));
    EXPECT_EQ(common.Load<std::string>("language"), "it");
}

TEST_F(SaveFileTest, RevisionMovesWithEveryChangeAndNotWithReads) {
    const std::uint64_t start = SaveFile::Revision();
    save::Save("language", std::string("fr"));
    const std::uint64_t saved = SaveFile::Revision();
    EXPECT_GT(saved, start);
    EXPECT_EQ(save::Load("language", "en"), "fr");
    EXPECT_TRUE(save::KeyExists("language"));
    EXPECT_EQ(SaveFile::Revision(), saved);
    save::DeleteKey("language");
    EXPECT_GT(SaveFile::Revision(), saved);
}

TEST_F(SaveFileTest, ReadsNeverCreateAFile) {
    SaveFile file("Unused.orv");
    EXPECT_FALSE(file.KeyExists("x"));
    EXPECT_EQ(file.Load("x", 4), 4);
    file.DeleteKey("x");
    EXPECT_FALSE(fs::exists(file.Path()));
}

TEST_F(SaveFileTest, AbsentKeyWithoutDefaultIsAnError) {
    SaveFile file;
    try {
        file.Load<int>("NomVer");
        FAIL() << "no error";
    } catch (const save::LoadError& error) {
        EXPECT_EQ(error.Key(), "NomVer");
        EXPECT_EQ(error.File(), "Orvennas6.orv");
    }
}

TEST_F(SaveFileTest, UnreadableValueIsReportedAndLeftInPlace) {
    SaveFile file;
    file.Save("Gravity", std::string("strong"));
    file.Save("FPS", 60);
    WriteRawValue(SaveFile::DefaultFileName, "Broken", "{\"truncated\": [1, 2");

    try {
        // The default stands in for an absent key only; a stored value of the wrong kind must not
        // be hidden by returning 1.
        file.Load("Gravity", 1);
        FAIL() << "a text read as a whole number must fail";
    } catch (const save::LoadError& error) {
        EXPECT_EQ(error.Key(), "Gravity");
        EXPECT_THAT(error.Reason(), ::testing::HasSubstr("whole number"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("Gravity"));
    }
    EXPECT_THROW(file.Load("Broken", std::vector<int>{}), save::LoadError);

    // Nothing else is lost, and the unreadable values are still there.
    EXPECT_EQ(file.Load("FPS", 30), 60);
    EXPECT_EQ(file.Load<std::string>("Gravity"), "strong");
    EXPECT_TRUE(file.KeyExists("Broken"));
    // One bad value does not get the whole file set aside, which would have been logged.
    EXPECT_TRUE(log_.empty());
}

// Text the JSON library read before still reads the same where the fast reader refuses it.
TEST_F(SaveFileTest, TextTheFastReaderRefusesReadsAsBefore) {
    SaveFile file;
    file.Save("FPS", 60);
    // A hex escape takes in all the hex digits that follow it, so the literal is split to keep 42
    // out of the escape before it.
    WriteRawValue(SaveFile::DefaultFileName, "Marked",
                  "\xEF\xBB\xBF"
                  "42");
    // Thirty digits are far past the 64-bit range, which ends at 18446744073709551615, so the
    // number is read as a double and refused as an int.
    WriteRawValue(SaveFile::DefaultFileName, "Huge", "123456789012345678901234567890");
    EXPECT_EQ(file.Load<int>("Marked"), 42);
    EXPECT_DOUBLE_EQ(file.Load<double>("Huge"), 1.2345678901234568e29);
    EXPECT_THROW(file.Load<int>("Huge"), save::LoadError) << "a float is no whole number";
}

TEST_F(SaveFileTest, ErrorsNameThePlaceInsideTheValue) {
    SaveFile file;
    file.Save("Lists", std::vector<std::vector<std::string>>{{"a"}, {"b", "c"}});
    // The save above makes the row and this write replaces it. The number 3 sits at index 1 of the
    // list at index 1, hence the path [1][1].
    WriteRawValue(SaveFile::DefaultFileName, "Lists", R"([["a"], ["b", 3]])");
    try {
        file.Load<std::vector<std::vector<std::string>>>("Lists");
        FAIL() << "no error";
    } catch (const save::LoadError& error) {
        EXPECT_THAT(error.Reason(), ::testing::HasSubstr("[1][1]"));
        EXPECT_THAT(error.Reason(), ::testing::HasSubstr("expected text"));
    }
}

// The bytes are a std::string because a database file holds zero bytes. The label becomes part of
// the test's name, where GoogleTest takes only letters, digits and underscores.
struct ForeignFile {
    const char* label;
    std::string bytes;
};

class SaveFileForeign : public SaveFileTest, public ::testing::WithParamInterface<ForeignFile> {};

TEST_P(SaveFileForeign, IsSetAsideAndAFreshFileStarted) {
    const fs::path path = dir_.Path() / SaveFile::DefaultFileName;
    {
        // The block closes the stream, so the bytes are written out before the first load opens
        // the file.
        std::ofstream out(path, std::ios::binary);
        out << GetParam().bytes;
    }
    EXPECT_EQ(save::Load("FPS", 30), 30);
    save::Save("FPS", 60);
    EXPECT_EQ(save::Load("FPS", 30), 60);

    // One line for three calls: the file is set aside once, and the later calls work on the fresh
    // one.
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_THAT(log_[0], ::testing::HasSubstr("Orvennas6.orv"));
    const auto kept = FilesStartingWith("Orvennas6.orv.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    std::ifstream in(dir_.Path() / kept[0], std::ios::binary);
    const std::string original((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(original, GetParam().bytes);
}

// Builds a sound SQLite database with a table of another shape, so only its contents tell it from
// a save file. It needs a directory of its own because it runs while the tests are being
// registered, before a fixture exists. The bytes are read after the close, when SQLite has written
// them out.
std::string ForeignDatabase() {
    testsupport::TempDir scratch;
    const fs::path path = scratch.Path() / "other.db";
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INT)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The cases fail at different depths: plain text, a file shorter than the 16-byte SQLite header, a
// right header followed by 4000 bytes of garbage, and a valid database with a foreign table. The
// explicit length 16 keeps the zero byte that ends the header, where a string made from the bare
// literal would stop.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveFileForeign,
    ::testing::Values(ForeignFile{"text", "{\"FPS\": 60}\n"}, ForeignFile{"short", "SQLite"},
                      ForeignFile{"damaged",
                                  std::string("SQLite format 3\0", 16) + std::string(4000, '\x7f')},
                      ForeignFile{"otherApp", ForeignDatabase()}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SaveFileTest, ValuesSurviveReopening) {
    // The saved false differs from the default true used below, so the default cannot pass for the
    // stored value.
    save::Save("WarpOption", false);
    SaveFile::CloseAll();
    EXPECT_EQ(save::Load("WarpOption", true), false);
    EXPECT_TRUE(log_.empty());
}

TEST_F(SaveFileTest, KilledSaveLeavesTheEarlierValue) {
    constexpr std::size_t kLength = 40000;
    SaveFile file;
    file.Save("Big", std::vector<int>(kLength, -1));
    file.Save("Other", std::string("kept"));
    SaveFile::CloseAll();  // the child must not share our database handles

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        try {
            // The child saves without end, each round filling the list with its own number. The
            // byte goes out only after the save of round 2 has returned, so once the parent reads
            // it, 2 is known to be stored.
            for (int round = 0;; ++round) {
                SaveFile().Save("Big", std::vector<int>(kLength, round));
                if (round == 2) {
                    [[maybe_unused]] auto written = write(ready[1], "x", 1);
                }
            }
        } catch (...) {
            // _exit skips the destructors and GoogleTest's reporting, which belong to the parent
            // process.
            _exit(1);
        }
    }
    // With the parent's write end closed, the read below returns 0 if the child dies early,
    // instead of waiting for ever.
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    // Waits 1000 to 3999 microseconds, depending on the process id, so the kill lands at different
    // points from run to run.
    usleep(1000 + static_cast<useconds_t>(getpid() % 3000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own";

    // Whatever save the kill interrupted, the value is one whole earlier save.
    const auto loaded = file.Load<std::vector<int>>("Big");
    ASSERT_EQ(loaded.size(), kLength);
    // Round 2 was complete before the kill, so no earlier number may come back. A list written
    // only in part would mix the numbers of two rounds, so all 40000 elements must equal the
    // first.
    EXPECT_GE(loaded.front(), 2);
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), loaded.front()),
              static_cast<std::ptrdiff_t>(kLength));
    EXPECT_EQ(file.Load<std::string>("Other"), "kept");
    EXPECT_TRUE(log_.empty());
    file.Save("Other", std::string("after"));
    EXPECT_EQ(file.Load<std::string>("Other"), "after");
}

TEST_F(SaveFileTest, NamesThatLeaveTheDirectoryAreRefused) {
    for (const char* name : {"", "..", "../outside.orv", "sub/file.orv", "/etc/passwd"}) {
        // The braces matter: SaveFile(name) as a statement would declare a new variable called
        // name and never pass the text to the constructor.
        EXPECT_THROW(SaveFile{name}, save::SaveFileError) << name;
    }
}

TEST_F(SaveFileTest, DirectoryComesFromTheEnvironmentUntilSet) {
    SaveFile::ResetStatics();
    const char* previous = std::getenv("ORVENNA_SAVE_DIR");
    // Copied, because the setenv below may change the storage that the pointer from getenv leads
    // to.
    const std::string saved = previous ? previous : "";
    setenv("ORVENNA_SAVE_DIR", (dir_.Path() / "fromEnv").c_str(), 1);
    EXPECT_EQ(SaveFile::Directory(), dir_.Path() / "fromEnv");
    // Nothing in the test makes the fromEnv directory, so the save has to create it.
    save::Save("x", 1);
    EXPECT_TRUE(fs::exists(dir_.Path() / "fromEnv" / SaveFile::DefaultFileName));

    SaveFile::SetDirectory(dir_.Path() / "set");
    EXPECT_EQ(SaveFile().Path(), dir_.Path() / "set" / SaveFile::DefaultFileName);
    EXPECT_FALSE(save::KeyExists("x"));
    if (previous) {
        setenv("ORVENNA_SAVE_DIR", saved.c_str(), 1);
    } else {
        unsetenv("ORVENNA_SAVE_DIR");
    }
}

}  // namespace
