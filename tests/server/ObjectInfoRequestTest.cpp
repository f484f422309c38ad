/*
 * Runs the object info request from building its address to the saved "ObjectInfo" record, with a
 * scripted server giving the replies. A test scripts a reply, starts the request and steps the
 * engine with WaitForReports until enough outcomes have come in. It then compares the reported
 * outcomes, the log and the save store. A report of true means that the reply was read, which is
 * not the same as a record having been saved.
 */
#include "server/ObjectInfoRequest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "server/DataServerTest.h"

namespace {

using fixtures::ScriptedServer;
using testing::ElementsAre;
using Reply = ScriptedServer::Reply;

class ObjectInfoRequestTest : public DataServerTest {
protected:
    // Starts the request without waiting for it; the outcome shows up in reports after frames have
    // run, so callers follow with WaitForReports.
    void Request(const std::string& name) {
        Start(CommonGlobals::GETObjectInfo(CommonGlobals::ObjectInfoAddress(name), Recorder()));
    }

    void ScriptReply(const std::string& name, Reply reply) {
        server.Script("/ObjectInfoV4/" + name, {std::move(reply)});
    }

    // Reads the record back from the save store, so the checks also cover the trip through saving
    // and loading.
    static ObjectInfo Saved() { return save::Load<ObjectInfo>("ObjectInfo"); }
};

TEST_F(ObjectInfoRequestTest, SavesTheLastSystemOfTheReply) {
    // The reply lists two systems, and the record of the second replaces or hides the first: a
    // single "ObjectInfo" is kept.
    ScriptReply("Kepler-90", Reply(200, Encipher(R"([
        {"SystemName": "First", "SystemComponents": [{"Name": "a"}]},
        {"SystemName": "Kepler-90", "SECX": 1, "SECY": -4, "SECZ": 2,
         "SystemComponents": [{"Name": "Kepler-90 h", "Children": []}]}])")));
    Request("Kepler-90");
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(true));
    ASSERT_TRUE(save::KeyExists("ObjectInfo"));
    const ObjectInfo saved = Saved();
    EXPECT_EQ(saved.NAME, "Kepler-90");
    EXPECT_EQ(saved.SECTORY, -4);
    ASSERT_EQ(saved.COMPONENT->size(), 1u);
    EXPECT_EQ(saved.COMPONENT->front()->NAME, "Kepler-90 h");
    // An empty Children array is still set after saving and loading, so it stays distinct from an
    // absent one.
    EXPECT_TRUE(saved.COMPONENT->front()->CHILDREN.has_value());
}

TEST_F(ObjectInfoRequestTest, EmptyArrayReportsTrueAndKeepsTheSavedRecord) {
    // Seeds an older record. An empty reply counts as read, so the report is true, but there is no
    // system to save and the old record must remain.
    ObjectInfo previous;
    previous.NAME = "Previous";
    save::Save("ObjectInfo", previous);
    ScriptReply("Nowhere", Reply(200, Encipher("[]")));
    Request("Nowhere");
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_EQ(Saved().NAME, "Previous");
}

// Builds well-formed JSON that fails by its depth alone. The head opens three brackets and each of
// the 40 levels opens two more, an object and its Children array, which makes 83 nested
// containers.
std::string NestedTooDeep() {
    std::string deep = R"([{"SystemName": "Deep", "SystemComponents": [)";
    for (int level = 0; level < 40; ++level) {
        deep += R"({"Name": "c", "Children": [)";
    }
    // Closes the levels in reverse order, array before object; the return line then closes the
    // three containers of the head.
    for (int level = 0; level < 40; ++level) {
        deep += "]}";
    }
    return deep + "]}]";
}

TEST_F(ObjectInfoRequestTest, UnreadableRepliesLogTheParseLineAndSaveNothing) {
    // The first reply has numbers where catalogue objects belong, the second is nested too deeply.
    const struct {
        const char* name;
        std::string reply;
    } cases[] = {
        {"Bad", R"([{"SystemName": "Bad",
            "SystemComponents": [{"Name": "x", "Catalogs": [1, 2]}]}])"},
        {"Deep", NestedTooDeep()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset, the report of the previous case would satisfy WaitForReports(1) at
        // once, and its log line could pass for this one's.
        reports.clear();
        log.Clear();
        ScriptReply(c.name, Reply(200, Encipher(c.reply)));
        Request(c.name);
        ASSERT_TRUE(WaitForReports(1));
        EXPECT_THAT(reports, ElementsAre(false));
        EXPECT_TRUE(log.Contains("Cannot parse JSON\n"));
        EXPECT_FALSE(save::KeyExists("ObjectInfo"));
    }
}

TEST_F(ObjectInfoRequestTest, ReplyWithByteOrderMarkParses) {
    // The three bytes of the UTF-8 byte order mark are enciphered with the text, so they reappear
    // after deciphering and the reader has to skip them.
    ScriptReply("Sun",
                Reply(200, Encipher("\xEF\xBB\xBF[{\"SystemName\": \"The Solar System\"}]")));
    Request("Sun");
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_EQ(Saved().NAME, "The Solar System");
}

TEST_F(ObjectInfoRequestTest, ServerErrorsAndResubmission) {
    ScriptReply("A", Reply(500));
    Request("A");
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_TRUE(log.Contains("Request failed (status:500)"));

    server.Script("/ObjectInfoV4/B",
                  {Reply(401), Reply(200, Encipher("[{\"SystemName\": \"B\"}]"))});
    Request("B");
    // The report for A is still in the list, so the one for B is the second.
    ASSERT_TRUE(WaitForReports(2));
    // Runs a few more frames so that a surplus report, for instance from the 401 reply, would have
    // time to appear.
    engine::Loop::Run(3);
    EXPECT_THAT(reports, ElementsAre(false, true));
    EXPECT_EQ(log.Count("Error 401: Unauthorized. Resubmitted request!"), 1u);
    EXPECT_EQ(Saved().NAME, "B");
    const auto requests = server.Requests();
    // One request for A and two for B, as the 401 is answered by sending again.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].path, requests[2].path) << "the same request again";
}

// A name travels as one path segment, however it is spelt.
TEST_F(ObjectInfoRequestTest, NameReachesTheServerAsOneSegment) {
    server.ScriptPrefix("/ObjectInfoV4/", {Reply(200, Encipher("[]"))});
    const std::string names[] = {"Sagittarius A*", "2MASS J0523-1403", "a/b?c=d#e", "50% Cet"};
    for (const std::string& name : names) {
        Request(name);
    }
    // The four requests are under way together, so their order of arrival is not fixed; hence the
    // unordered comparison below.
    ASSERT_TRUE(WaitForReports(std::size(names)));
    std::vector<std::string> paths;
    for (const auto& received : server.Requests()) {
        // A question mark left unescaped in "a/b?c=d#e" would show up here as a query.
        EXPECT_TRUE(received.query.empty()) << received.rawPath;
        // "/ObjectInfoV4/" is 14 characters long, so the search starts at the name. A raw slash
        // from there on would split the name into two segments.
        EXPECT_EQ(received.rawPath.find('/', 14), std::string::npos) << received.rawPath;
        paths.push_back(received.path);
    }
    EXPECT_THAT(paths, testing::UnorderedElementsAre(
                           "/ObjectInfoV4/Sagittarius A*", "/ObjectInfoV4/2MASS J0523-1403",
                           "/ObjectInfoV4/a/b?c=d#e", "/ObjectInfoV4/50% Cet"));
}

TEST_F(ObjectInfoRequestTest, AddressJoinsTheBaseAddressWithOneSlash) {
    BuildSettings::Set("server_address", "https://data.example/api");
    EXPECT_EQ(CommonGlobals::ObjectInfoAddress("HD 1"),
              "https://data.example/api/ObjectInfoV4/HD%201");
    // A base address that already ends in a slash must give the same result as one without.
    BuildSettings::Set("server_address", "https://data.example/api/");
    EXPECT_EQ(CommonGlobals::ObjectInfoAddress("HD 1"),
              "https://data.example/api/ObjectInfoV4/HD%201");
}

TEST_F(ObjectInfoRequestTest, ConnectionErrorsSignalOnceUntilACompletion) {
    {
        // The server stops at the end of this block, so the address kept in the settings refuses
        // connections.
        ScriptedServer gone;
        BuildSettings::Set("server_address", gone.BaseUrl());
    }
    Request("A");
    Request("B");
    ASSERT_TRUE(WaitForReports(2));
    // Both requests failed, but the second found the server already marked as down and sent no
    // further signal.
    EXPECT_EQ(SentSignals().size(), 1u);
    BuildSettings::Set("server_address", server.BaseUrl());
    // A 404 is still an answer from a server, so it clears the flag even though the request
    // reports false.
    ScriptReply("C", Reply(404));
    Request("C");
    ASSERT_TRUE(WaitForReports(3));
    EXPECT_FALSE(CommonGlobals::serverDown);
    EXPECT_THAT(reports, ElementsAre(false, false, false));
}

}  // namespace
