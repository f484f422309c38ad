/*
 * Checks the coroutine CheckTipExists, which waits, picks a tip for a named body or kind, and
 * shows it in a popup unless a save key says it was shown before. SetUp registers the window
 * template, numbers the tip strings and gives CommonGlobals an empty object info, which AddBody
 * then fills. Run starts the coroutine on the host and steps the loop, after which the tests read
 * the visible popups by child position and the save keys by name. Save keys outlast a window, so
 * within one test the order of the runs matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LabelsTest.h"
#include "core/PopupLabels.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Find.h"
#include "platform/engine/Loop.h"
#include "platform/engine/TemplateParts.h"
#include "platform/engine/Transform.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Popups.h"

namespace {

using engine::GameObject;
using engine::Loop;

// Runs the tip routine; any component can host it.
class Host : public engine::Component {};

ComponentPtr TipBody(std::string name, std::string type) {
    auto body = std::make_shared<SystemComponent>();
    body->NAME = std::move(name);
    body->TYPE = std::move(type);
    return body;
}

class TipsTest : public LabelsTest {
protected:
    void SetUp() override {
        LabelsTest::SetUp();
        RegisterPopup();
        halcyra = GameObject::Create("HalcyraGlobals")->AddComponent<HalcyraGlobals>();
        halcyra->SetEnabled(false);
        for (int i = 0; i < 25; ++i) {
            // Each string carries its own index, so a label reading "Tip18" shows that entry 18
            // was picked.
            halcyra->HalcyraTipStrings.push_back("Tip" + std::to_string(i));
        }
        host = GameObject::Create("Host")->AddComponent<Host>();
        CommonGlobals::currentObjectInfo = std::make_shared<ObjectInfo>();
    }

    // The tip window as scene data builds it; its body still holds the text it was made with.
    static void RegisterPopup() {
        // The order of creation is part of the contract, because Label and RichLabel find objects
        // by child index. Content is child 1 of the popup. Inside it Title is 0, TitleRich 1,
        // BodyRich 2, Body 3 and Buttons 4, so {1, 4, 0, 2} leads through Content, Buttons and Ok
        // to LabelRich.
        GameObject* popup = GameObject::CreateTemplate("TipWindowPopup");
        popup->AddComponent<ui::Popup>();
        GameObject::Create("Background", popup->transform());
        GameObject* content = GameObject::Create("Content", popup->transform());
        PopupLabels labels;
        labels.title = GameObject::Create("Title", content->transform())->AddComponent<ui::Text>();
        labels.titleRich =
            GameObject::Create("TitleRich", content->transform())->AddComponent<ui::RichText>();
        labels.bodyRich =
            GameObject::Create("BodyRich", content->transform())->AddComponent<ui::RichText>();
        auto* body = GameObject::Create("Body", content->transform())->AddComponent<ui::Text>();
        body->text = "An earlier tip";
        labels.body = body;
        GameObject* buttons = GameObject::Create("Buttons", content->transform());
        GameObject* ok = GameObject::Create("Ok", buttons->transform());
        labels.button = ok;
        GameObject::Create("Icon", ok->transform());
        labels.buttonLabel = GameObject::Create("Label", ok->transform())->AddComponent<ui::Text>();
        labels.buttonLabelRich =
            GameObject::Create("LabelRich", ok->transform())->AddComponent<ui::RichText>();
        popup->AddComponent<engine::TemplateParts<PopupLabels>>(labels);
        ui::Popups::Register("TipWindowPopup", popup);
    }

    void AddBody(ComponentPtr body) {
        CommonGlobals::currentObjectInfo->COMPONENT->push_back(body);
    }

    // A frame step is 0.125 s, as 22 steps make 2.75 s, so the default of 26 steps covers 3.25 s
    // and is enough for the longer wait of the body tips.
    void Run(const std::string& name, int frames = 26) {
        host->StartCoroutine(globals->CheckTipExists(name));
        Loop::Run(frames);
    }

    static std::vector<ui::Popup*> ShownPopups() {
        std::vector<ui::Popup*> shown;
        // Popups that exist but are not visible are left out here; a test that must also rule out
        // hidden ones counts the search result itself.
        for (ui::Popup* popup : engine::FindObjectsByType<ui::Popup>(true)) {
            if (popup->isVisible()) {
                shown.push_back(popup);
            }
        }
        return shown;
    }
    static std::string Label(ui::Popup* popup, std::initializer_list<int> path) {
        return popup->ChildAt(path)->GetComponent<ui::Text>()->text;
    }
    static std::string RichLabel(ui::Popup* popup, std::initializer_list<int> path) {
        return popup->ChildAt(path)->GetComponent<ui::RichText>()->text();
    }

    HalcyraGlobals* halcyra = nullptr;
    Host* host = nullptr;
};

TEST_F(TipsTest, EarthlikeTipShowsOnceAndNeverAnEarlierBody) {
    auto planet = TipBody("Kepler-22 b", "Planet");
    planet->PLANETTYPE = "Earthlike";
    AddBody(planet);

    Run("Kepler-22 b", 22);  // 2.75 s
    EXPECT_TRUE(ShownPopups().empty());
    // Four more steps bring the total to 26, so the window has to appear between 2.75 s and 3.25
    // s.
    Loop::Run(4);
    auto shown = ShownPopups();
    ASSERT_EQ(shown.size(), 1u);
    // Title, button and body each exist as a plain and a rich label, and both must receive the
    // same text, whichever of them the language shows.
    EXPECT_EQ(Label(shown[0], {1, 0}), "CS162");
    EXPECT_EQ(RichLabel(shown[0], {1, 1}), "CS162");
    EXPECT_EQ(Label(shown[0], {1, 4, 0, 1}), "CS49");
    EXPECT_EQ(RichLabel(shown[0], {1, 4, 0, 2}), "CS49");
    EXPECT_EQ(Label(shown[0], {1, 3}), "Tip18");
    EXPECT_EQ(RichLabel(shown[0], {1, 2}), "Tip18");
    EXPECT_TRUE(save::Load<bool>("foundEarthlike", false));

    // Seen before: no tip applies, and the window's old body text is not shown instead.
    Run("Kepler-22 b");
    // The one visible window is still the first one. The unfiltered count that follows shows that
    // no second window was created and left hidden either.
    EXPECT_EQ(ShownPopups().size(), 1u);
    EXPECT_EQ(engine::FindObjectsByType<ui::Popup>(true).size(), 1u);
}

TEST_F(TipsTest, ComponentTipsTakeTheFirstRowThatHolds) {
    auto pulsar = TipBody("PSR B1919+21", "Pulsar");
    pulsar->PULSE = "1.337";
    auto lonelyMoon = TipBody("S/2004 S 12", "Natural");
    auto customMoon = TipBody("Phobos", "Natural");
    auto blackHole = TipBody("Cyg X-1", "Stellar black hole");
    auto sgr = TipBody("SGR 1806-20", "Soft Gamma Repeater");
    auto unknownPlanet = TipBody("KOI-1", "Planet");
    unknownPlanet->PLANETTYPE = "Unknown";
    auto exoplanet = TipBody("HD 209458 b", "Planet");
    exoplanet->PLANETTYPE = "Jovian";
    auto disk = TipBody("HD 98800 disk", "Circumbinary disk");
    auto star = TipBody("Mystery", "Star");
    star->BASE1 = "UKN";
    for (const auto& body :
         {pulsar, lonelyMoon, customMoon, blackHole, sgr, unknownPlanet, exoplanet, disk, star}) {
        AddBody(body);
    }
    halcyra->CustomMoonPrefabs.emplace_back(GameObject::CreateTemplate("Phobos"));

    struct Case {
        const char* name;
        const char* tip;  // null: no window
        const char* key;
    };
    // The rows run in this order against one save, so a key written by one row still holds for the
    // rows after it. The last row depends on this: "Cyg X-1" gave Tip8 earlier and gives nothing
    // the second time.
    const Case cases[] = {
        {"PSR B1919+21", "Tip13", "foundPulse"},
        {"S/2004 S 12", "Tip15", "foundCustomMoon"},
        {"Phobos", nullptr, nullptr},  // it has a hand-made template
        {"Cyg X-1", "Tip8", "foundBlackHole"},
        {"SGR 1806-20", "Tip7", "foundMagnetar"},
        {"KOI-1", "Tip11", "foundUnknownPlanet"},
        {"HD 209458 b", "Tip14", "foundExoplanet"},
        {"HD 98800 disk", "Tip4", "foundCircDisk"},
        {"Mystery", "Tip3", "foundUnknownStar"},
        {"Cyg X-1", nullptr, nullptr},  // already shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(c.name);
        auto shown = ShownPopups();
        if (c.tip == nullptr) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(Label(shown[0], {1, 3}), c.tip);
        EXPECT_TRUE(save::Load<bool>(c.key, false));
        // The window has to be gone before the next row runs, or ShownPopups would count it along
        // with the new one.
        shown[0]->HideAndDestroy();
        Loop::Step();
    }
}

TEST_F(TipsTest, KindTipsComeSoonerForXRaysAndReplaceAComponentTip) {
    // No body has been added, so the name alone selects the tip. Five steps are 0.625 s, far less
    // than the body tips need.
    Run("Xray", 5);  // just over 0.5 s
    auto shown = ShownPopups();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Label(shown[0], {1, 3}), "Tip17");
    EXPECT_TRUE(save::KeyExists("foundXray"));
    shown[0]->HideAndDestroy();
    Loop::Step();

    // A body named like a kind: the kind's tip wins, and both keys are saved.
    auto binary = TipBody("ContactBinary", "Star");
    // On its own this body would give Tip3, like "Mystery" in the component table. The kind's tip
    // takes its place in the same single window, yet foundUnknownStar is saved too, so the unknown
    // star tip counts as shown although its text never appeared.
    binary->BASE1 = "UKN";
    AddBody(binary);
    Run("ContactBinary");
    shown = ShownPopups();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Label(shown[0], {1, 3}), "Tip18");
    EXPECT_TRUE(save::KeyExists("foundContactBinary"));
    EXPECT_TRUE(save::KeyExists("foundUnknownStar"));
}

}  // namespace
