// Stored values and files that a damaged disk, an older build or a hostile writer could leave:
// each read fails as a LoadError (or the file is set aside), never as another exception or a
// crash.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/save/SaveFile.h"
#include "support/RawEntries.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using save::Json;
using save::SaveFile;
using ::testing::HasSubstr;

const std::string kTooDeep = "nesting deeper than " + std::to_string(save::MaxNesting) + " levels";

// A number in a list nested `depth` levels deep: "[[[0]]]".
std::string NestedText(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + "0" +
           std::string(static_cast<std::size_t>(depth), ']');
}

// A record type that holds records of its own kind, as a body holds its satellites.
struct Body {
    std::vector<Body> children;
};

}  // namespace

template <>
struct save::Serializer<Body> {
    static void Write(const Body& body, TextWriter& writer) {
        writer.BeginObject();
        writer.Name("children");
        Serializer<std::vector<Body>>::Write(body.children, writer);
        writer.EndObject();
    }
    static Body Read(const StoredValue& stored) {
        RequireKind(stored, StoredValue::Kind::object, "a body");
        Body body;
        ReadProperty(stored.find("children"), body.children);
        return body;
    }
};

namespace {

class SaveFileLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveFile::ResetStatics();
        SaveFile::SetDirectory(dir_.Path());
        SaveFile::SetLogger([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override { SaveFile::ResetStatics(); }

    // The default file as another writer would change it, past the save file's own code.
    testsupport::RawEntries Raw() {
        SaveFile::CloseAll();
        return testsupport::RawEntries(dir_.Path() / SaveFile::DefaultFileName);
    }

    void WriteRawValue(const std::string& key, const std::string& text) {
        save::Save(key, 0);
        Raw().Put(key, text);
    }

    std::vector<std::string> SetAsideFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".corrupt-") != std::string::npos) {
                names.push_back(name);
            }
        }
        return names;
    }

    testsupport::TempDir dir_;
    std::vector<std::string> log_;
};

TEST_F(SaveFileLimitsTest, UnreadableStoredValuesAreLoadErrorsNamingFileAndKey) {
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    };
    const Case cases[] = {
        // The JSON library reports this one as a range error rather than a parse error.
        {"number beyond a double", "1e400", "not JSON"},
        {"negative number beyond a double", "[-1e400]", "not JSON"},
        {"nested past the limit", NestedText(save::MaxNesting + 1), kTooDeep},
        // Within what the reader's library takes by default: the limit is the save file's own.
        {"nested a thousand levels", NestedText(1000), kTooDeep},
        {"nested thousands of levels", NestedText(5000), kTooDeep},
        // A whole number past 64 bits sends the text to the writing library's reader first.
        {"nested past the limit after a huge whole number",
         "[18446744073709551616," + NestedText(5000) + "]", kTooDeep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRawValue("Stored", c.text);
        for (const auto& load : std::vector<std::function<void()>>{
                 [] { save::Load("Stored", 1.0); },
                 [] { save::Load<std::vector<double>>("Stored"); },
                 [] { SaveFile().LoadJson("Stored"); },
             }) {
            try {
                load();
                ADD_FAILURE() << "no error";
            } catch (const save::LoadError& error) {
                EXPECT_EQ(error.File(), SaveFile::DefaultFileName);
                EXPECT_EQ(error.Key(), "Stored");
                EXPECT_THAT(error.Reason(), HasSubstr(c.reason));
            } catch (const std::exception& error) {
                ADD_FAILURE() << "not a LoadError: " << error.what();
            }
        }
        // The value stays as it was, and the rest of the file reads on.
        EXPECT_TRUE(save::KeyExists("Stored"));
    }
}

TEST_F(SaveFileLimitsTest, ValuesNestedUpToTheLimitRead) {
    WriteRawValue("Stored", NestedText(save::MaxNesting));
    const std::optional<Json> stored = SaveFile().LoadJson("Stored");
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->is_array());
    const auto document = SaveFile().LoadDocument("Stored");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->Root().size(), 1u);
}

TEST_F(SaveFileLimitsTest, RecursiveReadersStopAtTheLimitInsteadOfOverflowingTheStack) {
    // Deep enough that reading it level by level would overflow any thread's stack.
    const Json deep = [] {
        Json body = Json{{"children", Json::array()}};
        for (int level = 0; level < 200000; ++level) {
            Json outer = Json{{"children", Json::array()}};
            outer["children"].push_back(std::move(body));
            body = std::move(outer);
        }
        return body;
    }();
    try {
        save::FromJson<Body>(deep);
        FAIL() << "no error";
    } catch (const save::ValueError& error) {
        EXPECT_THAT(error.Reason(), HasSubstr(kTooDeep));
    }

    // Children 31 levels down make 64 levels of objects and lists, the most a value may hold:
    // read whole.
    Json fits = Json{{"children", Json::array()}};
    for (int level = 0; level < 31; ++level) {
        Json outer = Json{{"children", Json::array()}};
        outer["children"].push_back(std::move(fits));
        fits = std::move(outer);
    }
    const Body body = save::FromJson<Body>(fits);
    int levels = 0;
    for (const Body* at = &body; !at->children.empty(); at = &at->children[0]) {
        ++levels;
    }
    EXPECT_EQ(levels, 31);
    Json over = Json{{"children", Json::array()}};
    over["children"].push_back(std::move(fits));
    EXPECT_THROW(save::FromJson<Body>(over), save::ValueError);
}

TEST_F(SaveFileLimitsTest, OurFileWithAForeignEntriesTableIsSetAside) {
    const char* foreign[] = {
        "DROP TABLE entries; CREATE TABLE entries (name TEXT, points INT)",
        "DROP TABLE entries; CREATE TABLE entries (key TEXT, value TEXT, extra INT)",
        "DROP TABLE entries; CREATE TABLE entries (key TEXT, value TEXT)",  // no primary key
        "DROP TABLE entries; CREATE TABLE t (a, b); CREATE VIEW entries AS SELECT a, b FROM t",
    };
    for (const char* sql : foreign) {
        SCOPED_TRACE(sql);
        for (const std::string& kept : SetAsideFiles()) {
            fs::remove(dir_.Path() / kept);
        }
        log_.clear();
        save::Save("FPS", 30);
        Raw().Run(sql);

        save::Save("FPS", 60);
        EXPECT_EQ(save::Load("FPS", 0), 60);
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_THAT(log_[0], HasSubstr("cannot be read"));
        EXPECT_EQ(SetAsideFiles().size(), 1u);
    }
}

TEST_F(SaveFileLimitsTest, AnUnusableDirectoryIsNamedWithTheReason) {
    const fs::path file = dir_.Path() / "plain-file";
    std::ofstream(file) << "not a directory";
    for (const fs::path& directory : {file, file / "below"}) {
        SCOPED_TRACE(directory.string());
        SaveFile::SetDirectory(directory);
        try {
            save::Save("FPS", 60);
            FAIL() << "no error";
        } catch (const save::SaveFileError& error) {
            EXPECT_EQ(error.File(), SaveFile::DefaultFileName);
            const std::string named = "save directory " + directory.string() + ": ";
            EXPECT_THAT(error.Reason(), HasSubstr(named));
            EXPECT_GT(error.Reason().size(), error.Reason().find(named) + named.size());
        }
    }
}

}  // namespace
