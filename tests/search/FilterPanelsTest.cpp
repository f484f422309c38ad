// The filter panels, the spectral-type rows and the constellation grid of the search scene,
// opened by their kind buttons and driven through their rows, toggles and sliders.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Views.h"
#include "scenes/SearchFilterPanels.h"
#include "search/ConstellationsGridAdapter.h"
#include "search/SearchSystemUIBlackHoles.h"
#include "search/SearchSystemUIMoons.h"
#include "search/SearchSystemUINeutronStars.h"
#include "search/SearchSystemUIPlanets.h"
#include "search/SearchSystemUIStars.h"
#include "support/SearchSceneFixture.h"

namespace {

using namespace Orvenna::SearchSystem;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using List = std::vector<std::string>;

// Both fields matter to the tests: rows are named after NAME, while choosing the catalogue row
// "Henry Draper" stores its CODE, HD. A chosen system type is stored by its NAME instead.
DefaultInfo Entry(const std::string& code, const std::string& name) {
    DefaultInfo entry;
    entry.CODE = code;
    entry.NAME = name;
    return entry;
}

PlanetClass Class(const std::string& code, const std::string& name) {
    PlanetClass entry;
    entry.CODE = code;
    entry.NAME = name;
    return entry;
}

// A spectral class whose middle category has the colour middle.
SpectralClass Spectral(const std::string& code, const std::string& middle = "FF0000") {
    SpectralClass entry;
    entry.CODE = code;
    // Three categories give the middle one, index 1, a neighbour on either side. With black and
    // white at the ends, a swatch that took the wrong category would show at once.
    std::vector<NOM_SpectralCategories> categories(3);
    categories[0].COLOR = "000000";
    categories[1].COLOR = middle;
    categories[2].COLOR = "FFFFFF";
    entry.CATEGORIES = categories;
    return entry;
}

// Fills the shared CommonGlobals lists before a panel is opened, since the panels make their rows
// from them. A test that needs another list must replace it before it calls Open. The choices made
// in a panel are then read back from the static fields of SearchSystem or from a request built out
// of them.
class FilterPanelsTest : public SearchSceneFixture {
protected:
    void SetUp() override {
        SearchSceneFixture::SetUp();
        CommonGlobals::systemTypes = {Entry("S", "Single star"), Entry("B", "Binary system"),
                                      Entry("T", "Ternary system")};
        // Abell is in the list so that the star panel has a catalogue to leave out, and Gliese
        // because it is sent under a code other than its own.
        CommonGlobals::catalogs = {Entry("HD", "Henry Draper"), Entry("Abell", "Abell"),
                                   Entry("Gliese", "Gliese")};
        CommonGlobals::planetClasses = {Class("T", "Terran"), Class("J", "Jovian"),
                                        Class("N", "Neptunian"), Class("S", "Subterran")};
        CommonGlobals::pulsarTypes = {Entry("PSR", "Pulsar"), Entry("MAG", "Magnetar"),
                                      Entry("MSP", "Millisecond pulsar")};
        // Nine classes that make five rows: the four W codes share one, DA and DB share another,
        // and O, C-R and M have one each. WN stands first among the W codes and alone has a green
        // middle category, which shows whose colour the family row takes.
        CommonGlobals::spectralClasses = {
            Spectral("O"), Spectral("WN", "00FF00"), Spectral("WC"), Spectral("WR"),
            Spectral("W"), Spectral("C-R"),          Spectral("DA"), Spectral("DB"),
            Spectral("M")};
    }

    // Opens a panel as its kind button does and lets it start.
    template <class T>
    T* Open(const char* view) {
        EXPECT_TRUE(ui::Views::Show(view));
        engine::Loop::Step();
        // The panel is looked up after the step, and exactly one is expected. An empty result
        // gives nullptr, which lets a test stop at its ASSERT_NE instead of reading the front of
        // an empty list.
        const auto panels = engine::FindObjectsByType<T>(true);
        EXPECT_EQ(panels.size(), 1u);
        return panels.empty() ? nullptr : panels.front();
    }

    // The path is looked up from the panel's own transform, and one that is not found is reported
    // by name. The tests tap the result directly, so a path must match the child exactly, down to
    // the trailing space in "RoguePlanet ".
    static ui::Toggle* Toggle(engine::Component* panel, const std::string& path) {
        engine::Transform* found = panel->transform()->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found != nullptr ? found->gameObject()->GetComponent<ui::Toggle>() : nullptr;
    }

    // The rows of a section are components, so the name is read from the object they sit on. The
    // overload below takes lists that hold the game objects themselves. Both keep the order of the
    // rows, which ElementsAre then checks as well.
    static List RowNames(const ChoiceSection& section) {
        List names;
        for (const auto& row : section.rows) {
            names.push_back(row->gameObject()->name);
        }
        return names;
    }

    static List RowNames(const std::vector<engine::Ref<engine::GameObject>>& rows) {
        List names;
        for (const auto& row : rows) {
            names.push_back(row->name);
        }
        return names;
    }

    // An unset summary reads as an empty list here, so a check through Kinds cannot tell the two
    // apart.
    static List Kinds() { return SearchSystem::systemSummary.value_or(List{}); }
    // Builds a new request from the choices as they stand, so it has to be called again after a
    // change; a request kept from before would still hold the old values.
    SearchFilter Request() { return search->BuildRequest(0, std::nullopt); }
};

TEST_F(FilterPanelsTest, EachKindButtonOpensItsPanelWhichChoosesItsKind) {
    struct Case {
        // A pointer to member lets the table name the button, and the loop applies it to the one
        // search object of the fixture.
        engine::Ref<ui::Button> SearchSystem::*button;
        const char* view;
        List kinds;
    };
    const std::vector<Case> cases = {
        {&SearchSystem::PlanetButton, scenes::PlanetFilters, {"Planet"}},
        {&SearchSystem::DiskButtton, scenes::DiskFilters, {"Disk"}},
        {&SearchSystem::NSButton, scenes::NeutronStarFilters, {"NS", "Magnetar"}},
        {&SearchSystem::BlackHoleButton, scenes::BlackHoleFilters, {"BH", "SBH"}},
    };
    // The buttons are pressed one after another in the same scene, so each list of kinds must
    // replace the one before: after the planet case the disk case expects Disk alone.
    for (const Case& c : cases) {
        (search->*c.button)->Press();
        engine::Loop::Step();
        EXPECT_TRUE(ui::Views::IsVisible(c.view)) << c.view;
        EXPECT_THAT(Kinds(), ElementsAreArray(c.kinds)) << c.view;
    }
}

TEST_F(FilterPanelsTest, TheSpectralRowsHoldOneRowPerFamilyAndTheUnclassifiedOneLast) {
    auto* stars = Open<SearchSystemUIStars>(scenes::StarFilters);
    ASSERT_NE(stars, nullptr);
    EXPECT_THAT(RowNames(stars->instantiatedSpectralTypes),
                ElementsAre("O", "Wolf-Rayet star", "Carbon star", "White dwarf star", "M", "UKN"));
    // In a spectral row child 0 holds the colour swatch and child 1 the label. These lookups, and
    // the use of child 2 in a later test, depend on that order.
    const auto label = [&](std::size_t row) {
        return stars->instantiatedSpectralTypes[row]
            ->transform()
            ->GetChild(1)
            ->gameObject()
            ->GetComponent<ui::Text>();
    };
    const auto swatch = [&](std::size_t row) {
        return stars->instantiatedSpectralTypes[row]
            ->transform()
            ->GetChild(0)
            ->gameObject()
            ->GetComponent<ui::Image>()
            ->color;
    };
    // The object is named "Wolf-Rayet star", yet its label shows the short form.
    EXPECT_EQ(label(1)->text, "WR");
    // The family takes the colour of its first member's middle category.
    EXPECT_EQ(swatch(1), engine::Color(0, 1, 0, 1));
    // O keeps the default middle colour FF0000, which reads as (1, 0, 0, 1). The first category
    // would have given black and the last one white.
    EXPECT_EQ(swatch(0), engine::Color(1, 0, 0, 1));
    // The unclassified row has no entry in spectralClasses behind it: its text is one of the
    // common strings, and its label and swatch are both green. The two fives are unrelated, one
    // being the row and the other an index into the strings.
    EXPECT_EQ(label(5)->text, CommonGlobals::CommonStringAt(5));
    EXPECT_EQ(label(5)->color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(swatch(5), engine::Color(0, 1, 0, 1));
}

TEST_F(FilterPanelsTest, OnlyTheBareWolfRayetCodesGiveNoWolfRayetRow) {
    // Without WN or WC the codes W and WR are dropped and no family row is made for them, so G and
    // the unclassified row are what is left.
    CommonGlobals::spectralClasses = {Spectral("W"), Spectral("WR"), Spectral("G")};
    auto* planets = Open<SearchSystemUIPlanets>(scenes::PlanetFilters);
    ASSERT_NE(planets, nullptr);
    EXPECT_THAT(RowNames(planets->instantiatedSpectralTypesForPlanet), ElementsAre("G", "UKN"));
}

TEST_F(FilterPanelsTest, TurningASpectralRowOffFiltersItsCodeAndOnAgainTakesItOut) {
    auto* stars = Open<SearchSystemUIStars>(scenes::StarFilters);
    ASSERT_NE(stars, nullptr);
    // Rows 1 and 2 are the Wolf-Rayet and carbon rows, a position that follows from the order of
    // the classes set in SetUp.
    engine::GameObject* wolfRayet = stars->instantiatedSpectralTypes[1].get();
    engine::GameObject* carbon = stars->instantiatedSpectralTypes[2].get();
    engine::GameObject* clear = stars->transform()->Find("SpectralTypeClearFilters")->gameObject();
    // The rows start turned on, so a first tap turns one off and puts its family code, W or C, in
    // sptypes. The list thus names what is filtered out, in the order of the taps.
    wolfRayet->GetComponent<ui::Toggle>()->Tap();
    carbon->GetComponent<ui::Toggle>()->Tap();
    EXPECT_THAT(SearchSystem::sptypes, ElementsAre("W", "C"));
    // Child 2 of a row shows while the row is turned off, and the clear button shows while sptypes
    // holds a code.
    EXPECT_TRUE(wolfRayet->transform()->GetChild(2)->gameObject()->activeSelf());
    EXPECT_TRUE(clear->activeSelf());
    wolfRayet->GetComponent<ui::Toggle>()->Tap();
    EXPECT_THAT(SearchSystem::sptypes, ElementsAre("C"));
    EXPECT_FALSE(wolfRayet->transform()->GetChild(2)->gameObject()->activeSelf());
    carbon->GetComponent<ui::Toggle>()->Tap();
    EXPECT_THAT(SearchSystem::sptypes, IsEmpty());
    // The signal is expected once: taking W out left C in the list and must not send it, while
    // taking C out emptied the list.
    EXPECT_EQ(Sent("UI", "HideSpectralTypeClear"), 1);
    EXPECT_FALSE(clear->activeSelf());

    // Clearing turns every row off: every code is in the list, which the request sends as no
    // spectral filter once the statistics know them all.
    wolfRayet->GetComponent<ui::Toggle>()->Tap();
    clear->GetComponent<ui::Button>()->Press();
    // One row was already off when the button was pressed. Comparing with the number of rows, six
    // here, also catches its code being entered a second time, which would give seven.
    EXPECT_EQ(SearchSystem::sptypes.size(), stars->instantiatedSpectralTypes.size());
}

TEST_F(FilterPanelsTest, TheMoonPanelOffersNoGiantClassesAndTheStarPanelNoAbell) {
    auto* moons = Open<SearchSystemUIMoons>(scenes::MoonFilters);
    ASSERT_NE(moons, nullptr);
    // Jovian and Neptunian from the fixture's four classes are missing, and the other two keep
    // their order.
    EXPECT_THAT(RowNames(moons->moonClasses), ElementsAre("Terran", "Subterran"));
    EXPECT_THAT(Kinds(), ElementsAre("Moon"));

    auto* stars = Open<SearchSystemUIStars>(scenes::StarFilters);
    ASSERT_NE(stars, nullptr);
    EXPECT_THAT(RowNames(stars->catalogs), ElementsAre("Henry Draper", "Gliese"));
    // Opening the star panel replaced the kind Moon, which the moon panel had set just before in
    // the same scene.
    EXPECT_THAT(Kinds(), ElementsAre("Star", "VariableStar", "EnvelopedStar"));
    // The empty designation input is no filter: the star kinds are still sent.
    EXPECT_THAT(Request().systemSummary.value_or(List{}),
                ElementsAre("Star", "VariableStar", "EnvelopedStar"));
}

TEST_F(FilterPanelsTest, TheCatalogueGlieseIsSentAsGJAndTheDesignationOutlivesAKindChange) {
    auto* stars = Open<SearchSystemUIStars>(scenes::StarFilters);
    ASSERT_NE(stars, nullptr);
    // Row 1 is Gliese because Abell gets no row in this panel.
    stars->catalogs.rows[1]->Tap();
    EXPECT_EQ(SearchSystem::catalog, "GJ");
    // The input sits in a parent object that must be showing once a catalogue is chosen; the test
    // stops here if it is not, as typing into it would then prove little.
    ASSERT_TRUE(stars->CatalogDesignation->transform()->parent()->gameObject()->activeSelf());
    stars->CatalogDesignation->SetText("GJ 581");
    EXPECT_EQ(Request().catalog, "GJ");
    // The catalogue prefix is taken off the typed text: "GJ 581" is sent as catalogue GJ and
    // designation 581.
    EXPECT_EQ(Request().designation, "581");
    stars->catalogs.rows[0]->Tap();
    EXPECT_EQ(SearchSystem::catalog, "HD");
    // One catalogue is chosen at a time, so tapping row 0 must also turn row 1 off.
    EXPECT_FALSE(stars->catalogs.rows[1]->isOn());

    // A change of kind drops the catalogue but leaves the designation in place. ClearCatalogs is
    // what removes it, together with the text in the input.
    search->setSystemSummary("Planet");
    EXPECT_FALSE(SearchSystem::catalog);
    EXPECT_EQ(SearchSystem::catDesignation, "581");
    stars->ClearCatalogs();
    EXPECT_FALSE(SearchSystem::catDesignation);
    EXPECT_THAT(stars->CatalogDesignation->text(), IsEmpty());
}

TEST_F(FilterPanelsTest, SystemTypeRowsAddAndTheirClearButtonEmpties) {
    auto* stars = Open<SearchSystemUIStars>(scenes::StarFilters);
    ASSERT_NE(stars, nullptr);
    EXPECT_THAT(RowNames(stars->systemTypes),
                ElementsAre("Single star", "Binary system", "Ternary system"));
    // System types add up, unlike catalogues: a second tap on another row keeps the first choice.
    stars->systemTypes.rows[0]->Tap();
    stars->systemTypes.rows[2]->Tap();
    EXPECT_THAT(SearchSystem::systemtype, ElementsAre("Single star", "Ternary system"));
    EXPECT_TRUE(stars->systemTypes.clearButton->activeSelf());
    // Clearing has to reach three places: the stored list, the button itself, which hides again,
    // and the toggles of the rows, which would otherwise still show a choice that is no longer
    // sent.
    stars->systemTypes.clearButton->GetComponent<ui::Button>()->Press();
    EXPECT_THAT(SearchSystem::systemtype, IsEmpty());
    EXPECT_FALSE(stars->systemTypes.clearButton->activeSelf());
    EXPECT_FALSE(stars->systemTypes.rows[0]->isOn());
}

TEST_F(FilterPanelsTest, BlackHoleTypesChooseTheKindAndTheirComponentTypes) {
    // The supermassive toggle stands for a whole group of component types. The list is fetched
    // once here and its size checked, as the panel's own result is compared with it further down.
    const List nine = SearchSystemUIBlackHoles::ComponentTypesOf("Supermassive black hole");
    ASSERT_EQ(nine.size(), 9u);
    // The steps run in order on one open panel, each starting from the types the last one left. A
    // second tap on a toggle takes its type out again, so the six steps end with an empty list.
    struct Step {
        const char* toggle;
        List kinds;
        List types;
    };
    // The kinds narrow to BH while the stellar type is the sole choice. With Quasar or Blazar in
    // the list, and also with no type at all, both BH and SBH are searched.
    const std::vector<Step> steps = {
        {"Type Stellar black hole", {"BH"}, {"Stellar black hole"}},
        {"Type Quasar", {"BH", "SBH"}, {"Stellar black hole", "Quasar"}},
        // Stellar and two supermassive kinds still search both.
        {"Type Blazar", {"BH", "SBH"}, {"Stellar black hole", "Quasar", "Blazar"}},
        {"Type Stellar black hole", {"BH", "SBH"}, {"Quasar", "Blazar"}},
        {"Type Blazar", {"BH", "SBH"}, {"Quasar"}},
        {"Type Quasar", {"BH", "SBH"}, {}},
    };
    auto* holes = Open<SearchSystemUIBlackHoles>(scenes::BlackHoleFilters);
    ASSERT_NE(holes, nullptr);
    EXPECT_THAT(Kinds(), ElementsAre("BH", "SBH"));
    for (const Step& step : steps) {
        Toggle(holes, step.toggle)->Tap();
        EXPECT_THAT(Kinds(), ElementsAreArray(step.kinds)) << step.toggle;
        EXPECT_THAT(SearchSystem::blackholetype, ElementsAreArray(step.types)) << step.toggle;
    }
    // The last step emptied the list, so the clear button must be hidden again.
    EXPECT_FALSE(holes->MassTypeClearFilters->activeSelf());

    // One tap adds the nine types together and the next one takes them all out.
    Toggle(holes, "Type Supermassive black hole")->Tap();
    EXPECT_THAT(SearchSystem::blackholetype, ElementsAreArray(nine));
    Toggle(holes, "Type Supermassive black hole")->Tap();
    EXPECT_THAT(SearchSystem::blackholetype, IsEmpty());

    // A pair type changes the kinds as well: Star takes the place of SBH, and the choice between
    // single and binary moves to binary. Clearing the pair type brings both black hole kinds back.
    Toggle(holes, "Pair Star")->Tap();
    EXPECT_THAT(Kinds(), ElementsAre("BH", "Star"));
    EXPECT_TRUE(holes->BinarySystem->isOn());
    EXPECT_FALSE(holes->SingleObject->isOn());
    holes->PairTypeClearFilters->GetComponent<ui::Button>()->Press();
    EXPECT_THAT(Kinds(), ElementsAre("BH", "SBH"));
}

TEST_F(FilterPanelsTest, ReopeningTheBlackHolePanelKeepsTheTypesChosenBefore) {
    // The choice is a static field, so it can be set before the panel exists. Opening the panel
    // must not reset it, and the request sends it as the component type.
    SearchSystem::blackholetype = {"Quasar"};
    ASSERT_NE(Open<SearchSystemUIBlackHoles>(scenes::BlackHoleFilters), nullptr);
    EXPECT_THAT(SearchSystem::blackholetype, ElementsAre("Quasar"));
    EXPECT_THAT(Request().componentType.value_or(List{}), ElementsAre("Quasar"));
}

TEST_F(FilterPanelsTest, ANeutronStarTypeReplacesTheOneBefore) {
    auto* stars = Open<SearchSystemUINeutronStars>(scenes::NeutronStarFilters);
    ASSERT_NE(stars, nullptr);
    EXPECT_THAT(Kinds(), ElementsAre("NS", "Magnetar"));
    struct Step {
        std::size_t row;
        List kinds;
        List types;
    };
    // Rows 0, 1 and 2 are Pulsar, Magnetar and Millisecond pulsar. The taps follow each other
    // without clearing, and the list still holds one type each time. A magnetar searches both
    // kinds, the other two NS alone.
    const std::vector<Step> steps = {
        {1, {"NS", "Magnetar"}, {"Magnetar"}},
        {0, {"NS"}, {"Pulsar"}},
        {2, {"NS"}, {"Millisecond pulsar"}},
    };
    for (const Step& step : steps) {
        stars->neutronStarTypes.rows[step.row]->Tap();
        EXPECT_THAT(Kinds(), ElementsAreArray(step.kinds)) << step.row;
        EXPECT_THAT(SearchSystem::neutronstartype, ElementsAreArray(step.types)) << step.row;
    }
    // Its row turned off empties the list: back to both kinds.
    stars->neutronStarTypes.rows[2]->Tap();
    EXPECT_THAT(Kinds(), ElementsAre("NS", "Magnetar"));
    EXPECT_FALSE(stars->NeutronStarTypeClearFilters->activeSelf());

    // A companion type goes next to NS in the kinds, and Magnetar drops out.
    Toggle(stars, "Substellar Planet")->Tap();
    EXPECT_THAT(Kinds(), ElementsAre("NS", "Planet"));
    // A pair type presses the substellar clear button first.
    Toggle(stars, "Pair BD")->Tap();
    // BD has taken the place of Planet, so the two companion choices do not add up. The hidden
    // substellar clear button below shows that the earlier choice was withdrawn.
    EXPECT_THAT(Kinds(), ElementsAre("NS", "BD"));
    EXPECT_EQ(SearchSystem::pairtype, "Semi-detached disk");
    EXPECT_FALSE(stars->SubstellarObjectClearFilters->activeSelf());
}

TEST_F(FilterPanelsTest, PlanetTypeButtonsSendTheirTypes) {
    auto* planets = Open<SearchSystemUIPlanets>(scenes::PlanetFilters);
    ASSERT_NE(planets, nullptr);
    struct Case {
        const char* button;
        List kinds, planetTypes, giantTypes, systemTypes;
    };
    // The buttons are tapped in turn on one panel, so the empty lists matter as much as the filled
    // ones: the two giant types of the first case must be gone from the request of the second, and
    // NS from the pulsar planet must be gone for the rogue planets.
    const std::vector<Case> cases = {
        {"SetHotJupiterParameters",
         {"Planet"},
         {"Giant planet"},
         {"Hot Jupiter", "Ultra hot Jupiter"},
         {}},
        {"SetWaterWorldParameters", {"Planet"}, {"Terrestrial"}, {}, {}},
        {"PulsarPlanet", {"NS", "Planet"}, {"Terrestrial"}, {}, {}},
        {"RoguePlanet Giant planet", {"Planet"}, {"Giant planet"}, {}, {"Single Planet"}},
        {"RoguePlanet ", {"Planet"}, {}, {}, {"Single Planet"}},
    };
    for (const Case& c : cases) {
        Toggle(planets, c.button)->Tap();
        // The four lists are read from one request, so they describe the same moment.
        const SearchFilter request = Request();
        EXPECT_THAT(request.systemSummary.value_or(List{}), ElementsAreArray(c.kinds)) << c.button;
        EXPECT_THAT(request.planetType.value_or(List{}), ElementsAreArray(c.planetTypes))
            << c.button;
        EXPECT_THAT(request.giantType.value_or(List{}), ElementsAreArray(c.giantTypes)) << c.button;
        EXPECT_THAT(request.systemType.value_or(List{}), ElementsAreArray(c.systemTypes))
            << c.button;
        EXPECT_TRUE(planets->PlanetTypeClearFilters->activeSelf()) << c.button;
    }
    // A planet-type change clears the other sections as their buttons would.
    Toggle(planets, "Zone Hot")->Tap();
    planets->planetClasses.rows[0]->Tap();
    Toggle(planets, "SetGasGiantParameters")->Tap();
    // Neither section had its own clear button pressed; the tap on the planet type alone empties
    // both lists and turns the class row off, so what the panel shows agrees with what is sent.
    EXPECT_THAT(SearchSystem::zoneclass, IsEmpty());
    EXPECT_THAT(SearchSystem::massclass, IsEmpty());
    EXPECT_FALSE(planets->planetClasses.rows[0]->isOn());
    planets->PlanetTypeClearFilters->GetComponent<ui::Button>()->Press();
    EXPECT_FALSE(planets->PlanetTypeClearFilters->activeSelf());
}

TEST_F(FilterPanelsTest, EccentricityBoundsFollowTheSlidersWithThePoint) {
    auto* planets = Open<SearchSystemUIPlanets>(scenes::PlanetFilters);
    ASSERT_NE(planets, nullptr);
    // Moving the minimum leaves the maximum at the top of its range, and that bound is still sent,
    // as 1.
    planets->EccMinSlider->SetValue(0.35f);
    EXPECT_EQ(Request().eccMin, "0.35");
    EXPECT_EQ(Request().eccMax, "1");
    EXPECT_EQ(planets->EccentricityMinText->text, ">= 0.35");

    planets->EccMaxSlider->SetValue(0.5f);
    // The minimum goes past the maximum of 0.5, so the maximum is pushed to 0.7 + 0.01 = 0.71.
    planets->EccMinSlider->SetValue(0.7f);
    // The maximum moves above the minimum.
    EXPECT_FLOAT_EQ(planets->EccMaxSlider->value(), 0.71f);
    // The bounds are compared as strings, so they must be sent in their short form, without the
    // extra digits of a float: 0.7 and not 0.70 or 0.699999.
    EXPECT_EQ(Request().eccMin, "0.7");
    EXPECT_EQ(Request().eccMax, "0.71");

    // The other direction: the maximum falls below the minimum of 0.7, which is pushed down to 0.2
    // - 0.01 = 0.19.
    planets->EccMaxSlider->SetValue(0.2f);
    EXPECT_FLOAT_EQ(planets->EccMinSlider->value(), 0.19f);
    EXPECT_EQ(Request().eccMin, "0.19");
    EXPECT_EQ(Request().eccMax, "0.2");
}

TEST_F(FilterPanelsTest, APlanetCountOfNoneShowsOneAndSendsNothing) {
    auto* planets = Open<SearchSystemUIPlanets>(scenes::PlanetFilters);
    ASSERT_NE(planets, nullptr);
    auto* slider =
        planets->transform()->Find("PlanetCounter")->gameObject()->GetComponent<ui::Slider>();
    slider->SetValue(3);
    EXPECT_EQ(planets->PlanetCounterText->text, "3");
    EXPECT_EQ(Request().planetCount, 3);
    // At zero the label and the request part ways: the text stays at 1 while the request carries
    // 0.
    slider->SetValue(0);
    EXPECT_EQ(planets->PlanetCounterText->text, "1");
    EXPECT_EQ(Request().planetCount, 0);
}

// Adds forty constellations to the lists of the panel tests, more than the grid shows at once, so
// that scrolling to the end takes the first cells out of view. Even items have a German name and
// odd ones have none.
class ConstellationGridTest : public FilterPanelsTest {
protected:
    void SetUp() override {
        FilterPanelsTest::SetUp();
        for (int i = 0; i < 40; ++i) {
            Constellation constellation;
            constellation.NAME = "Constellation " + std::to_string(i);
            if (i % 2 == 0) {
                constellation.TRANSLATION = save::OrderedMap<std::string, std::string>{
                    {"de", "Sternbild " + std::to_string(i)}};
            }
            // This appends to the shared list, so the count of 40 checked below also relies on the
            // list being empty when a test begins.
            CommonGlobals::constellations.push_back(constellation);
        }
    }

    // The grid comes up with the star panel, so that panel is opened first. Two frames pass in
    // all: the one inside Open starts the panel and the one below fills the grid.
    ConstellationsGridAdapter* OpenGrid() {
        Open<SearchSystemUIStars>(scenes::StarFilters);
        const auto grids = engine::FindObjectsByType<ConstellationsGridAdapter>(true);
        EXPECT_EQ(grids.size(), 1u);
        // The fill waits a frame.
        engine::Loop::Step();
        return grids.empty() ? nullptr : grids.front();
    }

    // Gives nullptr for an item that has no cell at the moment, so a label may be read only while
    // its item is in view.
    static ui::Text* Label(ConstellationsGridAdapter& grid, int item) {
        ConstellationsGridItemViewsHolder* cell = grid.GetItemViewsHolderIfVisible(item);
        return cell != nullptr ? cell->ListText.get() : nullptr;
    }
};

TEST_F(ConstellationGridTest, NamesShowInTheUILanguageWhereTheyAreTranslated) {
    // The language is set before the grid is filled, so the names are picked in German from the
    // start. Item 0 has a translation; item 1 has none and falls back to its NAME.
    CommonGlobals::language = "de";
    ConstellationsGridAdapter* grid = OpenGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->Data->Count(), 40);
    EXPECT_EQ(Label(*grid, 0)->text, "Sternbild 0");
    EXPECT_EQ(Label(*grid, 1)->text, "Constellation 1");
}

TEST_F(ConstellationGridTest, TheChosenCellIsGreenAgainAfterRecycling) {
    ConstellationsGridAdapter* grid = OpenGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(Label(*grid, 0)->text, "Constellation 0");
    grid->GetItemViewsHolderIfVisible(1)->ClickButton->Press();
    EXPECT_EQ(SearchSystem::constellation, "Constellation 1");
    // The colour of the label marks the choice, and the clear button shows while there is one.
    EXPECT_EQ(Label(*grid, 1)->color, ConstellationsGridAdapter::Chosen);
    EXPECT_TRUE(grid->ConstellationClearFilters->activeSelf());

    // Another cell: the first turns back, as the reset signal repaints every cell.
    grid->GetItemViewsHolderIfVisible(2)->ClickButton->Press();
    EXPECT_EQ(Label(*grid, 1)->color, ConstellationsGridAdapter::NotChosen);
    EXPECT_EQ(Label(*grid, 2)->color, ConstellationsGridAdapter::Chosen);

    grid->ScrollTo(39);
    // Cell 2 must really be gone before scrolling back, or the colours checked below would say
    // nothing about reused cells.
    ASSERT_EQ(grid->GetItemViewsHolderIfVisible(2), nullptr);
    grid->ScrollTo(0);
    // The colour has to follow the item and not the cell that displays it. Checking the neighbours
    // of item 2 as well catches a reused cell that kept the green of its former item.
    for (int item = 0; item < 8; ++item) {
        ASSERT_NE(Label(*grid, item), nullptr) << item;
        EXPECT_EQ(Label(*grid, item)->color, item == 2 ? ConstellationsGridAdapter::Chosen
                                                       : ConstellationsGridAdapter::NotChosen)
            << item;
    }
    // Clearing must repaint the cell in view as well as reset the stored choice.
    grid->ConstellationClearFilters->GetComponent<ui::Button>()->Press();
    EXPECT_FALSE(SearchSystem::constellation);
    EXPECT_EQ(Label(*grid, 2)->color, ConstellationsGridAdapter::NotChosen);
}

}  // namespace
