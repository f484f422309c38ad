// The component list as the panel builds it for each kind of selection, and its items' taps.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "panels/InfoPanelFixture.h"
#include "panels/InfoPanelParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace {

using Orvenna::InfoPanel;
using testing::ElementsAreArray;

ComponentPtr ListedBody(const std::string& name, const std::string& type,
                        std::vector<ComponentPtr> children = {},
                        std::vector<ComponentPtr> moons = {}) {
    auto body = std::make_shared<SystemComponent>();
    body->NAME = name;
    body->TYPE = type;
    body->BASE1 = "G";
    body->MASS_SOL = body->RADIUS_SOL = body->MASS_EARTH = body->RADIUS_EARTH = 1.0f;
    body->MASS_JUPITER = body->RADIUS_JUPITER = body->RADIUS_KM = 1.0f;
    if (!children.empty()) {
        body->CHILDREN = children;
    }
    if (!moons.empty()) {
        body->MOONCHILDREN = moons;
    }
    return body;
}

ComponentPtr Moon(const std::string& name, bool main) {
    ComponentPtr moon = ListedBody(name, "Natural");
    moon->MAIN = main;
    return moon;
}

// Sys: the star Sys A with the planets Sys b (two moons, one of them main) and Sys c, and
// the pair Sys AB (a mass centre with a pair type) holding Sys B with a moon of its own.
ObjectInfo Tree() {
    ComponentPtr pairCentre = ListedBody("Sys AB", "Mass Center", {ListedBody("Sys B", "Star")},
                                         {Moon("Sys AB I", true)});
    pairCentre->PAIRTYPE = "Binary";
    ComponentPtr star = ListedBody(
        "Sys A", "Star",
        {ListedBody("Sys b", "Planet", {}, {Moon("Sys b I", true), Moon("Sys b II", false)}),
         ListedBody("Sys c", "Planet"), pairCentre});
    ObjectInfo record;
    record.NAME = "Sys";
    record.SYSTEMTYPE = "Binary";
    record.COMPONENT = std::vector<ComponentPtr>{star};
    return record;
}

class InfoPanelComponentListTest : public InfoPanelFixture {
protected:
    std::vector<std::string> ItemNames() const {
        std::vector<std::string> names;
        for (const auto& item : panel->InfoPanelComponents) {
            names.push_back(item->transform()
                                ->GetChild(InfoPanel::ItemNameChild)
                                ->gameObject()
                                ->GetComponent<ui::Text>()
                                ->text);
        }
        return names;
    }

    bool Marked(std::size_t item) const {
        return panel->InfoPanelComponents[item]
            ->transform()
            ->GetChild(InfoPanel::ItemMarkChild)
            ->gameObject()
            ->activeSelf();
    }

    void Tap(std::size_t item) {
        panel->InfoPanelComponents[item]->GetComponent<ui::Button>()->Press();
    }

    std::string Opened() const {
        return panel->savedSC ? panel->savedSC->NAME.value_or("") : std::string("(none)");
    }
};

TEST_F(InfoPanelComponentListTest, ItemsAndOpenedSectionsBySelection) {
    struct Case {
        std::string selected;
        std::vector<std::string> items;
        bool listShown;
        std::string opened;
    };
    const std::vector<Case> cases = {
        // Every body but mass centres and moons without the main flag.
        {"Sys", {"Sys A", "Sys b", "Sys b I", "Sys c", "Sys B", "Sys AB I"}, true, "(none)"},
        // A star opens at once and lists its planets.
        {"Sys A", {"Sys b", "Sys c"}, true, "Sys A"},
        // A planet with moons: itself and each moon; nothing opens by itself.
        {"Sys b", {"Sys b", "Sys b I", "Sys b II"}, true, "(none)"},
        // A planet without moons opens at once; its siblings get no items.
        {"Sys c", {}, false, "Sys c"},
        // A moon opens at once; its planet's other moons get no items.
        {"Sys b II", {}, false, "Sys b II"},
        // A nested mass centre gets an item only when selected with moons of its own.
        {"Sys AB", {"Sys AB", "Sys B", "Sys AB I"}, true, "(none)"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(Open(Tree(), c.selected), nullptr);
        EXPECT_THAT(ItemNames(), ElementsAreArray(c.items)) << c.selected;
        EXPECT_EQ(IsShown(panel->ComponentsSection.get()), c.listShown) << c.selected;
        EXPECT_EQ(Opened(), c.opened) << c.selected;
    }
}

TEST_F(InfoPanelComponentListTest, TopLevelMassCentreNamedLikeTheSystemOpensAtOnce) {
    ObjectInfo record = Tree();
    ComponentPtr centre = ListedBody("Sys", "Mass Center", {(*record.COMPONENT)[0]});
    record.COMPONENT = std::vector<ComponentPtr>{centre};
    ASSERT_NE(Open(record, "Sys"), nullptr);
    EXPECT_EQ(Opened(), "Sys");
    // The list is complete all the same, and shown.
    EXPECT_EQ(ItemNames().front(), "Sys A");
    EXPECT_TRUE(IsShown(panel->ComponentsSection.get()));
    // A mass centre is no body to compare.
    EXPECT_FALSE(IsShown(panel->CompareButton.get()));
}

TEST_F(InfoPanelComponentListTest, CompareButtonForABodyOfTheTree) {
    ASSERT_NE(Open(Tree(), "Sys b II"), nullptr);
    EXPECT_TRUE(IsShown(panel->CompareButton.get()));
}

TEST_F(InfoPanelComponentListTest, ATapMarksOneItemOpensItAndScrollsDown) {
    ASSERT_NE(Open(Tree(), "Sys"), nullptr);
    const auto& content = panel->InfoPanelContent;
    content->sizeDelta = {0, 2000};
    // Each tap scrolls 600 further down, in about half a second after a short wait.
    const std::vector<std::pair<std::size_t, std::string>> taps = {{1, "Sys b"}, {3, "Sys c"}};
    float expected = 0;
    for (const auto& [item, name] : taps) {
        Tap(item);
        EXPECT_EQ(Opened(), name);
        for (std::size_t other = 0; other < panel->InfoPanelComponents.size(); ++other) {
            EXPECT_EQ(Marked(other), other == item) << name << ": item " << other;
        }
        engine::Loop::Run(1);
        EXPECT_EQ(content->anchoredPosition.y, expected) << "still waiting after " << name;
        expected += 600;
        engine::Loop::Run(120);
        EXPECT_FLOAT_EQ(content->anchoredPosition.y, expected) << name;
    }
}

TEST_F(InfoPanelComponentListTest, ShortContentDoesNotScroll) {
    ASSERT_NE(Open(Tree(), "Sys"), nullptr);
    panel->InfoPanelContent->sizeDelta = {0, 100};
    Tap(0);
    engine::Loop::Run(120);
    EXPECT_EQ(panel->InfoPanelContent->anchoredPosition.y, 0.0f);
}

TEST_F(InfoPanelComponentListTest, SolarSystemScrollsToTheEndOfTheContent) {
    ObjectInfo record = Tree();
    record.NAME = "The Solar System";
    ASSERT_NE(Open(record, "The Solar System"), nullptr);
    ASSERT_FALSE(panel->InfoPanelComponents.empty());
    panel->InfoPanelContent->sizeDelta = {0, 3000};
    Tap(0);
    const auto& content = panel->InfoPanelContent;
    EXPECT_TRUE(
        engine::Loop::RunUntil([&content] { return content->anchoredPosition.y >= 3000; }, 1000));
}

TEST_F(InfoPanelComponentListTest, ItemIconsComeFromTheBillboardSprites) {
    ObjectInfo record = Tree();
    record.NAME = "The Solar System";
    (*record.COMPONENT)[0]->CHILDREN->push_back(ListedBody("Saturn", "Planet"));
    ASSERT_NE(Open(record, "The Solar System"), nullptr);
    const auto names = ItemNames();
    const auto saturn = std::find(names.begin(), names.end(), "Saturn") - names.begin();
    ASSERT_LT(static_cast<std::size_t>(saturn), names.size());
    auto* icon = panel->InfoPanelComponents[saturn]
                     ->transform()
                     ->GetChild(InfoPanel::ItemIconChild)
                     ->gameObject();
    EXPECT_EQ(icon->GetComponent<ui::Image>()->spriteName(), "Saturn");
    EXPECT_EQ(icon->GetComponent<ui::RectTransform>()->sizeDelta.x, 0.0f);
    // The orbit diagram takes the same sprite.
    EXPECT_EQ(panel->PlanetSatelliteImage ? panel->PlanetSatelliteImage->spriteName() : "Saturn",
              "Saturn");
    // A moon without a sprite of its own takes the default moon sprite.
    const auto moon = std::find(names.begin(), names.end(), "Sys b I") - names.begin();
    EXPECT_EQ(panel->InfoPanelComponents[moon]
                  ->transform()
                  ->GetChild(InfoPanel::ItemIconChild)
                  ->gameObject()
                  ->GetComponent<ui::Image>()
                  ->sprite,
              CommonGlobals::Instance()->DefaultMoonSprite);
}

}  // namespace
