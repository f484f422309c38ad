/*
 * Exercises OrvennaGlobals: loading the list of galactic objects, and looking up sprites, icons
 * and atlases by name. LoadLocalDB works synchronously, parses the resource through the parser
 * that CommonGlobals holds and throws on failure, so its tests look at both the exception and the
 * list left behind. The lookups are static but read the lists set on the component, so those tests
 * create one and fill it first. CommonGlobals::ObjectTypes supplies the step from an object's name
 * to its icon.
 */
#include "model/OrvennaGlobals.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "GlobalsTest.h"
#include "platform/engine/GameObject.h"
#include "server/JsonReadError.h"
#include "server/TextResources.h"

namespace {

using engine::GameObject;
using engine::MakeSprite;
using engine::SpritePtr;

SpriteAtlasPtr Atlas(std::string name, std::vector<std::string> spriteNames) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name = std::move(name);
    for (std::string& spriteName : spriteNames) {
        // Each atlas gets sprites of its own, so two atlases holding the same name still differ by
        // pointer, and a test can tell which one a sprite came from.
        atlas->sprites.push_back(MakeSprite(std::move(spriteName)));
    }
    return atlas;
}

std::vector<std::string> Names(const std::vector<SpriteAtlasPtr>& atlases) {
    std::vector<std::string> names;
    for (const SpriteAtlasPtr& atlas : atlases) {
        // Each entry is dereferenced unchecked, so the list must not contain a null atlas.
        names.push_back(atlas->name);
    }
    return names;
}

class OrvennaGlobalsTest : public GlobalsTest {
protected:
    OrvennaGlobals* MakeGlobals() {
        return GameObject::Create("OrvennaGlobals")->AddComponent<OrvennaGlobals>();
    }

    // A data directory whose "GalacticStructures" is the given text.
    void UseStructures(const std::string& text) {
        std::filesystem::create_directories(scratch.Path() / "resources");
        std::ofstream(scratch.Path() / "resources/GalacticStructures.json") << text;
        assets::DataDirectory::Set(scratch.Path());
    }

    testsupport::TempDir scratch;
};

TEST_F(OrvennaGlobalsTest, TheListIsAbsentUntilTheFirstLoad) {
    // Absent is not the same as empty: before any load the optional has no value, while a first
    // load that fails leaves an empty list.
    EXPECT_FALSE(OrvennaGlobals::GalacticObjects.has_value());
    EXPECT_FALSE(OrvennaGlobals::bloomEffect);
}

TEST_F(OrvennaGlobalsTest, EveryLoadParsesAgainIntoANewList) {
    OrvennaGlobals::LoadLocalDB();
    ASSERT_TRUE(OrvennaGlobals::GalacticObjects.has_value());
    // A copy, so the change made to the shared list below does not reach it.
    std::vector<GalacticObject> first = *OrvennaGlobals::GalacticObjects;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].NAME, "Pleiades");
    EXPECT_EQ(first[1].NAME, "Orion Nebula");
    ASSERT_TRUE(first[0].STRUCTURELAYERS->at(0).STARCOLORS.has_value());

    // Spoils the loaded list, so that the original name can only return if the next load parses
    // the resource again.
    OrvennaGlobals::GalacticObjects->at(0).NAME = "changed by a reader";
    OrvennaGlobals::LoadLocalDB();
    EXPECT_EQ(OrvennaGlobals::GalacticObjects->at(0).NAME, "Pleiades");
    EXPECT_EQ(OrvennaGlobals::GalacticObjects->size(), first.size());
}

TEST_F(OrvennaGlobalsTest, ABadEntryFailsTheLoadButLeavesAList) {
    // The first entry is valid and the second is a number. The load fails as a whole: "Good" does
    // not end up in the list, which is present but empty.
    UseStructures(R"([{"Name": "Good"}, 42])");
    EXPECT_THROW(OrvennaGlobals::LoadLocalDB(), JsonReadError);
    ASSERT_TRUE(OrvennaGlobals::GalacticObjects.has_value());
    EXPECT_TRUE(OrvennaGlobals::GalacticObjects->empty());
}

TEST_F(OrvennaGlobalsTest, WithoutAParserInSceneDataTheLoadFailsButLeavesAList) {
    common->loadLocalDB = nullptr;
    // Caught by hand because the message is checked as well; ADD_FAILURE marks the path on which
    // nothing was thrown.
    try {
        OrvennaGlobals::LoadLocalDB();
        ADD_FAILURE() << "loaded without a parser";
    } catch (const std::runtime_error& failure) {
        EXPECT_NE(std::string(failure.what()).find("loadLocalDB"), std::string::npos);
    }
    ASSERT_TRUE(OrvennaGlobals::GalacticObjects.has_value());
    EXPECT_TRUE(OrvennaGlobals::GalacticObjects->empty());
}

TEST_F(OrvennaGlobalsTest, AFailedLoadKeepsThePreviousList) {
    OrvennaGlobals::LoadLocalDB();
    // This is well-formed JSON, but it names image "A" twice within one object, so the error is a
    // GalacticStructureError and not a JsonReadError. The two objects loaded before must survive
    // it.
    UseStructures(R"([{"Name": "Twice", "Images": [{"Name": "A"}, {"Name": "A"}]}])");
    EXPECT_THROW(OrvennaGlobals::LoadLocalDB(), GalacticStructureError);
    ASSERT_EQ(OrvennaGlobals::GalacticObjects->size(), 2u);

    // This directory is never created, so the failure comes from reading the resource, before
    // there is any text to parse.
    assets::DataDirectory::Set(scratch.Path() / "nowhere");
    EXPECT_THROW(OrvennaGlobals::LoadLocalDB(), TextResourceError);
    EXPECT_EQ(OrvennaGlobals::GalacticObjects->size(), 2u);
}

TEST_F(OrvennaGlobalsTest, GetSpriteTakesTheFirstAtlasThatHoldsTheName) {
    const auto nebulae = Atlas("NebulaRW", {"M42", "M8"});
    const auto clusters = Atlas("ClusterRW", {"M45", "M42"});
    // "M42" is in both atlases and the order of the list decides. The next line puts a null atlas
    // in front, which must be skipped.
    EXPECT_EQ(OrvennaGlobals::GetSprite("M42", {nebulae, clusters}), nebulae->sprites[0]);
    EXPECT_EQ(OrvennaGlobals::GetSprite("M45", {nullptr, nebulae, clusters}), clusters->sprites[0]);
    EXPECT_EQ(OrvennaGlobals::GetSprite("M31", {nebulae, clusters}), nullptr);
    EXPECT_EQ(OrvennaGlobals::GetSprite("M42", {}), nullptr);
}

TEST_F(OrvennaGlobalsTest, GetIconTypeFollowsTheObjectTypesMap) {
    OrvennaGlobals* globals = MakeGlobals();
    // Two icons share the name "OpenCluster", and the first of them, at index 1, is the one
    // expected for Pleiades.
    globals->PinIcons = {MakeSprite("singleStar"), MakeSprite("OpenCluster"),
                         MakeSprite("OpenCluster")};
    CommonGlobals::ObjectTypes.TryAdd("Pleiades", "OpenCluster");
    CommonGlobals::ObjectTypes.TryAdd("Maia", "singleStar");
    CommonGlobals::ObjectTypes.TryAdd("Orion Nebula", "DiffuseNebula");

    EXPECT_EQ(OrvennaGlobals::GetIconType("Pleiades"), globals->PinIcons[1]);
    EXPECT_EQ(OrvennaGlobals::GetIconType("Maia"), globals->PinIcons[0]);
    EXPECT_EQ(OrvennaGlobals::GetIconType("Orion Nebula"), nullptr) << "no icon of that name";
    EXPECT_EQ(OrvennaGlobals::GetIconType("Andromeda"), nullptr) << "no entry";
}

TEST_F(OrvennaGlobalsTest, GetAtlasMatchesTheNameAndOneOfTheTags) {
    OrvennaGlobals* globals = MakeGlobals();
    // The near misses matter here: "Open clusterLarge" has the right type but ends with none of
    // the tags, "Globular clusterRW" has a tag but the wrong type, and the null entry must be
    // passed over.
    globals->GalacticAtlases = {Atlas("Open clusterRW", {}),      Atlas("Open cluster extra", {}),
                                Atlas("Open clusterLarge", {}),   Atlas("Globular clusterRW", {}),
                                Atlas("Open clusterRWextra", {}), nullptr};

    // "Open clusterRWextra" appears once, because it ends with "extra" and merely contains "RW".
    // The result keeps the order of GalacticAtlases, and "no3D" matches nothing.
    EXPECT_EQ(
        Names(OrvennaGlobals::GetAtlas("Open cluster", {"RW", "extra", "no3D"})),
        (std::vector<std::string>{"Open clusterRW", "Open cluster extra", "Open clusterRWextra"}));
    // "ra" is also the end of "extra", so both atlases match both tags. The two copies stand side
    // by side, which shows that the atlases are gone through on the outside and the tags within.
    EXPECT_EQ(Names(OrvennaGlobals::GetAtlas("Open cluster", {"extra", "ra"})),
              (std::vector<std::string>{"Open cluster extra", "Open cluster extra",
                                        "Open clusterRWextra", "Open clusterRWextra"}))
        << "an atlas is added once for each tag it ends with";
    EXPECT_TRUE(OrvennaGlobals::GetAtlas("Nebula", {"RW"}).empty());
}

TEST_F(OrvennaGlobalsTest, SetSpritesKeepsTheLastImageFoundInTheTypesAtlases) {
    OrvennaGlobals* globals = MakeGlobals();
    globals->GalacticAtlases = {Atlas("Open clusterRW", {"Pleiades_RW", "Hyades_RW"}),
                                Atlas("Open clusterno3D", {"Pleiades_wide"}),
                                Atlas("Diffuse nebulaRW", {"Pleiades_dust"})};
    GalacticObject pleiades;
    pleiades.TYPE = "Open cluster";
    // "Pleiades_RW" is found first and then replaced by "Pleiades_wide". "Pleiades_dust" comes
    // last but is held only by an atlas of another type, so it does not count.
    pleiades.IMAGE = save::OrderedMap<std::string, std::string>{
        {"Pleiades_RW", "close"}, {"Pleiades_wide", "wide"}, {"Pleiades_dust", "dust"}};
    OrvennaGlobals::setSprites(pleiades);
    ASSERT_TRUE(pleiades.SPRITEIMAGE.has_value());
    EXPECT_EQ(pleiades.SPRITEIMAGE->name, "Pleiades_wide");

    GalacticObject unknown;
    unknown.TYPE = "Open cluster";
    // Set beforehand to show that a search without a match leaves the earlier sprite in place
    // instead of clearing it.
    unknown.SPRITEIMAGE = save::ImageRef{"kept"};
    unknown.IMAGE = save::OrderedMap<std::string, std::string>{{"Nothing", ""}};
    OrvennaGlobals::setSprites(unknown);
    EXPECT_EQ(unknown.SPRITEIMAGE->name, "kept");
}

}  // namespace
