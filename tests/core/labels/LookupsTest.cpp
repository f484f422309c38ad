/*
 * Checks the lookups that turn catalogue codes and names into colours, limits, gradient materials,
 * labels and icons. The tables searched are static members of CommonGlobals that a test fills
 * before it calls a lookup, while sprites and the base material sit on the globals component or
 * are passed in. For a spectral type the steps build on one another: the class code leads to the
 * limits of its categories, and these supply the end labels and the gradient colours of the
 * widgets. Many cases are about what comes back when a table is empty, an entry is null or nothing
 * matches.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "LabelsTest.h"
#include "platform/engine/Material.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"

namespace {

using engine::Color;
using engine::GameObject;

// The tolerance is needed because a channel read from two hex digits is a quotient by 255. A
// failure is reported at these lines and not at the caller, which is why the loops add a
// SCOPED_TRACE.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

// Leaving out realColor gives a category without real colours, the case in which GetLightColor
// falls back to white.
NOM_SpectralCategories Category(std::string code, std::string color, float temperature,
                                save::OrderedMap<std::string, std::string> realColor = {}) {
    return NOM_SpectralCategories(std::move(code), std::move(color), temperature,
                                  std::move(realColor));
}

// A null list and an empty one are different inputs here, and the lookups have to cope with both.
SpectralClass Class(std::string code, NullableList<NOM_SpectralCategories> categories) {
    SpectralClass spectral;
    spectral.CODE = std::move(code);
    spectral.CATEGORIES = std::move(categories);
    return spectral;
}

// The translation map goes from language code to name. A language that is not in it falls back to
// NAME.
DefaultInfo Yerkes(std::string code, std::string name,
                   save::OrderedMap<std::string, std::string> translation = {}) {
    DefaultInfo entry;
    entry.CODE = std::move(code);
    entry.NAME = std::move(name);
    entry.TRANSLATION = std::move(translation);
    return entry;
}

class LookupsTest : public LabelsTest {
protected:
    // Kept out of SetUp so that a test can also look up colours while the table is still empty.
    // Within a class the categories have different colours, so the colour returned tells which
    // index was chosen. The classes hold one to five categories, none, or a null list, and the
    // last one has a colour that cannot be parsed.
    void LoadClasses() {
        CommonGlobals::spectralClasses = {
            Class("K1", std::vector{Category("0", "ff0000", 5000)}),
            Class("K4", std::vector{Category("0", "110000", 4000), Category("1", "220000", 4100),
                                    Category("2", "330000", 4200), Category("3", "440000", 4300)}),
            Class("K5", std::vector{Category("0", "001100", 3000), Category("1", "002200", 3100),
                                    Category("2", "003300", 3200), Category("3", "004400", 3300),
                                    Category("4", "005500", 3400)}),
            // The first class of a code decides the colour, even without categories.
            Class("E", std::vector<NOM_SpectralCategories>{}),
            Class("E", std::vector{Category("5", "0000ff", 9000), Category("9", "000080", 9900)}),
            Class("N", std::nullopt),
            Class("L", std::vector{Category("0", "ffffff", 6000,
                                            {{"V", "102030"}, {"III", "405060"}, {"I", "708090"}}),
                                   Category("1", "eeeeee", 6100, {{"Z", "010203"}}),
                                   Category("2", "dddddd", 6200)}),
            Class("U", std::vector{Category("0", "not a colour", 1000)}),
        };
    }
};

// The two kinds of failure have different answers: with an empty table GetColor gives yellow, and
// after loading it gives green when no usable colour is found. GetLightColor gives white in both
// situations. The middle index is the number of categories halved and rounded down, so 5 / 2 picks
// index 2.
TEST_F(LookupsTest, GetColorBeforeLoadingWithoutMatchAndFromTheMiddleCategory) {
    ExpectColor(CommonGlobals::GetColor("K1"), Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
    ExpectColor(CommonGlobals::GetLightColor("K1"), Color::white());

    LoadClasses();
    struct Case {
        const char* code;
        Color expected;
    };
    const Case cases[] = {
        {"K1", Color(1, 0, 0, 1)},              // one category: index 0
        {"K4", Color(0x33 / 255.0f, 0, 0, 1)},  // four: index 2
        {"K5", Color(0, 0x33 / 255.0f, 0, 1)},  // five: index 2
        {"E", Color::green()},                  // first "E" has no categories
        {"N", Color::green()},                  // null categories
        {"ZZ", Color::green()},                 // no such class
        {"U", Color::green()},                  // a colour that does not parse
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ExpectColor(CommonGlobals::GetColor(c.code), c.expected);
    }
}

// Just the middle category is consulted. Category 0 of "L" has three real colours, yet the answer
// comes from category 1, which has one. "M" has two categories, and 2 / 2 picks index 1 again.
TEST_F(LookupsTest, GetLightColorTakesTheFirstRealColourInNomenclatorOrder) {
    LoadClasses();
    CommonGlobals::spectralClasses.push_back(
        Class("M", std::vector{Category("0", "000000", 1),
                               Category("1", "000000", 2, {{"V", "ff0000"}, {"I", "00ff00"}})}));
    // The middle of three is index 1: its map read in order starts with "Z".
    ExpectColor(CommonGlobals::GetLightColor("L"), Color(1 / 255.0f, 2 / 255.0f, 3 / 255.0f, 1));
    // "V" was read before "I", whatever their key order.
    ExpectColor(CommonGlobals::GetLightColor("M"), Color(1, 0, 0, 1));
    ExpectColor(CommonGlobals::GetLightColor("K1"), Color::white());  // no real colours
    ExpectColor(CommonGlobals::GetLightColor("ZZ"), Color::white());
}

// The limits are taken from the first and last category of a class, as colours with either codes
// or temperatures. Unlike GetColor, which stops at the first "E" and finds nothing there, these
// lookups go on to the second "E". A code without a usable class gives a default result, with
// temperatures of 0.
TEST_F(LookupsTest, SpectralAndTemperatureLimitsSkipClassesWithoutCategories) {
    LoadClasses();
    using Limits = CommonGlobals::SpectralLimitsResult;
    EXPECT_EQ(CommonGlobals::SpectralLimits("E"), Limits("0000ff", "000080", "5", "9"));
    EXPECT_EQ(CommonGlobals::SpectralLimits("K1"), Limits("ff0000", "ff0000", "0", "0"));
    EXPECT_EQ(CommonGlobals::SpectralLimits("ZZ"), Limits());
    EXPECT_EQ(CommonGlobals::SpectralLimits("N"), Limits());

    using Temperatures = CommonGlobals::TemperatureLimitsResult;
    EXPECT_EQ(CommonGlobals::TemperatureLimits("K4"),
              Temperatures("110000", "440000", 4000.0f, 4300.0f));
    EXPECT_EQ(CommonGlobals::TemperatureLimits("E"),
              Temperatures("0000ff", "000080", 9000.0f, 9900.0f));
    EXPECT_EQ(CommonGlobals::TemperatureLimits("ZZ"),
              Temperatures(std::nullopt, std::nullopt, 0.0f, 0.0f));
}

// Two calls with equal limits must still give two materials, so that changing one gradient does
// not change another. The copies keep what the base was given, here _Steps, and differ from it in
// the two colours.
TEST_F(LookupsTest, GradientMaterialIsANewCopyOfTheBaseEachTime) {
    globals->mat = engine::MakeMaterial("UI/Gradient");
    globals->mat->SetFloat("_Steps", 4.0f);
    auto limits = CommonGlobals::SpectralLimitsResult("ff0000", "0000ff", "A", "B");

    engine::MaterialPtr first = globals->CreateGradientMaterial(limits);
    engine::MaterialPtr second = globals->CreateGradientMaterial(limits);
    EXPECT_NE(first, second);
    EXPECT_NE(first, globals->mat);
    EXPECT_EQ(first->shaderName, "UI/Gradient");
    EXPECT_FLOAT_EQ(first->GetFloat("_Steps"), 4.0f);
    ExpectColor(first->GetColor("_ColorFrom"), Color(1, 0, 0, 1));
    ExpectColor(first->GetColor("_ColorTo"), Color(0, 0, 1, 1));
    // The base must stay as it was, or the colours of one gradient would be carried into later
    // copies.
    EXPECT_FALSE(globals->mat->HasProperty("_ColorFrom"));
}

// The arguments come in pairs: two colours, their two times, two alphas, their two times. Colour
// and alpha times differ on purpose, 0.1 and 0.9 against 0.2 and 0.8, so that mixing up the pairs
// would show.
TEST_F(LookupsTest, CreateGradientKeepsTheKeysInTheOrderGiven) {
    auto [colors, alphas] = CommonGlobals::CreateGradient(Color::red(), Color::blue(), 0.1f, 0.9f,
                                                          1.0f, 0.5f, 0.2f, 0.8f);
    ASSERT_EQ(colors.size(), 2u);
    ASSERT_EQ(alphas.size(), 2u);
    EXPECT_EQ(colors[0], engine::GradientColorKey(Color::red(), 0.1f));
    EXPECT_EQ(colors[1], engine::GradientColorKey(Color::blue(), 0.9f));
    EXPECT_EQ(alphas[0], engine::GradientAlphaKey(1.0f, 0.2f));
    EXPECT_EQ(alphas[1], engine::GradientAlphaKey(0.5f, 0.8f));
}

// The spectral-type widgets as scene data lays them out.
class SpTypeTest : public LookupsTest {
protected:
    void SetUp() override {
        LookupsTest::SetUp();
        LoadClasses();
        base1 = Block("Base1");
        base2 = Block("Base2");
        separator = GameObject::Create("BaseSep");
        // The order of creation counts, because Shown looks children up by position: Slash must be
        // child 0 and Other child 1.
        GameObject::Create("Slash", separator->transform());
        GameObject::Create("Other", separator->transform());
        image1 = GameObject::Create("Base1Image")->AddComponent<ui::Image>();
        image2 = GameObject::Create("Base2Image")->AddComponent<ui::Image>();
    }

    // The three texts are made in this order because Label reads them by index: 0 is the type, 1
    // the first category code and 2 the last.
    static GameObject* Block(const std::string& name) {
        GameObject* block = GameObject::Create(name);
        for (const char* child : {"Type", "First", "Last"}) {
            GameObject::Create(child, block->transform())->AddComponent<ui::Text>();
        }
        return block;
    }
    static std::string Label(GameObject* block, int child) {
        return block->transform()->GetChild(child)->gameObject()->GetComponent<ui::Text>()->text;
    }
    // Reads the child's own flag, so the answer does not depend on whether the parent is shown.
    static bool Shown(GameObject* object, int child) {
        return object->transform()->GetChild(child)->gameObject()->activeSelf();
    }
    // Passes the same widgets on every call, leaving the component as the one thing a test varies.
    void Apply(const SystemComponent& comp) {
        globals->SetSpType(comp, image1, image2, base1, base2, separator);
    }

    GameObject* base1 = nullptr;
    GameObject* base2 = nullptr;
    GameObject* separator = nullptr;
    ui::Image* image1 = nullptr;
    ui::Image* image2 = nullptr;
};

// The type label is put together from the base and its parts, "K4" + "2" + "V". The labels beside
// it come from the class table and not from the component: "K4" runs from category 0 to 3,
// whatever BASE1SPECMIN says. For "E" the second class of that code supplies 5 and 9.
TEST_F(SpTypeTest, CompositeTypeFillsBothBlocksAndTheSlashSeparator) {
    SystemComponent comp;
    comp.BASE1 = "K4";
    comp.BASE1SPECMIN = "2";
    comp.BASE1SPECMAX = "V";
    comp.BASESEP = "/";
    comp.BASE2 = "E";
    comp.BASE2SPECMIN = "7";
    Apply(comp);

    EXPECT_EQ(Label(base1, 0), "K42V");
    EXPECT_EQ(Label(base1, 1), "0");
    EXPECT_EQ(Label(base1, 2), "3");
    EXPECT_TRUE(separator->activeSelf());
    EXPECT_TRUE(Shown(separator, 0));
    EXPECT_FALSE(Shown(separator, 1));
    EXPECT_TRUE(base2->activeSelf());
    EXPECT_EQ(Label(base2, 0), "E7");
    EXPECT_EQ(Label(base2, 1), "5");
    EXPECT_EQ(Label(base2, 2), "9");
    // Has to be an ASSERT, because the next line reads a colour through this pointer. That colour
    // is 000080, the last category of "E".
    ASSERT_NE(image2->material, nullptr);
    ExpectColor(image2->material->GetColor("_ColorTo"), Color(0, 0, 0x80 / 255.0f, 1));
}

// "UKN" is replaced by common string 5, and the separator and maximum are still appended to it.
// BASE1SPECMIN is absent and adds nothing. Without BASESEP the separator is hidden, and without
// BASE2 the second block is.
TEST_F(SpTypeTest, UnknownTypeShowsTheCommonWordAndHidesWhatIsAbsent) {
    SystemComponent comp;
    comp.BASE1 = "UKN";
    comp.BASE1SPECSEP = "-";
    comp.BASE1SPECMAX = "III";
    comp.BASE2SPECMAX = "b";
    // A starting text makes appending and overwriting distinguishable: appending "b" gives "oldb",
    // overwriting would give "b".
    base2->transform()->GetChild(0)->gameObject()->GetComponent<ui::Text>()->text = "old";
    Apply(comp);

    EXPECT_EQ(Label(base1, 0), "CS5-III");
    EXPECT_EQ(Label(base1, 1), "");  // no class for "UKN"
    EXPECT_FALSE(separator->activeSelf());
    EXPECT_FALSE(base2->activeSelf());
    // Appended to the hidden block's label as well.
    EXPECT_EQ(Label(base2, 0), "oldb");
}

// The two variants exclude each other: "/" shows child 0 and hides child 1, and "+" does the
// reverse.
TEST_F(SpTypeTest, AnyOtherSeparatorShowsTheSecondVariant) {
    SystemComponent comp;
    comp.BASE1 = "K1";
    comp.BASESEP = "+";
    Apply(comp);
    EXPECT_FALSE(Shown(separator, 0));
    EXPECT_TRUE(Shown(separator, 1));
}

// Minimum and maximum are looked up separately and joined by the separator with a space on either
// side. In French "V" is translated, while "IV" has no translation and keeps its name. "D" stands
// in the table twice and both names are run together, so this lookup does not stop at the first
// match. "Q" is unknown: the code is still shown, and the description is left with " - ".
TEST_F(LookupsTest, YerkesCodeAndDescriptionInTheUiLanguage) {
    CommonGlobals::yerkesClasses = {
        Yerkes("V", "Main sequence", {{"fr", "Séquence principale"}}),
        Yerkes("IV", "Subgiant"),
        Yerkes("D", "White dwarf"),
        Yerkes("D", "Degenerate"),
    };
    struct Case {
        const char* language;
        NullableString min, sep, max;
        const char* code;
        const char* description;
    };
    const Case cases[] = {
        {"en", "V", "/", "IV", "V/IV", "Main sequence / Subgiant"},
        {"fr", "V", "/", "IV", "V/IV", "Séquence principale / Subgiant"},
        {"en", "D", std::nullopt, std::nullopt, "D", "White dwarfDegenerate"},
        {"en", std::nullopt, std::nullopt, "V", "V", "Main sequence"},
        {"en", "Q", "-", std::nullopt, "Q-", " - "},
    };
    // The same labels serve all rows, so the checks also show that SetYerkesClass replaces the
    // texts of the row before instead of adding to them.
    LabelPair description = MakePair("Description");
    auto* code = GameObject::Create("Code")->AddComponent<ui::Text>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The language is a static setting that the description depends on, so it is set before
        // the call.
        CommonGlobals::language = c.language;
        SystemComponent comp;
        comp.YERKESMIN = c.min;
        comp.YERKESSEP = c.sep;
        comp.YERKESMAX = c.max;
        CommonGlobals::SetYerkesClass(comp, code, description.plain, description.rich);
        EXPECT_EQ(code->text, c.code);
        EXPECT_EQ(description.plain->text, c.description);
        EXPECT_EQ(description.rich->text(), c.description);
    }
}

// GetIconType works in two steps: ObjectTypes turns the object name into an icon name, and
// PinIcons is then searched for a sprite of that name. Either step may fail, "Europa" in the first
// and "Ghost" in the second, and both give null. GetIconTypeForPin starts at the second step and
// respects case.
TEST_F(LookupsTest, IconsByObjectNameAndByIconName) {
    auto moon = engine::MakeSprite("moon");
    auto star = engine::MakeSprite("singleStar");
    // The null entry comes first, so the search has to step over it to reach the others.
    globals->PinIcons = {nullptr, star, moon, engine::MakeSprite("moon")};
    CommonGlobals::ObjectTypes.TryAdd("Io", "moon");
    CommonGlobals::ObjectTypes.TryAdd("Ghost", "nebula");

    EXPECT_TRUE(CommonGlobals::CheckObjectTypeList("Io"));
    EXPECT_FALSE(CommonGlobals::CheckObjectTypeList("Europa"));
    EXPECT_EQ(CommonGlobals::GetIconType("Io"), moon);  // the first of that name
    EXPECT_EQ(CommonGlobals::GetIconType("Europa"), nullptr);
    EXPECT_EQ(CommonGlobals::GetIconType("Ghost"), nullptr);  // no sprite of that name
    EXPECT_EQ(CommonGlobals::GetIconTypeForPin("singleStar"), star);
    EXPECT_EQ(CommonGlobals::GetIconTypeForPin("singlestar"), nullptr);
}

// A sprite matches when its name contains the text, whatever the case. If none does, the flag
// picks the default: true gives the moon sprite, false the general one.
TEST_F(LookupsTest, ObjectSpriteByContainedNameWithDefaults) {
    globals->DefaultSprite = engine::MakeSprite("Default");
    globals->DefaultMoonSprite = engine::MakeSprite("DefaultMoon");
    auto rocky = engine::MakeSprite("Icon_Rocky_Planet");
    auto gas = engine::MakeSprite("Icon_Gas");
    const std::vector<engine::SpritePtr> sprites = {gas, rocky};

    EXPECT_EQ(globals->GetObjectSprite(sprites, "rocky", false), rocky);
    EXPECT_EQ(globals->GetObjectSprite(sprites, "GAS", true), gas);
    EXPECT_EQ(globals->GetObjectSprite(sprites, "ice", true), globals->DefaultMoonSprite);
    EXPECT_EQ(globals->GetObjectSprite(sprites, "ice", false), globals->DefaultSprite);
    // An empty text is contained in every name, so the first sprite in the list is returned and
    // not a default.
    EXPECT_EQ(globals->GetObjectSprite(sprites, "", false), gas);

    // Catalogue names in other scripts match in any case too.
    auto europa = engine::MakeSprite("\u0395\u03C5\u03C1\u03CE\u03C0\u03B7 moon");
    auto eris = engine::MakeSprite("\u00C9RIS");
    const std::vector<engine::SpritePtr> named = {europa, eris};
    EXPECT_EQ(globals->GetObjectSprite(named, "\u0395\u03A5\u03A1\u038F\u03A0\u0397", true),
              europa);
    EXPECT_EQ(globals->GetObjectSprite(named, "\u00E9ris", false), eris);
    // Case is ignored but accents are not: a plain "e" does not match the accented capital, so the
    // default comes back.
    EXPECT_EQ(globals->GetObjectSprite(named, "eris", false), globals->DefaultSprite);
}

// "Mira" is in both lists, and the variable stars win although their count of 1 is lower than the
// 5 in the other list. A type in neither list gives no value rather than an empty text.
TEST_F(LookupsTest, ComponentTypePrefersVariableStars) {
    CommonGlobals::VariableStarTypes = {DBStats("Cepheid", 3), DBStats("Mira", 1)};
    CommonGlobals::StarTypes = {DBStats("Mira", 5), DBStats("Dwarf", 9)};
    EXPECT_EQ(CommonGlobals::CheckComponentType("Mira"), "Variable");
    EXPECT_EQ(CommonGlobals::CheckComponentType("Dwarf"), "Star");
    EXPECT_EQ(CommonGlobals::CheckComponentType("Comet"), std::nullopt);
}

}  // namespace
