/*
 * Checks how textures are picked by label, loaded asynchronously and handed to a material or
 * component. Most tests start a load as a coroutine on a builder component, step the engine loop,
 * and then look at the target; holding and releasing an asset by name controls when it arrives.
 * The remaining tests call the baked detail scale and texture lookup functions directly, without a
 * scene, and put the shared random generator back after seeding it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GlobalsTest.h"
#include "model/HalcyraGlobals.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Loop.h"
#include "platform/maths/Random.h"
#include "platform/space/CloudSphere.h"
#include "platform/space/GasGiant.h"
#include "platform/space/Terrain.h"

namespace {

using assets::Addressables;
using engine::GameObject;
using engine::Loop;
using engine::MaterialPtr;
using engine::TexturePtr;
using Labels = std::vector<std::string>;

// The builder's component that starts the loads.
class Builder : public engine::Component {};

// The builder is made anew for each test, after the base set-up. It owns the coroutines, so
// destroying its object is how a test cuts loads short.
class TextureLoadingTest : public GlobalsTest {
protected:
    void SetUp() override {
        GlobalsTest::SetUp();
        builder = GameObject::Create("Builder")->AddComponent<Builder>();
    }

    // The type object handed as the second target when there is no height map.
    struct TypeObject {};

    // Only starts the load; the caller has to step the loop before looking at the result. The
    // targets are a material or a component, with TypeObject filling the second place when there
    // is none. matValue names the material property to set and is nullopt for component targets,
    // while planetType is passed only by tests that deal with the baked detail scale.
    template <class U, class V>
    void Load(Labels labels, U first, V second, std::optional<std::string> matValue,
              std::optional<std::string> planetType = std::nullopt) {
        builder->StartCoroutine(HalcyraGlobals::LoadReference(
            std::move(labels), std::move(planetType), generic, first, second, std::move(matValue)));
    }

    // Gives a missing texture a readable name, so a failed comparison prints "(none)" instead of
    // dereferencing null.
    static std::string TextureName(const TexturePtr& texture) {
        return texture ? texture->name : "(none)";
    }

    Builder* builder = nullptr;
    TexturePtr generic = engine::MakeTexture("generic");
};

// Three loads overlap and finish out of order. Each has to keep its own material and property, or
// the late albedo would land on whichever target was handled last.
TEST_F(TextureLoadingTest, ALateTextureGoesToTheMaterialItWasMeantFor) {
    MaterialPtr rocky = engine::MakeMaterial("Planet");
    MaterialPtr other = engine::MakeMaterial("Planet");
    // The hold comes before the load, so the first request stays open while the two later ones
    // complete.
    Addressables::Testing::Hold("Terrestrial1_Albedo");
    Load(Labels{"Terrestrial1_Albedo"}, rocky, TypeObject{}, "_MainTex");
    Load(Labels{"Terrestrial1_Bump"}, rocky, TypeObject{}, "_BumpMap");
    Load(Labels{"Jovian3"}, other, TypeObject{}, "_MainTex");
    Loop::Run(4);

    EXPECT_EQ(rocky->GetTexture("_MainTex"), nullptr) << "still held back";
    EXPECT_EQ(TextureName(rocky->GetTexture("_BumpMap")), "Terrestrial1_Bump");
    EXPECT_EQ(TextureName(other->GetTexture("_MainTex")), "Jovian3");

    Addressables::Testing::Release("Terrestrial1_Albedo");
    Loop::Run(4);
    EXPECT_EQ(TextureName(rocky->GetTexture("_MainTex")), "Terrestrial1_Albedo");
    // Checked again after the release: the late arrival must leave the other material's texture as
    // it was.
    EXPECT_EQ(TextureName(other->GetTexture("_MainTex")), "Jovian3");
    EXPECT_FALSE(other->HasProperty("_BumpMap"));
}

// A gas giant and a cloud sphere take the texture themselves, so no property name is given. A
// material takes it under the named property, and a height map layer given as second target
// receives it as well.
TEST_F(TextureLoadingTest, EachKindOfTargetTakesTheTexture) {
    GameObject* planet = GameObject::Create("Planet");
    auto* giant = planet->AddComponent<space::GasGiant>();
    auto* clouds = planet->AddComponent<space::CloudSphere>();
    auto* height = planet->AddComponent<space::TerrainHeightMapLayer>();
    MaterialPtr surface = engine::MakeMaterial("Terrain");
    MaterialPtr plain = engine::MakeMaterial("Terrain");

    Load(Labels{"Jovian3"}, giant, TypeObject{}, std::nullopt);
    Load(Labels{"Clouds1"}, clouds, TypeObject{}, std::nullopt);
    Load(Labels{"Terrestrial1_Height"}, surface, height, "_HeightMap");
    // The same height map without a layer: the material alone must still be filled.
    Load(Labels{"Terrestrial1_Height"}, plain, TypeObject{}, "_HeightMap");
    Loop::Run(4);

    EXPECT_EQ(TextureName(giant->mainTex), "Jovian3");
    ASSERT_NE(clouds->mainTex, nullptr);
    // The cloud sphere needs a cubemap, so the kind is checked and not just that something
    // arrived.
    EXPECT_EQ(clouds->mainTex->kind, engine::Texture::Kind::Cubemap);
    EXPECT_EQ(TextureName(surface->GetTexture("_HeightMap")), "Terrestrial1_Height");
    EXPECT_EQ(TextureName(height->heightTexture), "Terrestrial1_Height");
    EXPECT_EQ(TextureName(plain->GetTexture("_HeightMap")), "Terrestrial1_Height");
}

// Covers both kinds of lifetime: components destroyed with their object, and a material freed when
// its last shared pointer goes.
TEST_F(TextureLoadingTest, ATargetGoneBeforeTheTextureArrivesDropsIt) {
    GameObject* planet = GameObject::Create("Planet");
    auto* giant = planet->AddComponent<space::GasGiant>();
    auto* height = planet->AddComponent<space::TerrainHeightMapLayer>();
    MaterialPtr surface = engine::MakeMaterial("Terrain");
    // A weak pointer watches the material without owning it, so it expires only if the waiting
    // coroutine holds no shared pointer either.
    std::weak_ptr<engine::Material> watched = surface;
    Addressables::Testing::Hold("Jovian3");
    Addressables::Testing::Hold("Terrestrial1_Height");
    Load(Labels{"Jovian3"}, giant, TypeObject{}, std::nullopt);
    Load(Labels{"Terrestrial1_Height"}, surface, height, "_HeightMap", "Terrestrial");
    Loop::Step();

    engine::Destroy(planet);
    surface.reset();
    // Gives the destruction a step to take effect while both textures are still held back, so that
    // they arrive after their targets are gone.
    Loop::Step();
    EXPECT_TRUE(watched.expired()) << "the pending load does not keep the material alive";
    Addressables::Testing::Release("Jovian3");
    Addressables::Testing::Release("Terrestrial1_Height");
    Loop::Run(4);
    // The requests must still run to their end with nobody left to receive them.
    EXPECT_EQ(Addressables::Testing::Pending(), 0u);
}

// The reverse of the previous case: the target survives, but the component running the coroutine
// is destroyed. Releasing the texture afterwards must change nothing on the material.
TEST_F(TextureLoadingTest, ALoadStopsWithTheComponentThatStartedIt) {
    MaterialPtr surface = engine::MakeMaterial("Planet");
    Addressables::Testing::Hold("Terrestrial1_Albedo");
    Load(Labels{"Terrestrial1_Albedo"}, surface, TypeObject{}, "_MainTex", "Terrestrial");
    engine::Destroy(builder->gameObject());
    Loop::Step();
    Addressables::Testing::Release("Terrestrial1_Albedo");
    Loop::Run(4);

    EXPECT_EQ(surface->GetTexture("_MainTex"), nullptr);
    EXPECT_FALSE(surface->HasProperty("_BakedDetailScaleR"));
}

TEST_F(TextureLoadingTest, AnEmptyLabelListLoadsNothing) {
    MaterialPtr surface = engine::MakeMaterial("Planet");
    Load(Labels{}, surface, TypeObject{}, "_MainTex", "Terrestrial");
    // Checked before any step, so a request opened at the start of the load would be seen here.
    EXPECT_EQ(Addressables::Testing::Pending(), 0u);
    Loop::Run(3);
    EXPECT_FALSE(surface->HasProperty("_MainTex"));
    EXPECT_FALSE(surface->HasProperty("_BakedDetailScaleR"));
}

TEST_F(TextureLoadingTest, WithoutExtraTexturesTheFirstLabelIsAlwaysUsed) {
    // A random choice could hit the first label by luck, so the load is repeated. With an even
    // choice among three labels, eight such hits in a row would have a chance of about 1 in 6561.
    for (int i = 0; i < 8; ++i) {
        MaterialPtr surface = engine::MakeMaterial("Planet");
        // Cleared each round, so the count of one below belongs to this load alone. It is read
        // before any step, which means the pack is checked as soon as the load starts.
        log.Clear();
        Load(Labels{"Terrestrial1_Albedo", "Alien4_Albedo", "Jovian3"}, surface, TypeObject{},
             "_MainTex");
        EXPECT_EQ(log.Count("ExtraTextures - CheckAssetPack_NotFound"), 1u);
        Loop::Run(3);
        EXPECT_EQ(TextureName(surface->GetTexture("_MainTex")), "Terrestrial1_Albedo");
    }
}

TEST_F(TextureLoadingTest, WithExtraTexturesAnyLabelMayBeChosen) {
    assets::AssetPacks::Testing::Install("ExtraTextures");
    MaterialPtr single = engine::MakeMaterial("Planet");
    Load(Labels{"Alien4_Albedo"}, single, TypeObject{}, "_MainTex");
    Loop::Run(3);
    EXPECT_EQ(TextureName(single->GetTexture("_MainTex")), "Alien4_Albedo");

    std::set<std::string> chosen;
    // Stops once both labels have been seen. With an even choice, forty draws would miss one of
    // them with a chance of only 2 in 2^40, so the test does not depend on a seed.
    for (int i = 0; i < 40 && chosen.size() < 2; ++i) {
        MaterialPtr surface = engine::MakeMaterial("Planet");
        Load(Labels{"Terrestrial1_Albedo", "Jovian3"}, surface, TypeObject{}, "_MainTex");
        Loop::Run(3);
        chosen.insert(TextureName(surface->GetTexture("_MainTex")));
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"Jovian3", "Terrestrial1_Albedo"}));
}

// The shift goes with certain albedo labels and only with _MainTex: Alien4_Albedo gets one there
// but none under _BumpMap. The upper bound also depends on the label, 2.5 for Alien5_Albedo
// against 6.28 for the other two.
TEST_F(TextureLoadingTest, AlbedoShiftDependsOnTheChosenLabelNotOnTheLoad) {
    struct Case {
        const char* label;
        const char* matValue;
        float highest;  // 0: no shift
    };
    const Case cases[] = {
        // Not on the device: the pack is absent, so nothing loads, yet the shift is set.
        {"Alien4_Albedo", "_MainTex", 6.28f},      {"Alien2_Albedo", "_MainTex", 6.28f},
        {"Alien5_Albedo", "_MainTex", 2.5f},       {"Alien4_Albedo", "_BumpMap", 0.0f},
        {"Terrestrial1_Albedo", "_MainTex", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.matValue);
        MaterialPtr surface = engine::MakeMaterial("Planet");
        Load(Labels{c.label}, surface, TypeObject{}, c.matValue);
        Loop::Run(3);
        if (c.highest == 0.0f) {
            EXPECT_FALSE(surface->HasProperty("_AlbedoShift"));
            continue;
        }
        EXPECT_EQ(surface->GetTexture(c.matValue), nullptr);
        // Asserted before the range checks, so an unset property is reported as such and not
        // judged by whatever value reading it gives.
        ASSERT_TRUE(surface->HasProperty("_AlbedoShift"));
        EXPECT_GE(surface->GetFloat("_AlbedoShift"), 0.0f);
        EXPECT_LE(surface->GetFloat("_AlbedoShift"), c.highest);
    }
}

// The scale follows from the planet type and the label, not from the texture's arrival.
// PlanetDetail4 never loads, yet its material gets exactly 5, the fixed value for a water world.
TEST_F(TextureLoadingTest, DetailMapsGetTheirBakedScaleAlsoWhenNothingLoads) {
    MaterialPtr loaded = engine::MakeMaterial("Planet");
    MaterialPtr missing = engine::MakeMaterial("Planet");
    Load(Labels{"PlanetDetail7"}, loaded, TypeObject{}, "_NormalMapR", "Earthlike2");
    Load(Labels{"PlanetDetail4"}, missing, TypeObject{}, "_NormalMapR", "Water world");
    Loop::Run(3);

    EXPECT_EQ(TextureName(loaded->GetTexture("_NormalMapR")), "PlanetDetail7");
    EXPECT_GE(loaded->GetFloat("_BakedDetailScaleR"), 3.0f);
    EXPECT_LE(loaded->GetFloat("_BakedDetailScaleR"), 5.0f);
    EXPECT_EQ(missing->GetTexture("_NormalMapR"), nullptr);
    EXPECT_EQ(missing->GetFloat("_BakedDetailScaleR"), 5.0f);
}

// Equal bounds pin a fixed value; different ones give the range of a random draw. Pairs outside
// the table give 1, and names must match exactly: "terrestrial" and "Earthlike" fall back to 1
// although "Terrestrial" and "Earthlike3" have ranges of their own.
TEST(BakedDetailScaleTest, TableOfPlanetTypesAndDetailMaps) {
    struct Case {
        const char* planetType;
        const char* texture;
        float low;
        float high;
    };
    const Case cases[] = {
        {"Earthlike2", "PlanetDetail7", 3, 5},        {"Water world", "PlanetDetail4", 5, 5},
        {"Hot Jupiter", "PlanetDetail1", 1, 1},       {"Earthlike1", "PlanetDetail10", 1, 1},
        {"Terrestrial", "PlanetDetail1", 0.6f, 1.2f}, {"Pulsar planet", "PlanetDetail12", 0.5f, 1},
        {"Frozen world", "PlanetDetail2", 1, 3},      {"Earthlike3", "PlanetDetail12", 0.2f, 0.5f},
        {"Lava world", "PlanetDetail6", 3, 5},        {"Lava world", "PlanetDetail16", 1, 1},
        {"Chthonian planet", "PlanetDetail10", 1, 1}, {"Venusian", "PlanetDetail3", 1, 1},
        {"Unknown", "PlanetDetail11", 1, 1},          {"terrestrial", "PlanetDetail1", 1, 1},
        {"Earthlike", "PlanetDetail4", 1, 1},
    };
    engine::Random::InitState(1234);
    // One draw could fall inside a wrong range by chance, so every pair is tried twenty times. The
    // fixed seed makes a failure repeatable.
    for (int round = 0; round < 20; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.planetType) + " / " + c.texture);
            const float scale = HalcyraGlobals::SetBakedDetailScale(c.planetType, c.texture);
            EXPECT_GE(scale, c.low);
            EXPECT_LE(scale, c.high);
        }
    }
    engine::Random::ResetStatics();
}

// Comparing the generator's state before and after shows that a fixed scale uses up no random
// number, which would otherwise shift every later draw.
TEST(BakedDetailScaleTest, ASingleNumberIsReturnedWithoutADraw) {
    engine::Random::InitState(7);
    const engine::Random::State before = engine::Random::state();
    EXPECT_EQ(HalcyraGlobals::SetBakedDetailScale("Water world", "PlanetDetail7"), 5.0f);
    const engine::Random::State after = engine::Random::state();
    EXPECT_EQ(before.s0, after.s0);
    EXPECT_EQ(before.s3, after.s3);
    engine::Random::ResetStatics();
}

// The null entry must be skipped. "Earth" has to pass over "Earthy_Albedo", which comes first but
// has a longer base name, and then take "Earth_Albedo" before "Earth_Normal". An underscore at the
// very start does not cut the name: "_Moon" is found whole, while neither "Moon" nor the empty
// name finds it.
TEST(FindTextureMapTest, MatchesTheBaseNameBeforeTheFirstUnderscore) {
    const std::vector<TexturePtr> list = {
        nullptr,
        engine::MakeTexture("Earthy_Albedo"),
        engine::MakeTexture("Earth_Albedo"),
        engine::MakeTexture("Earth_Normal"),
        engine::MakeTexture("Mars"),
        engine::MakeTexture("_Moon"),
    };
    struct Case {
        const char* name;
        const char* found;  // null: no match
    };
    const Case cases[] = {
        {"Earth", "Earth_Albedo"},
        {"Earthy", "Earthy_Albedo"},
        {"Mars", "Mars"},
        {"_Moon", "_Moon"},
        {"Ear", nullptr},
        {"Moon", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TexturePtr found = HalcyraGlobals::FindTextureMap(c.name, list);
        if (c.found == nullptr) {
            EXPECT_EQ(found, nullptr);
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->name, c.found);
    }
}

}  // namespace
