// The favourite buttons: which the panel offers, what a tap keeps in the save file, and the
// tutorial tooltips.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/ComponentPanelFixture.h"

namespace {

using namespace componentfixture;

// Presses the panel's buttons and reads the save store back, so the tests check what is really
// kept as well as which button is offered next. Bodies in star systems are kept as Favourites,
// while galaxy-side objects go to a separate list under another key. The caption tests script the
// server's replies, open the panel in a chosen language and compare request counts, sent fields
// and stored translations. What a test puts in the store or in CommonGlobals has to be there
// before Open, because the panel reads it while opening.
ObjectInfo TwoPlanets() {
    ComponentPtr star = Body("Sys A", "Star");
    star->CHILDREN =
        std::vector<ComponentPtr>{Planet("Sys b", "Terrestrial"), Planet("Sys c", "Terrestrial")};
    ObjectInfo record;
    record.NAME = "Sys";
    record.SYSTEMTYPE = "Single Star";
    record.COMPONENT = std::vector<ComponentPtr>{star};
    return record;
}

class InfoPanelFavouritesTest : public ComponentPanelFixture {
protected:
    bool Offers(const engine::Ref<engine::GameObject>& button) const {
        return IsShown(button.get());
    }
    // Goes through the button component, so the wiring from button to panel is tested along with
    // the action.
    void Tap(const engine::Ref<engine::GameObject>& button) {
        button->GetComponent<ui::Button>()->Press();
    }
    // Lists the saved entries in stored order as "system/object". A favourite for a whole system
    // has no object name and reads "Other/".
    static std::vector<std::string> Saved() {
        std::vector<std::string> names;
        for (const Favourites& f : save::Load<std::vector<Favourites>>(InfoPanel::FavoritesKey)) {
            names.push_back(f.SYSTEMNAME.value_or("") + "/" + f.OBJECTNAME.value_or(""));
        }
        return names;
    }
};

// The two buttons must swap right after the tap, without reopening the panel.
TEST_F(InfoPanelFavouritesTest, AddedOnceAndTheButtonTurnsToRemove) {
    ASSERT_NE(Open(TwoPlanets(), "Sys b"), nullptr);
    EXPECT_TRUE(Offers(panel->AddFavoriteButton));
    EXPECT_FALSE(Offers(panel->RemovetFavoriteButton));
    Tap(panel->AddFavoriteButton);
    EXPECT_THAT(Saved(), testing::ElementsAre("Sys/Sys b"));
    EXPECT_FALSE(Offers(panel->AddFavoriteButton));
    EXPECT_TRUE(Offers(panel->RemovetFavoriteButton));
    // A second add of the same body keeps one entry.
    panel->AddFavourite();
    EXPECT_THAT(Saved(), testing::ElementsAre("Sys/Sys b"));
}

// The saved entry is for a planet but the panel shows its system. The system still counts as a
// favourite, and removing it there deletes the planet's entry while leaving the other system's
// alone.
TEST_F(InfoPanelFavouritesTest, ASavedPlanetCountsForItsSystemAndIsRemovedThere) {
    save::Save(
        InfoPanel::FavoritesKey,
        std::vector<Favourites>{
            Favourites("Sys", "Single Star", std::nullopt, "Sys b", "Planet", "Terrestrial",
                       std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, true),
            Favourites("Other", "Single Star", std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, true)});
    ASSERT_NE(Open(TwoPlanets(), "Sys"), nullptr);
    EXPECT_TRUE(Offers(panel->RemovetFavoriteButton));
    EXPECT_FALSE(Offers(panel->AddFavoriteButton));
    Tap(panel->RemovetFavoriteButton);
    EXPECT_THAT(Saved(), testing::ElementsAre("Other/"));
    EXPECT_TRUE(Offers(panel->AddFavoriteButton));
}

// Saves two planets of one system, so a removal that matched by system alone or took the latest
// entry would leave the wrong list.
TEST_F(InfoPanelFavouritesTest, RemoveTakesTheShownBodysEntry) {
    ASSERT_NE(Open(TwoPlanets(), "Sys"), nullptr);
    // Two planets kept one after the other through their items.
    for (std::size_t item : {1u, 2u}) {
        panel->InfoPanelComponents[item]->GetComponent<ui::Button>()->Press();
        // AddFavourite is called directly here, so the current name is first set to the body that
        // the press put in savedSC. Item 0 is the star, which is why the loop uses 1 and 2.
        CommonGlobals::CurrentName = panel->savedSC->NAME;
        panel->AddFavourite();
    }
    EXPECT_THAT(Saved(), testing::ElementsAre("Sys/Sys b", "Sys/Sys c"));
    // The panel reopened on the first planet removes that one, not the last one added.
    ASSERT_NE(Open(TwoPlanets(), "Sys b"), nullptr);
    Tap(panel->RemovetFavoriteButton);
    EXPECT_THAT(Saved(), testing::ElementsAre("Sys/Sys c"));
}

// The two Pleiades rows differ only in what is selected: the cluster itself can be added, a member
// inside it cannot.
TEST_F(InfoPanelFavouritesTest, ObjectsThatOfferNoButtons) {
    struct Case {
        std::string name;
        NullableString type;
        NullableString systemType;
        std::string selected;
        bool add;
    };
    const std::vector<Case> cases = {
        {"The Solar System", std::nullopt, "Single Star", "The Solar System", false},
        {"Milky Way Galaxy", "Galaxy", std::nullopt, "Milky Way Galaxy", false},
        {"Orion Arm", "Region", std::nullopt, "Orion Arm", false},
        {"LMC", "Satellite Galaxy", std::nullopt, "LMC", false},
        {"Pleiades", "Open cluster", std::nullopt, "Alcyone", false},
        {"Pleiades", "Open cluster", std::nullopt, "Pleiades", true},
    };
    for (const Case& c : cases) {
        ObjectInfo record;
        record.NAME = c.name;
        record.TYPE = c.type;
        record.SYSTEMTYPE = c.systemType;
        ASSERT_NE(Open(record, c.selected), nullptr);
        EXPECT_EQ(Offers(panel->AddFavoriteButton), c.add) << c.name << " as " << c.selected;
        // Nothing has been saved, so the remove button stays hidden even in the row that offers
        // adding.
        EXPECT_FALSE(Offers(panel->RemovetFavoriteButton)) << c.name;
    }
}

TEST_F(InfoPanelFavouritesTest, GalaxyFavouriteTakesTheFirstImageName) {
    // The map keeps insertion order, which makes "m45_a" the first image and the one the favourite
    // must take.
    save::Save(InfoPanel::ImageStringsKey, save::OrderedMap<std::string, std::string>{
                                               {"m45_a", "The cluster"}, {"m45_b", "Its nebula"}});
    ObjectInfo record;
    record.NAME = "Pleiades";
    record.TYPE = "Open cluster";
    ASSERT_NE(Open(record, "Pleiades"), nullptr);
    Tap(panel->AddFavoriteButton);
    const auto kept = save::Load<std::vector<::GalaxyFavourites>>(InfoPanel::GalaxyFavouritesKey);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].IMAGENAME, "m45_a");
    EXPECT_EQ(kept[0].OBJECTTYPE, "Open cluster");
    // Removal has to work on the galaxy list too, and leaves it empty.
    Tap(panel->RemovetFavoriteButton);
    EXPECT_TRUE(
        save::Load<std::vector<::GalaxyFavourites>>(InfoPanel::GalaxyFavouritesKey).empty());
}

// The captions of a galaxy-side object, and what the translation request is sent and keeps.
class InfoPanelCaptionsTest : public ComponentPanelFixture {
protected:
    static constexpr const char* kPath = "/StringTranslationV3";

    // The first caption contains "&q=" on purpose: joined into a form body without escaping, it
    // would break into an extra field.
    void SetUp() override {
        ComponentPanelFixture::SetUp();
        save::Save(InfoPanel::ImageStringsKey,
                   save::OrderedMap<std::string, std::string>{{"m31_a", "Its core&q=halo"},
                                                              {"m31_b", "A satellite"}});
    }

    // Opens the galaxy's panel in a language and lets its requests end.
    std::size_t OpenIn(const std::string& language) {
        // Set before Open, since the language decides whether a request is made and for which
        // target.
        CommonGlobals::language = language;
        ObjectInfo record;
        record.NAME = "M31";
        record.TYPE = "Galaxy";
        // A fatal ASSERT needs a function returning void, and this one returns a count, so EXPECT
        // is used.
        EXPECT_NE(Open(record, "M31"), nullptr);
        Settle();
        // This is a running total and not the count for one call, so an unchanged number means
        // that opening the panel sent nothing.
        return server.RequestsTo(kPath).size();
    }

    // Builds the reply as an array with one element per caption, each pairing the English text
    // with a list of translations, and then enciphers it as the reply body.
    static std::string Translated(const std::string& a, const std::string& b) {
        save::Json reply = save::Json::array();
        for (const auto& [english, translated] :
             {std::pair{"Its core&q=halo", a}, std::pair{"A satellite", b}}) {
            reply.push_back(
                {{"englishText", english}, {"translations", {{{"translatedText", translated}}}}});
        }
        return Encipher(reply.dump());
    }

    // Gives the stored translations for one language in their saved order, or an empty list when
    // the language has no entry or nothing was saved.
    static std::vector<std::string> Known(const char* language) {
        using ByLanguage = save::OrderedMap<std::string, std::vector<SaveTranslations>>;
        std::vector<std::string> texts;
        const auto known =
            save::Load<ByLanguage>(InfoPanel::ImageTranslationsByLanguageKey, ByLanguage{});
        if (const auto* pairs = known.Find(language)) {
            for (const SaveTranslations& pair : *pairs) {
                texts.push_back(pair.TRANSLATION.value_or(""));
            }
        }
        return texts;
    }

    static std::string FieldOf(const fixtures::ScriptedServer::Received& request,
                               const std::string& name) {
        for (const auto& [key, value] : request.form) {
            if (key == name) {
                return value;
            }
        }
        // A marker instead of an empty string, so a field that was not sent can be told from one
        // sent empty.
        return "<absent>";
    }
};

TEST_F(InfoPanelCaptionsTest, EachCaptionIsItsOwnFieldValue) {
    server.Script(kPath, {Reply(200, Translated("Son noyau", "Un satellite"))});
    ASSERT_EQ(OpenIn("fr"), 1u);
    const auto sent = server.RequestsTo(kPath).front();
    EXPECT_EQ(FieldOf(sent, "target"), "fr");
    EXPECT_EQ(FieldOf(sent, "name"), "M31");
    // The whole caption must arrive as one value, with "&q=halo" still inside it.
    EXPECT_EQ(FieldOf(sent, "q[0]"), "Its core&q=halo");
    EXPECT_EQ(FieldOf(sent, "q[1]"), "A satellite");
    EXPECT_EQ(FieldOf(sent, "text"), "<absent>");
    EXPECT_THAT(Known("fr"), testing::ElementsAre("Son noyau", "Un satellite"));
    // The pairs are also kept in a flat list beside the one grouped by language, so both must hold
    // the two captions.
    EXPECT_EQ(
        save::Load<std::vector<SaveTranslations>>(InfoPanel::AllSavedImageTranslationsKey).size(),
        2u);
}

TEST_F(InfoPanelCaptionsTest, TranslatedOncePerLanguage) {
    // In English nothing is asked for.
    EXPECT_EQ(OpenIn("en"), 0u);
    // Two replies are scripted for the two requests expected, French first and then German.
    server.Script(kPath, {Reply(200, Translated("Son noyau", "Un satellite")),
                          Reply(200, Translated("Sein Kern", "Ein Satellit"))});
    EXPECT_EQ(OpenIn("fr"), 1u);
    // Known in French: no second request.
    EXPECT_EQ(OpenIn("fr"), 1u);
    // A change of language asks again, since the French captions do not serve in German.
    EXPECT_EQ(OpenIn("de"), 2u);
    EXPECT_EQ(FieldOf(server.RequestsTo(kPath).back(), "target"), "de");
    EXPECT_THAT(Known("de"), testing::ElementsAre("Sein Kern", "Ein Satellit"));
    EXPECT_THAT(Known("fr"), testing::ElementsAre("Son noyau", "Un satellite"));
    // Going back to French and again to German leaves the total at 2, which shows that saving one
    // language did not overwrite the other.
    EXPECT_EQ(OpenIn("fr"), 2u);
    EXPECT_EQ(OpenIn("de"), 2u);
}

// After an error the flat list's key must not even be created, since an empty saved value would
// look like finished work.
TEST_F(InfoPanelCaptionsTest, AFailedRequestKeepsNothing) {
    server.Script(kPath, {Reply(500, "")});
    EXPECT_EQ(OpenIn("fr"), 1u);
    EXPECT_TRUE(Known("fr").empty());
    EXPECT_FALSE(save::KeyExists(InfoPanel::AllSavedImageTranslationsKey));
    // Without captions there is nothing to ask for.
    save::DeleteKey(InfoPanel::ImageStringsKey);
    // The total of 1 is still the failed French request. Italian has no stored translations, so it
    // is the missing captions that stop a second one.
    EXPECT_EQ(OpenIn("it"), 1u);
}

// With the whole system shown the first tooltip stays hidden; selecting a planet brings it up.
TEST_F(InfoPanelFavouritesTest, TutorialTooltipsNeedTheCompareButtonOnTheSectorSide) {
    CommonGlobals::duringTutorial = true;
    CommonGlobals::scene = 1;
    ASSERT_NE(Open(TwoPlanets(), "Sys"), nullptr);
    // Stops the test here if the list is empty, because the next lines index its first element.
    ASSERT_FALSE(panel->TutorialTooltips.empty());
    EXPECT_FALSE(IsShown(panel->TutorialTooltips[0].get()));
    ASSERT_NE(Open(TwoPlanets(), "Sys b"), nullptr);
    EXPECT_TRUE(IsShown(panel->TutorialTooltips[0].get()));
    EXPECT_FALSE(IsShown(panel->CloseTutorialTooltip.get()));
    // Hides the tooltips by hand, as if each had been dismissed. The closing tooltip was hidden
    // while the first was still up and must appear once the check finds none active.
    for (const auto& tooltip : panel->TutorialTooltips) {
        tooltip->SetActive(false);
    }
    panel->CheckIfTutorialTooltipsSeen();
    EXPECT_TRUE(IsShown(panel->CloseTutorialTooltip.get()));
}

}  // namespace
