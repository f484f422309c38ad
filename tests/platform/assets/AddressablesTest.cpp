/*
 * Runs the asset loader frame by frame and checks when a request completes, with what status and
 * with which result. A test starts a load, a location query or an instantiation, sometimes after
 * telling the Testing hooks to hold or fail a key, then steps the loop and reads the handle.
 * Requests settle during a step and not inside the call, so a result is read after stepping. The
 * last tests turn to the catalogue behind the keys, which is taken whole or not at all.
 */
#include "platform/assets/Addressables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "AssetsTest.h"
#include "platform/engine/Component.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Transform.h"
#include "support/platform/SourceDir.h"

namespace {

using assets::Addressables;
using assets::AsyncOperationStatus;
using engine::GameObject;
using engine::Loop;
using ::testing::ElementsAre;

// Adds nothing to AssetsTest. It gives these tests a suite name of their own.
class AddressablesTest : public AssetsTest {};

TEST_F(AddressablesTest, LoadIsDeliveredOnTheNextFrameNeverInsideTheCall) {
    int calls = 0;
    auto handle = Addressables::LoadAssetAsync<engine::Texture>("Rock2_Albedo");
    // Attached before the step, so the counter would also catch a delivery that came too early or
    // came twice.
    handle.Completed([&](const auto&) { ++calls; });

    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(calls, 0);
    Loop::Step();

    ASSERT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    ASSERT_NE(handle.Result(), nullptr);
    EXPECT_EQ(handle.Result()->name, "Rock2_Albedo");
    EXPECT_EQ(handle.Result()->width(), 512);
    EXPECT_EQ(calls, 1);
}

TEST_F(AddressablesTest, LoadByLabelTakesTheFirstAssetOfTheType) {
    // The label covers two textures and a material. The requested type picks among them, so the
    // same label gives Rock1_Albedo here and RockMat below.
    auto texture = Addressables::LoadAssetAsync<engine::Texture>("Rocks");
    auto material = Addressables::LoadAssetAsync<engine::Material>("Rocks");
    Loop::Step();
    ASSERT_NE(texture.Result(), nullptr);
    EXPECT_EQ(texture.Result()->name, "Rock1_Albedo");
    ASSERT_NE(material.Result(), nullptr);
    EXPECT_EQ(material.Result()->name, "RockMat");
}

TEST_F(AddressablesTest, LoadStartedInsideACompletionWaitsForTheFollowingFrame) {
    // Declared outside the callback so that the handle outlives it. It stays invalid until the
    // callback assigns it.
    assets::AsyncOperationHandle<engine::TexturePtr> second;
    auto first = Addressables::LoadAssetAsync<engine::Texture>("Sky");
    first.Completed(
        [&](const auto&) { second = Addressables::LoadAssetAsync<engine::Texture>("Sky"); });
    Loop::Step();
    ASSERT_TRUE(second.IsValid());
    // The second load began while the first step was delivering. Were it delivered in that same
    // step, a chain of loads could run through in one frame.
    EXPECT_FALSE(second.IsDone());
    Loop::Step();
    EXPECT_TRUE(second.IsDone());
    EXPECT_EQ(second.Result(), first.Result());  // one asset per key
}

TEST_F(AddressablesTest, LocationsCountByKeyOrLabelAndOnlyForPacksOnTheDevice) {
    struct Case {
        const char* keyOrLabel;
        size_t count;
    };
    // Finding nothing is still a success with an empty list, so a caller has to look at the count
    // and not at the status.
    for (const Case& c : {Case{"Rocks", 3}, Case{"Rock1_Albedo", 1}, Case{"Music", 1},
                          Case{"Extra", 0}, Case{"Nothing", 0}}) {
        auto handle = Addressables::LoadResourceLocationsAsync(c.keyOrLabel);
        Loop::Step();
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << c.keyOrLabel;
        EXPECT_EQ(handle.Result().size(), c.count) << c.keyOrLabel;
    }

    // Installing the pack raises the count for Music from 1 to 2. The answer follows the packs
    // present at the time of the query and isn't remembered from the one above.
    assets::AssetPacks::Testing::Install("MusicTracks");
    auto music = Addressables::LoadResourceLocationsAsync("Music");
    Loop::Step();
    ASSERT_EQ(music.Result().size(), 2u);
    EXPECT_EQ(music.Result()[1].primaryKey, "Track2");
    EXPECT_EQ(music.Result()[1].pack, "MusicTracks");
}

TEST_F(AddressablesTest, FailedLocationQueryReportsFailure) {
    // A failed query and an empty one both give an empty list. The status is what separates them.
    Addressables::Testing::FailLocations("Rocks");
    auto handle = Addressables::LoadResourceLocationsAsync("Rocks");
    Loop::Step();
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(handle.Result().empty());
}

TEST_F(AddressablesTest, LoadAllUnderLabelCallsBackPerItemThenCompletes) {
    std::vector<std::string> events;
    auto handle = Addressables::LoadAssetsAsync<engine::Texture>(
        "Rocks", [&](const engine::TexturePtr& texture) { events.push_back(texture->name); });
    // Records into the same list as the item callback, so the test sees the order of both kinds of
    // call.
    handle.Completed([&](const auto& done) {
        events.push_back("done:" + std::to_string(done.Result().size()));
    });

    EXPECT_TRUE(events.empty());
    Loop::Step();
    // One item arrives per frame. The second step brings the last texture and, after it, the
    // completion. The label's material is no texture and isn't counted, hence done:2.
    EXPECT_THAT(events, ElementsAre("Rock1_Albedo"));
    EXPECT_FALSE(handle.IsDone());
    Loop::Step();
    EXPECT_THAT(events, ElementsAre("Rock1_Albedo", "Rock2_Albedo", "done:2"));
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
}

TEST_F(AddressablesTest, LoadAllStopsAtAFailingItemAndFailsAnEmptyLabel) {
    // The failing key is the second texture, so the first is still handed over before the whole
    // load fails.
    Addressables::Testing::Fail("Rock2_Albedo");
    int items = 0;
    auto rocks = Addressables::LoadAssetsAsync<engine::Texture>(
        "Rocks", [&](const engine::TexturePtr&) { ++items; });
    // Unlike a location query, which succeeds with an empty list for this label, loading all
    // assets under it fails. The item callback may be null here, as there is nothing to hand over.
    auto none = Addressables::LoadAssetsAsync<engine::Texture>("Extra", nullptr);
    // One frame more than the two textures need, so a callback after the failure would show up in
    // the count.
    Loop::Run(3);
    EXPECT_EQ(items, 1);
    EXPECT_EQ(rocks.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(none.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AddressablesTest, HeldLoadWaitsAndArrivesAfterALaterOne) {
    std::vector<std::string> order;
    // The hold is placed on the key before the load starts. Three frames then pass without the
    // load completing, while the later load goes through.
    Addressables::Testing::Hold("Rock1_Albedo");
    auto held = Addressables::LoadAssetAsync<engine::Texture>("Rock1_Albedo");
    held.Completed([&](const auto&) { order.push_back("held"); });
    Loop::Step();
    auto later = Addressables::LoadAssetAsync<engine::Texture>("Sky");
    later.Completed([&](const auto&) { order.push_back("later"); });
    Loop::Run(3);
    EXPECT_FALSE(held.IsDone());

    // Releasing delivers nothing by itself; the next step does. Completions can therefore come in
    // another order than the requests.
    Addressables::Testing::Release("Rock1_Albedo");
    EXPECT_FALSE(held.IsDone());
    Loop::Step();
    EXPECT_EQ(held.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_THAT(order, ElementsAre("later", "held"));
}

TEST_F(AddressablesTest, FailingUnknownAndMistypedLoadsFail) {
    Addressables::Testing::Fail("Sky");
    auto failed = Addressables::LoadAssetAsync<engine::Texture>("Sky");
    auto unknown = Addressables::LoadAssetAsync<engine::Texture>("NoSuchKey");
    // Requests a texture key as a sprite. Its handle has a different type, so it can't join the
    // array below and is checked on its own.
    auto mistyped = Addressables::LoadAssetAsync<engine::Sprite>("Rock1_Albedo");
    auto absentPack = Addressables::LoadAssetAsync<engine::Texture>("Alien1");
    Loop::Step();
    // A failed load has to give all three: the status, a null result and a message saying why.
    for (const auto* handle : {&failed, &unknown, &absentPack}) {
        EXPECT_EQ(handle->Status(), AsyncOperationStatus::Failed);
        EXPECT_EQ(handle->Result(), nullptr);
        EXPECT_FALSE(handle->OperationException().empty());
    }
    EXPECT_EQ(mistyped.Status(), AsyncOperationStatus::Failed);
}

TEST_F(AddressablesTest, MakesEveryKindFromTheCatalogue) {
    auto material = Addressables::LoadAssetAsync<engine::Material>("RockMat");
    auto sprite = Addressables::LoadAssetAsync<engine::Sprite>("Icon");
    // Requested as a plain Texture. A cubemap is told apart by its kind and not by its C++ type.
    auto cube = Addressables::LoadAssetAsync<engine::Texture>("Sky");
    auto text = Addressables::LoadAssetAsync<engine::TextAsset>("Greeting");
    auto clip = Addressables::LoadAssetAsync<engine::AudioClip>("Music");
    // Loaded by its own key to compare with the material's main texture below. The two must be the
    // same object, so a material shares its textures with direct loads.
    auto rock = Addressables::LoadAssetAsync<engine::Texture>("Rock1_Albedo");
    Loop::Step();

    const auto& mat = *material.Result();
    EXPECT_EQ(mat.shaderName, "Custom/Rock");
    EXPECT_EQ(mat.renderQueue, 2450);
    EXPECT_FLOAT_EQ(mat.GetColor("_Color").g, 0.5f);
    EXPECT_FLOAT_EQ(mat.GetColor("_Color").a, 1.0f);
    EXPECT_FLOAT_EQ(mat.GetFloat("_BumpScale"), 1.5f);
    EXPECT_FLOAT_EQ(mat.GetVector("_Tiling").y, 3.0f);
    EXPECT_TRUE(mat.IsKeywordEnabled("_NORMALMAP"));
    EXPECT_EQ(mat.mainTexture(), rock.Result());

    // A sprite is a rectangle within another asset's texture, so its texture carries that asset's
    // name and not the sprite's key.
    EXPECT_EQ(sprite.Result()->texture->name, "Rock2_Albedo");
    EXPECT_FLOAT_EQ(sprite.Result()->y, 16.0f);
    EXPECT_FLOAT_EQ(sprite.Result()->width, 32.0f);
    EXPECT_EQ(cube.Result()->kind, engine::Texture::Kind::Cubemap);
    // The key is Greeting with a capital, so the asset's name doesn't come from its key.
    EXPECT_EQ(text.Result()->name, "greeting");
    EXPECT_EQ(text.Result()->text, "Hello, catalogue.");
    EXPECT_FLOAT_EQ(clip.Result()->length, 95.5f);
}

TEST_F(AddressablesTest, InstantiatesATemplateUnderItsParent) {
    int built = 0;
    // TestShip names the builder and Ship is the key that gets loaded; the catalogue ties the two
    // together. The builder returns a template, and the copies are made from that.
    Addressables::RegisterTemplateBuilder("TestShip", [&] {
        ++built;
        GameObject* ship = GameObject::CreateTemplate("Ship");
        GameObject::Create("Shield", ship->transform());
        ship->transform()->localPosition = engine::Vector3(1, 2, 3);
        return ship;
    });
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->localPosition = engine::Vector3(10, 0, 0);
    auto first = Addressables::InstantiateAsync("Ship", holder->transform());
    auto second =
        Addressables::InstantiateAsync(assets::AssetReference("Ship"), holder->transform());
    // The parent gains nothing until the frame that delivers both copies.
    EXPECT_EQ(holder->transform()->childCount(), 0);
    Loop::Step();

    ASSERT_EQ(first.Status(), AsyncOperationStatus::Succeeded);
    GameObject* copy = first.Result().get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Ship(Clone)");
    EXPECT_EQ(copy->transform()->parent(), holder->transform());
    // The template's position is kept relative to the parent. With the holder at x = 10 the local
    // x stays 1, rather than being adjusted to hold a world position.
    EXPECT_FLOAT_EQ(copy->transform()->localPosition.x, 1.0f);
    EXPECT_EQ(copy->transform()->childCount(), 1);
    EXPECT_EQ(holder->transform()->childCount(), 2);
    EXPECT_EQ(built, 1);  // the template is made once and shared
}

TEST_F(AddressablesTest, InstantiationFailsWithoutBuilderOrOnceTheParentIsGone) {
    // No builder is registered for this template, so the request fails on delivery instead of
    // throwing from the call.
    auto noBuilder = Addressables::InstantiateAsync("Probe");
    Loop::Step();
    EXPECT_EQ(noBuilder.Status(), AsyncOperationStatus::Failed);

    Addressables::RegisterTemplateBuilder("TestShip",
                                          [] { return GameObject::CreateTemplate("Ship"); });
    GameObject* holder = GameObject::Create("Holder");
    auto orphan = Addressables::InstantiateAsync("Ship", holder->transform());
    // Destroys the parent at once, between the request and its delivery. The request must then
    // fail and leave no copy behind at the top of the scene, which the search by name below
    // confirms.
    engine::DestroyImmediate(holder);
    Loop::Step();
    EXPECT_EQ(orphan.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(engine::GameObject::Find("Ship(Clone)"), nullptr);
}

TEST_F(AddressablesTest, ATemplateIsMadeWithItsNameAndTheSoundItCarries) {
    std::vector<Addressables::TemplateContent> given;
    // This form of builder receives the template's content, so one builder can serve several
    // templates. The copies go into a list that outlives the calls and can be checked afterwards.
    Addressables::RegisterTemplateBuilder("TestPlayer",
                                          [&](const Addressables::TemplateContent& content) {
                                              given.push_back(content);
                                              return GameObject::CreateTemplate(content.name);
                                          });
    auto jukebox = Addressables::InstantiateAsync("Jukebox");
    // Uses a template whose sound can't be found. The failure comes before the builder runs, so
    // the list holds Jukebox alone.
    auto mute = Addressables::InstantiateAsync("Mute");
    Loop::Step();

    ASSERT_EQ(jukebox.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(jukebox.Result()->name, "Jukebox(Clone)");
    ASSERT_EQ(given.size(), 1u);  // a template whose sound is missing is never built
    ASSERT_NE(given[0].clip, nullptr);
    EXPECT_EQ(given[0].clip->name, "Orbit LOOP");
    EXPECT_FLOAT_EQ(given[0].clip->length, 95.5f);
    EXPECT_EQ(mute.Status(), AsyncOperationStatus::Failed);
}

// A routine waits for a load the way scene components do.
class Waiter : public engine::Component {
public:
    std::string loaded;
    // The key is taken by value because a coroutine copies its parameters into its own frame. A
    // reference to the temporary string made by the caller would dangle once the routine is
    // suspended.
    engine::Routine Load(std::string key) {
        auto handle = Addressables::LoadAssetAsync<engine::Texture>(key);
        // Suspends until the handle is done, whether it succeeded or failed, so the result may be
        // null on the next line.
        co_await handle;
        loaded = handle.Result() ? handle.Result()->name : "none";
    }
};

TEST_F(AddressablesTest, RoutineResumesOnTheFrameTheLoadArrives) {
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    // The hold keeps the routine suspended over two frames, which shows that it waits for the load
    // and not just for the next frame.
    Addressables::Testing::Hold("Sky");
    waiter->StartCoroutine(waiter->Load("Sky"));
    Loop::Run(2);
    EXPECT_EQ(waiter->loaded, "");
    Addressables::Testing::Release("Sky");
    // A single step both delivers the load and resumes the routine. Code after co_await therefore
    // runs without losing a frame.
    Loop::Step();
    EXPECT_EQ(waiter->loaded, "Sky");
}

TEST_F(AddressablesTest, RegisteringAPackPathTwiceThrowsAndKeepsTheFirst) {
    Addressables::RegisterPackPath("MusicTracks", "/device/packs/MusicTracks");
    // A second path for the same pack is an error and doesn't replace the first, so the path
    // registered first is the one still returned.
    EXPECT_THROW(Addressables::RegisterPackPath("MusicTracks", "/elsewhere"),
                 assets::PackPathAlreadyRegistered);
    EXPECT_EQ(Addressables::PackPath("MusicTracks"), "/device/packs/MusicTracks");
    // A pack without a path gives nullopt, not an empty path.
    EXPECT_EQ(Addressables::PackPath("ExtraTextures"), std::nullopt);
}

TEST_F(AddressablesTest, BadCataloguesAreRefusedWholeWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each text breaks one rule, and the expected reason is a fragment of the message, so the rest
    // of the wording may change. In the case with a key used twice the first entry is good, which
    // would expose a reader that keeps entries as it goes.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"things": []})", "\"assets\" array"},
        {R"({"assets": [{"type": "texture"}]})", "\"key\" is missing"},
        {R"({"assets": [{"key": "A", "type": "mesh"}]})", "unknown \"type\""},
        {R"({"assets": [{"key": "A", "type": "audio"}, {"key": "A", "type": "audio"}]})",
         "used twice"},
        {R"({"assets": [{"key": "A", "type": "text", "file": "../secret"}]})", "inside the data"},
        {R"({"assets": [{"key": "A", "type": "text", "file": "/etc/passwd"}]})", "inside the data"},
        {R"({"assets": [{"key": "A", "type": "material", "textures": {"_MainTex": "B"}}]})",
         "no texture"},
        {R"({"assets": [{"key": "A", "type": "audio", "pack": "Elsewhere"}]})", "unknown pack"},
        {R"({"assets": [{"key": "A", "type": "template"}]})", "needs a \"builder\""},
        {R"({"assets": [{"key": "A", "type": "texture", "width": "wide"}]})", "number"},
    };
    assets::Catalogue catalogue;
    // Fills the catalogue with one good entry first. The same object then goes through all the
    // cases, so anything left behind by one of them would raise the count.
    ASSERT_TRUE(
        assets::Catalogue::Parse(R"({"assets": [{"key": "Kept", "type": "audio"}]})", catalogue)
            .ok);
    for (const Case& c : cases) {
        auto result = assets::Catalogue::Parse(c.text, catalogue);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_THAT(result.error, ::testing::HasSubstr(c.reason)) << c.text;
        // Nothing of the bad text is taken, and what was read before stays.
        ASSERT_EQ(catalogue.entries().size(), 1u) << c.text;
        EXPECT_EQ(catalogue.entries()[0].key, "Kept") << c.text;
    }
}

TEST_F(AddressablesTest, AFailedReloadKeepsTheCatalogueInUse) {
    std::filesystem::path copy = packs.Path() / "catalogue.json";
    // Works on a copy in the pack directory because the test overwrites the file, and the fixture
    // in the source tree is shared with other tests.
    std::filesystem::copy_file(
        testsupport::SourceDir() / "tests/platform/assets/fixture/assets/catalogue.json", copy);
    Addressables::SetCataloguePath(copy);
    ASSERT_TRUE(Addressables::LoadCatalogue().ok);
    // The stream is a temporary and closes at the end of this statement, so the cut-off text is on
    // disk before the reload reads it.
    std::ofstream(copy, std::ios::trunc) << "{\"assets\": [";

    EXPECT_FALSE(Addressables::LoadCatalogue().ok);
    // Found through the first, good catalogue, even though the file now on disk can't be parsed.
    auto sky = Addressables::LoadAssetAsync<engine::Texture>("Sky");
    Loop::Step();
    EXPECT_EQ(sky.Status(), AsyncOperationStatus::Succeeded);
}

TEST_F(AddressablesTest, AnUnreadableCatalogueIsLoggedAndLeavesNothingToLoad) {
    // The test never loads the catalogue itself: the request below is enough to have it read. The
    // error is logged once and the request fails like one for an unknown key.
    Addressables::SetCataloguePath(packs.Path() / "missing.json");
    auto sky = Addressables::LoadAssetAsync<engine::Texture>("Sky");
    Loop::Step();
    EXPECT_EQ(sky.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(log.Count("Asset catalogue not loaded"), 1u);
}

// Needs no fixture, as it reads the data file straight from the source tree without any loading. A
// bad entry in that file fails here and prints the reader's reason.
TEST(ShippedCatalogue, ReadsWithoutErrors) {
    assets::Catalogue catalogue;
    auto result =
        assets::Catalogue::Read(testsupport::SourceDir() / "data/assets/catalogue.json", catalogue);
    EXPECT_TRUE(result.ok) << result.error;
    // An empty list of assets could read without errors too, so the entries are checked as well.
    EXPECT_FALSE(catalogue.entries().empty());
}

}  // namespace
