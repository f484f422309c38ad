/*
 * Checks how a plain and a rich label that stand for the same text follow the current language.
 * Each test sets the static CommonGlobals::language first, since SyncTexts, RTLFix and
 * PrefabCheckLanguage all take the language from there and not from an argument. It then builds
 * new labels, makes the call and reads back font, alignment, text and which of the two labels is
 * active. SyncTexts carries the text from the plain label to the rich one, while
 * PrefabCheckLanguage carries it the other way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LabelsTest.h"
#include "core/PrefabCheckLanguage.h"

namespace {

namespace Align = ui::TextAlignment;

class RightToLeftTest : public LabelsTest {};

TEST_F(RightToLeftTest, FontAlignmentAndShownLabelPerLanguageSet) {
    struct Case {
        const char* language;
        const char* font;
        int alignment;
        bool preserveNumbers;
        bool plainShown;  // the plain label replaces the rich one
    };
    // Codes match exactly, case included: "ar" gets the Arabic font and right alignment, while
    // "AR" falls through to the defaults, and "zh-TW" shows the plain label but "zh-tw" does not.
    // Both spellings of Hebrew, "he" and "iw", give the same result.
    const Case cases[] = {
        {"ar", "ArabicFont", Align::TopRight, false, false},
        {"fa", "ArabicFont", Align::TopRight, false, false},
        {"he", "HebrewFont", Align::TopRight, true, false},
        {"iw", "HebrewFont", Align::TopRight, true, false},
        {"ja", "Default", Align::TopLeft, false, true},
        {"ru", "Default", Align::TopLeft, false, true},
        {"zh-TW", "Default", Align::TopLeft, false, true},
        {"en", "Default", Align::TopLeft, false, false},
        {"AR", "Default", Align::TopLeft, false, false},
        {"zh-tw", "Default", Align::TopLeft, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        CommonGlobals::language = c.language;
        LabelPair pair = MakePair("Settings");
        // The plain label starts hidden, so finding it active afterwards can only be the work of
        // SyncTexts. For "en" it must still be hidden at the end.
        pair.plain->gameObject()->SetActive(false);
        pair.plain->text = "Settings";

        CommonGlobals::SyncTexts(pair.plain, pair.rich);

        EXPECT_EQ(pair.rich->text(), "Settings");
        EXPECT_EQ(pair.rich->font, c.font);
        EXPECT_EQ(pair.rich->alignment, c.alignment);
        EXPECT_EQ(pair.rich->preserveNumbers, c.preserveNumbers);
        // Outside the plain-text set the pair stays as it was.
        EXPECT_EQ(pair.plain->gameObject()->activeSelf(), c.plainShown);
        EXPECT_EQ(pair.rich->gameObject()->activeSelf(), !c.plainShown);
        EXPECT_EQ(CommonGlobals::IsRegularTextLanguage(), c.plainShown);
    }
}

TEST_F(RightToLeftTest, OnlyLeftAlignmentsAreMirrored) {
    struct Case {
        int before;
        int after;
    };
    // An alignment is a vertical flag combined with a horizontal one, so mirroring swaps the
    // horizontal part and keeps the vertical. Left without a vertical flag is not mirrored.
    std::vector<Case> cases;
    // A left alignment at any vertical position becomes the right one at the same position.
    for (int vertical : {Align::Top, Align::Middle, Align::Bottom, Align::Baseline, Align::Midline,
                         Align::Capline}) {
        cases.push_back({vertical | Align::Left, vertical | Align::Right});
    }
    // Any other stays.
    for (int other : {Align::TopCenter, Align::MiddleCenter, Align::TopRight, Align::MiddleRight,
                      Align::Left,  // no vertical flag
                      Align::Top | Align::Justified, Align::Middle | Align::Flush}) {
        cases.push_back({other, other});
    }
    for (const char* language : {"ar", "yi"}) {
        CommonGlobals::language = language;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(c.before));
            // RTLFix changes the label in place and returns the same pointer, so each case needs a
            // label of its own; a reused one would carry over the alignment of the case before.
            auto* rich = engine::GameObject::Create("Rich")->AddComponent<ui::RichText>();
            rich->alignment = c.before;
            EXPECT_EQ(globals->RTLFix(rich), rich);
            EXPECT_EQ(rich->alignment, c.after);
        }
    }
}

TEST_F(RightToLeftTest, ArabicLabelIsFixedAndJapaneseFallsBackToThePlainLabel) {
    CommonGlobals::language = "ar";
    LabelPair arabic = MakePair("Planet");
    arabic.plain->gameObject()->SetActive(false);
    arabic.plain->text = "كوكب";
    CommonGlobals::SyncTexts(arabic.plain, arabic.rich);
    EXPECT_TRUE(arabic.rich->isRightToLeftText());
    // text() keeps the string as it was given, while displayedText() is the string after layout,
    // so only the latter differs from the input.
    EXPECT_NE(arabic.rich->displayedText(), "كوكب");  // shaped and in visual order
    EXPECT_TRUE(arabic.rich->gameObject()->activeSelf());
    EXPECT_FALSE(arabic.plain->gameObject()->activeSelf());

    CommonGlobals::language = "ja";
    LabelPair japanese = MakePair("Planet");
    japanese.plain->text = "惑星";
    CommonGlobals::SyncTexts(japanese.plain, japanese.rich);
    // The rich label receives the text even though it is hidden in favour of the plain one.
    EXPECT_EQ(japanese.rich->text(), "惑星");
    EXPECT_TRUE(japanese.plain->gameObject()->activeSelf());
    EXPECT_FALSE(japanese.rich->gameObject()->activeSelf());
}

TEST_F(RightToLeftTest, HebrewKeepsDigitRunsLeftToRight) {
    CommonGlobals::language = "he";
    LabelPair pair = MakePair("Year");
    pair.plain->text = "שנה 2024";
    CommonGlobals::SyncTexts(pair.plain, pair.rich);
    // A plain reversal of the line would turn 2024 into 4202, so the digits must be present in
    // reading order and absent in reverse.
    EXPECT_THAT(pair.rich->displayedText(), testing::HasSubstr("2024"));
    EXPECT_THAT(pair.rich->displayedText(), testing::Not(testing::HasSubstr("4202")));
}

TEST_F(RightToLeftTest, SyncWithoutARichLabelChangesNothing) {
    // With a rich partner "ja" would switch the plain label on. Here it stays hidden, which shows
    // that a null rich label ends the call before the plain one is touched.
    CommonGlobals::language = "ja";
    auto* plain = engine::GameObject::Create("LoneTextLabel")->AddComponent<ui::Text>();
    plain->gameObject()->SetActive(false);
    plain->text = "Alone";
    CommonGlobals::SyncTexts(plain, nullptr);
    EXPECT_FALSE(plain->gameObject()->activeSelf());
    EXPECT_EQ(plain->text, "Alone");
}

TEST_F(RightToLeftTest, PrefabCheckLanguageRefreshesTheTemplatesPair) {
    struct Case {
        const char* language;
        bool forceFix;
        bool plainShown;
        const char* font;
        const char* shown;  // null: not laid out again
    };
    // Hebrew keeps the digit run where it was; Arabic script does not.
    const Case cases[] = {
        {"he", true, false, "HebrewFont", "!Level 3"},
        {"ur", true, false, "ArabicFont", "!3 Level"},
        {"ko", false, true, "Default", nullptr},
        {"en", false, false, "Default", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        CommonGlobals::language = c.language;
        LabelPair pair = MakePair("Badge");
        pair.plain->gameObject()->SetActive(false);
        pair.plain->text = "stale";
        // The flag starts as the opposite of the expected value, so CheckLanguage has to write it
        // in both directions, setting it for "he" and clearing it for "en".
        pair.rich->forceFix = !c.forceFix;
        // The rich label is the source here: "stale" in the plain label must give way to this
        // text.
        pair.rich->SetText("Level 3!");
        auto* check = engine::GameObject::Create("Badge")->AddComponent<PrefabCheckLanguage>();
        check->richText = pair.rich;
        check->text = pair.plain;

        check->CheckLanguage();

        EXPECT_EQ(pair.plain->text, "Level 3!");
        EXPECT_EQ(pair.rich->text(), "Level 3!");
        EXPECT_EQ(pair.rich->forceFix, c.forceFix);
        EXPECT_EQ(pair.rich->font, c.font);
        EXPECT_EQ(pair.plain->gameObject()->activeSelf(), c.plainShown);
        // A right-to-left language lays out even a text without right-to-left letters as a
        // right-to-left line: the closing mark moves to the start.
        if (c.shown != nullptr) {
            EXPECT_EQ(pair.rich->displayedText(), c.shown);
        }
    }
}

}  // namespace
