/*
 * Checks that image captions are kept apart by language and that a later translation replaces an
 * earlier one on lookup. Add stores a list in the save under a key made for the language, and
 * Caption searches that list, giving an empty string when it finds nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ImageCaptions.h"
#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "support/AppTest.h"

namespace {

class ImageCaptionsTest : public AppTest {};

TEST_F(ImageCaptionsTest, EachLanguageKeepsItsOwnCaptionsAndTheLatestWins) {
    imagecaptions::Add("fr", {SaveTranslations("The Crab Nebula", "Nébuleuse du Crabe")});
    imagecaptions::Add("es", {SaveTranslations("The Crab Nebula", "Nebulosa del Cangrejo")});
    imagecaptions::Add("fr", {SaveTranslations("The Crab Nebula", "La nébuleuse du Crabe")});

    struct Case {
        const char* language;
        const char* english;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"fr", "The Crab Nebula", "La nébuleuse du Crabe"},  // the later of two
        {"es", "The Crab Nebula", "Nebulosa del Cangrejo"},
        {"de", "The Crab Nebula", ""},  // nothing saved for the language
        {"fr", "The Pleiades", ""},     // nothing saved for the caption
    };
    for (const Case& c : cases) {
        EXPECT_EQ(imagecaptions::Caption(c.english, c.language), c.expected)
            << c.language << " " << c.english;
    }
    // Both French entries stay in the list, so the later one wins by the way Caption searches and
    // not by overwriting.
    EXPECT_EQ(imagecaptions::Known("fr").size(), 2u);
}

TEST_F(ImageCaptionsTest, ALanguageListThatCannotBeReadIsLeftAsItIs) {
    const std::string key = imagecaptions::SaveKeyFor("fr");
    // A plain string sits where a list is expected. Add must not overwrite it, so the new caption
    // is lost and the lookup comes back empty.
    save::Save(key, std::string("not a list"));
    imagecaptions::Add("fr", {SaveTranslations("The Pleiades", "Les Pléiades")});
    EXPECT_EQ(save::Load<std::string>(key), "not a list");
    EXPECT_EQ(imagecaptions::Caption("The Pleiades", "fr"), "");
}

}  // namespace
