/*
 * Checks the helpers of CommonGlobals that format numbers and texts, search body trees and build
 * count badges. Tables of inputs and expected results drive the formatting helpers, with the
 * temperature unit taken from a static setting. The badge tests go through the globals component,
 * which holds the prefabs and icons, and pass it the same list of created objects from call to
 * call, since that list decides which old badges can be removed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LabelsTest.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"

namespace {

using engine::GameObject;

// Child and moon lists are left as the constructor makes them, and a test that needs a tree fills
// them in. The default mass of 1.0 matters to GetMasses, see MassesOfAPair.
ComponentPtr Body(std::string name, std::string type, float mass = 1.0f) {
    auto body = std::make_shared<SystemComponent>();
    body->NAME = std::move(name);
    body->TYPE = std::move(type);
    body->MASS_SOL = mass;
    return body;
}

// Adds nothing to LabelsTest, but gives these tests a suite of their own and BadgeTest a base.
class FormattingTest : public LabelsTest {};

// An estimate of -999 falls through to the range, and a range with either end at -999 gives an
// empty text, as does unit 3. For 5778 K the units give 5778 - 273.15 = 5504.85 C and 5504.85 *
// 1.8 + 32 = 9940.73 F. Range ends are rounded to whole degrees: 200 K is -73.15 C and 300 K is
// 26.85 C, hence "-73-27 C".
TEST_F(FormattingTest, TemperaturesInEachUnit) {
    struct Case {
        int unit;
        float estimate, minimum, maximum;
        const char* expected;
    };
    const Case cases[] = {
        {0, 5778, -999, -999, "5778 K"},    {1, 5778, -999, -999, "5504.85 C"},
        {2, 5778, -999, -999, "9940.73 F"}, {0, -999, 200, 300, "200-300 K"},
        {1, -999, 200, 300, "-73-27 C"},    {2, -999, 200, 300, "-100-80 F"},
        {1, 5778, 200, 300, "5504.85 C"},  // an estimate wins over a range
        {0, -999, -999, 300, ""},           {0, -999, 200, -999, ""},
        {3, 5778, -999, -999, ""},          {3, -999, 200, 300, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // GetTemperature takes the unit from this static and not from an argument, so it must be
        // set before the call.
        CommonGlobals::TemperatureType = c.unit;
        EXPECT_EQ(CommonGlobals::GetTemperature(c.estimate, c.minimum, c.maximum), c.expected);
    }
}

// Both 200 and 300 belong to the 0.45 band, while 2200 already belongs to the full bar. NaN
// compares false with every limit, and the expected result for it is an empty bar.
TEST_F(FormattingTest, FillBarLimits) {
    const std::pair<float, float> cases[] = {
        {-5.0f, 0.3f},   {199.9f, 0.3f}, {200.0f, 0.45f},
        {300.0f, 0.45f}, {300.1f, 0.8f}, {2199.9f, 0.8f},
        {2200.0f, 1.0f}, {1e9f, 1.0f},   {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const auto& [temperature, fill] : cases) {
        SCOPED_TRACE(temperature);
        EXPECT_FLOAT_EQ(CommonGlobals::GetFillBarAmount(temperature), fill);
    }
}

// A quotient of exactly 1 does not reach the larger unit. 1e9 years are 1 when divided by 1e9, so
// they are written as 1000 of the next unit down, and 1e6 years stay plain years. The unit words
// are common strings 22 to 24.
TEST_F(FormattingTest, YearsPickTheirUnitByStrictlyGreaterQuotients) {
    const std::pair<float, const char*> cases[] = {
        {4.6e9f, "4.6 CS22"},   {1e9f, "1000 CS23"},  {2.5e6f, "2.5 CS23"},
        {1e6f, "1000000 CS24"}, {500.0f, "500 CS24"},
    };
    for (const auto& [years, expected] : cases) {
        EXPECT_EQ(CommonGlobals::GetYears(years), expected);
    }
}

TEST_F(FormattingTest, MassesOfAPair) {
    auto center = Body("AB", "Mass Center");
    center->CHILDREN = std::vector{Body("A", "Star", 0.5f), Body("B", "Star", 0.4f)};
    struct Case {
        std::vector<ComponentPtr> pair;
        float first, second;
    };
    const Case cases[] = {
        {{Body("A", "Star", 1.0f), Body("B", "Star", 0.8f)}, 0.8f, 0.8f},
        {{Body("A", "Star", 1.0f), Body("B", "Star", 1.0f)}, 1.0f, 1.0f},
        {{Body("A", "Star", 2.0f), Body("B", "Star", 0.8f)}, 2.0f, 0.8f},
        {{center, Body("C", "Star", 1.2f)}, 0.9f, 1.2f},
        {{Body("A", "Star", 0.7f)}, 0.0f, 0.0f},  // not a pair
    };
    for (const Case& c : cases) {
        auto [first, second] = CommonGlobals::GetMasses(c.pair);
        EXPECT_FLOAT_EQ(first, c.first);
        EXPECT_FLOAT_EQ(second, c.second);
    }
}

// The result is a pair of parent and body. The last argument says whether a mass centre may match:
// with false the search passes over the pair called Twin and finds the star of that name inside
// it, with true it returns the pair itself. The null entry at the end of roots must be stepped
// over.
TEST_F(FormattingTest, FindComponentWalksTreesAndMoons) {
    auto jupiter = Body("Jupiter", "Planet");
    auto io = Body("Io", "Natural");
    jupiter->MOONCHILDREN = std::vector{io};
    auto sun = Body("Sun", "Star");
    sun->CHILDREN = std::vector{jupiter};
    auto pair = Body("Twin", "Mass Center");
    auto twin = Body("Twin", "Star");
    pair->CHILDREN = std::vector{twin};
    auto laterIo = Body("Io", "Planet");
    const std::vector<ComponentPtr> roots = {sun, pair, nullptr};

    // Io is reached through the children of Sun and then the moons of Jupiter, and the parent
    // returned is the nearest one, not the root.
    auto [moonParent, moon] = CommonGlobals::FindComponent("Io", roots, nullptr, false);
    EXPECT_EQ(moon, io);
    EXPECT_EQ(moonParent, jupiter);

    auto [twinParent, found] = CommonGlobals::FindComponent("Twin", roots, nullptr, false);
    EXPECT_EQ(found, twin);
    EXPECT_EQ(twinParent, pair);
    EXPECT_EQ(CommonGlobals::FindComponent("Twin", roots, nullptr, true).second, pair);

    // A later body of the same list whose own name matches replaces a match further down.
    const std::vector<ComponentPtr> withLater = {sun, laterIo};
    // The third argument is the parent to report for bodies at the top of the list, which is why
    // sun comes back here.
    auto [laterParent, later] = CommonGlobals::FindComponent("Io", withLater, sun, false);
    EXPECT_EQ(later, laterIo);
    EXPECT_EQ(laterParent, sun);

    auto missing = CommonGlobals::FindComponent("Pluto", roots, nullptr, true);
    EXPECT_EQ(missing.first, nullptr);
    EXPECT_EQ(missing.second, nullptr);
}

TEST_F(FormattingTest, ConstellationImagesAndCentring) {
    auto orion = engine::MakeSprite("Orion");
    // Two sprites are called Orion. Comparing pointers shows that the first one wins, and the
    // lower-case lookup shows that case matters.
    globals->Constellations = {engine::MakeSprite("Lyra"), orion, engine::MakeSprite("Orion")};
    EXPECT_EQ(globals->GetTex("Orion"), orion);
    EXPECT_EQ(globals->GetTex("orion"), nullptr);

    // When the padding is odd the extra space goes to the right: "abc" in 6 leaves 3 spaces, 1
    // before and 2 after. Length counts characters and not bytes, so "é" takes one place. A text
    // that is already long enough, or a negative length, comes back unchanged.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"ab", 6, "  ab  "}, {"abc", 6, " abc  "}, {"abcdef", 4, "abcdef"},
        {"", 3, "   "},      {"é", 3, " é "},      {"abc", -1, "abc"},
    };
    for (const auto& [text, length, expected] : cases) {
        EXPECT_EQ(CommonGlobals::PadBoth(text, length), expected);
    }
}

// Count badges made from the two templates of scene data.
class BadgeTest : public FormattingTest {
protected:
    void SetUp() override {
        FormattingTest::SetUp();
        GameObject* number = GameObject::CreateTemplate("Number");
        // Ordinary badges keep this size of 20, so the 36 of the larger ones can be told from it.
        number->AddComponent<ui::Text>()->fontSize = 20;
        GameObject* icon = GameObject::CreateTemplate("Icon");
        icon->AddComponent<ui::Image>();
        globals->PinObjectNumberPrefab = number;
        globals->PinObjectImagePrefab = icon;
        // The entry with commas is one sprite name, not four.
        for (const char* name :
             {"singleStar", "blackhole", "PSR", "magnetar", "planet, saturn, astronomy, galaxy",
              "envelopedStar", "browndwarf", "Debris", "NSorBH"}) {
            globals->PinIcons.push_back(engine::MakeSprite(name));
        }
    }

    // (number text, icon name) of each badge, in order.
    static std::vector<std::pair<std::string, std::string>> Badges(
        const std::vector<engine::Ref<GameObject>>& saved) {
        std::vector<std::pair<std::string, std::string>> badges;
        // Objects are saved as number, icon, number, icon. Testing i + 1 against the size ignores
        // a last object without a partner and is right for an empty list, where size() - 1 would
        // wrap around.
        for (std::size_t i = 0; i + 1 < saved.size(); i += 2) {
            badges.emplace_back(saved[i]->GetComponent<ui::Text>()->text,
                                saved[i + 1]->GetComponent<ui::Image>()->spriteName());
        }
        return badges;
    }

    std::vector<engine::Ref<GameObject>> saved;
};

// The order of the badges is fixed by kind and not by the map: Xray stands first in the summary
// and last among the badges. Star 2 and VariableStar 1 join into 3, SBH and BlackHole into 2.
// Comet and Moon produce no badge.
TEST_F(BadgeTest, SystemSummaryGivesBadgesInKindOrder) {
    GameObject* parent = GameObject::Create("Badges");
    GameObject* old = GameObject::Create("OldBadge", parent->transform());
    GameObject* gone = GameObject::Create("Gone");
    // The call below refills saved, so a Ref of its own is needed to see whether the old badge was
    // destroyed.
    engine::Ref<GameObject> oldBadge(old);
    // The list holds a live object, one that is destroyed before the call, and a null. Removing
    // old badges has to cope with the three of them.
    saved = {old, gone, nullptr};
    engine::DestroyImmediate(gone);

    const save::OrderedMap<std::string, int> summary = {
        {"Xray", 1},          {"Planet", 5},   {"Comet", 7},       {"Disk", 2}, {"BrownDwarf", 1},
        {"EnvelopedStar", 1}, {"Magnetar", 1}, {"NeutronStar", 2}, {"SBH", 1},  {"BlackHole", 1},
        {"VariableStar", 1},  {"Star", 2},     {"Moon", 0}};
    globals->CreatePinInfo(parent->transform(), saved, summary, 0);

    EXPECT_FALSE(oldBadge);
    using Badge = std::pair<std::string, std::string>;
    EXPECT_THAT(Badges(saved),
                testing::ElementsAre(Badge(" 3", "singleStar"), Badge(" 2", "blackhole"),
                                     Badge(" 2", "PSR"), Badge(" 1", "magnetar"),
                                     Badge(" 5", "planet, saturn, astronomy, galaxy"),
                                     Badge(" 1", "envelopedStar"), Badge(" 1", "browndwarf"),
                                     Badge(" 2", "Debris"), Badge(" 1", "NSorBH")));
    // Nine badges of two objects make 18, so the old badge no longer counts among the children.
    EXPECT_EQ(parent->transform()->childCount(), 18);
}

// The last argument decides about the old badges: 0 destroys them and starts the list anew, 1
// keeps them and appends, taking the list from 4 to 8. Without a summary, 0 just clears.
TEST_F(BadgeTest, StarsAndPlanetsMakeFourObjectsAndKeepOldOnesUnlessAsked) {
    GameObject* parent = GameObject::Create("Badges");
    const save::OrderedMap<std::string, int> summary = {
        {"Star", 2}, {"VariableStar", 1}, {"Planet", 5}};
    globals->CreatePinInfo(parent->transform(), saved, summary, 0);
    ASSERT_EQ(saved.size(), 4u);
    // A copy of the references, since saved itself changes; a reference tests false once its
    // object is destroyed.
    auto first = saved;

    globals->CreatePinInfo(parent->transform(), saved, summary, 1);
    EXPECT_EQ(saved.size(), 8u);
    EXPECT_TRUE(first[0]);

    globals->CreatePinInfo(parent->transform(), saved, std::nullopt, 0);
    EXPECT_TRUE(saved.empty());
    EXPECT_FALSE(first[0]);
    EXPECT_FALSE(first[1]);
}

// The name of the parent makes the difference. Under "ExtraInfo" the font grows to 36 and the icon
// gets a 50 by 50 layout element; under another name the prefab values stay and no layout element
// is added.
TEST_F(BadgeTest, ExtraInfoBadgesAreLarger) {
    for (const char* parentName : {"ExtraInfo", "Badges"}) {
        SCOPED_TRACE(parentName);
        // Emptied in each round so that indexes 0 and 1 are the badge made in this round.
        saved.clear();
        GameObject* parent = GameObject::Create(parentName);
        auto star = CommonGlobals::GetIconTypeForPin("singleStar");
        globals->InstantiateInfo(12, star, parent->transform(), saved);
        ASSERT_EQ(saved.size(), 2u);
        bool extra = std::string(parentName) == "ExtraInfo";
        EXPECT_EQ(saved[0]->GetComponent<ui::Text>()->text, " 12");
        EXPECT_EQ(saved[0]->GetComponent<ui::Text>()->fontSize, extra ? 36 : 20);
        EXPECT_EQ(saved[1]->GetComponent<ui::Image>()->sprite, star);
        auto* layout = saved[1]->GetComponent<ui::LayoutElement>();
        EXPECT_EQ(layout != nullptr, extra);
        if (layout != nullptr) {
            EXPECT_FLOAT_EQ(layout->preferredWidth(), 50.0f);
            EXPECT_FLOAT_EQ(layout->preferredHeight(), 50.0f);
        }
    }
}

}  // namespace
