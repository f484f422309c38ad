/*
 * Checks how a text label under a celestial body gets its scale, offset and visibility.
 * ApplyLayout() works from the label's text, the body's name and scale and the number of children
 * under the body, while SetDistance() works from the viewing distance alone. Both are called
 * directly on labels from MakeLabel(), with no frame stepped in between. Labels without text go
 * through the same two calls, to show which effects depend on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "extras/ScalableText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Vector3.h"
#include "platform/ui/RichText.h"
#include "support/AppTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Builds a small body, label and text tree for each case. Cases in one test add their trees side
// by side, so labels are reached through the returned pointer and never by name.
class ScalableTextTest : public AppTest {
protected:
    // A label under a body named parentName whose x scale is parentScale and which holds
    // siblings more objects besides the label.
    ScalableText* MakeLabel(const std::string& text, const std::string& parentName,
                            float parentScale, int siblings, bool withText = true) {
        GameObject* body = GameObject::Create(parentName);
        body->transform()->localScale = Vector3(parentScale, parentScale, parentScale);
        // These count as children of the body next to the label, so siblings = 0 makes the label
        // an only child, which changes the scale rule.
        for (int i = 0; i < siblings; ++i) {
            GameObject::Create("Part")->transform()->SetParent(body->transform());
        }
        GameObject* label = GameObject::Create("Label");
        // Passing false keeps the label's local scale at 1 under a scaled body, the value expected
        // later where no rule applies.
        label->transform()->SetParent(body->transform(), false);
        // The text child exists before the component is added, and richText is not assigned here:
        // the component finds it by itself.
        if (withText) {
            GameObject* textObject = GameObject::Create("Text");
            textObject->transform()->SetParent(label->transform(), false);
            textObject->AddComponent<ui::RichText>()->SetText(text);
        }
        auto* scalable = label->AddComponent<ScalableText>();
        // Needed before ApplyLayout(), which takes the body's name and scale from it.
        scalable->parent = body;
        return scalable;
    }

    // Only for labels made with text, as richText is dereferenced.
    static Vector3 TextPosition(const ScalableText& label) {
        return label.richText->transform()->localPosition;
    }
};

void ExpectVector(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

TEST_F(ScalableTextTest, LayoutGivesEachSmallMoonItsScaleAndOffset) {
    struct Case {
        const char* text;
        const char* parent;
        float parentScale;
        int siblings;
        float scale;
        Vector3 position;
    };
    // Names decide the offset, and usually a fixed scale. For an only child the scale becomes
    // 1000000 / body scale instead, but the offset stays: Vanth goes from 5 to 1000000 / 4 =
    // 250000 and keeps its -2 in z. Phobos and Deimos divide 100000 with or without siblings, as
    // in 100000 / 5 = 20000.
    const Case cases[] = {
        {"Titan", "Titan", 2.0f, 1, 25.0f, {0, 0, 0}},
        {"Weywot", "Quaoar", 2.0f, 1, 25.0f, {0, 3, 0}},
        {"Hi'iaka", "Haumea", 2.0f, 1, 25.0f, {0, 4, 0}},
        {"Namaka", "Haumea", 2.0f, 1, 25.0f, {0, 4, 0}},
        {"Vanth", "Orcus", 2.0f, 1, 5.0f, {0, 0, -2}},
        {"Dysnomia", "Eris", 2.0f, 1, 10.0f, {0, 2, 0}},
        // Any label on Charon, unless it is one of the moons above.
        {"Charon", "Charon", 2.0f, 1, 5.0f, {0, 1, 1.5f}},
        // The only child of its body: the body's scale decides, whatever the name said.
        {"Vanth", "Orcus", 4.0f, 0, 1000000.0f / 4.0f, {0, 0, -2}},
        {"Titan", "Titan", 8.0f, 0, 1000000.0f / 8.0f, {0, 0, 0}},
        // Mars's moons, even when alone, take the smaller scale.
        {"Phobos", "Phobos", 2.0f, 0, 100000.0f / 2.0f, {0, 0, 0}},
        {"Deimos", "Deimos", 5.0f, 3, 100000.0f / 5.0f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.text) + " on " + c.parent;
        ScalableText* label = MakeLabel(c.text, c.parent, c.parentScale, c.siblings);
        label->ApplyLayout();
        // Near 250000 neighbouring floats are 1/64 apart, so there this tolerance accepts only the
        // exact value.
        EXPECT_NEAR(label->transform()->localScale.x, c.scale, 1e-2f) << what;
        EXPECT_NEAR(label->transform()->localScale.z, c.scale, 1e-2f) << what;
        ExpectVector(TextPosition(*label), c.position, what);
    }
}

TEST_F(ScalableTextTest, LayoutWithoutTextStillFollowsItsBody) {
    ScalableText* alone = MakeLabel("", "Moon", 4.0f, 0, false);
    alone->ApplyLayout();
    EXPECT_NEAR(alone->transform()->localScale.x, 250000.0f, 1e-2f);

    // With siblings and no text neither the only-child rule nor a name applies, so the scale is
    // left at 1.
    ScalableText* crowded = MakeLabel("", "Moon", 4.0f, 2, false);
    crowded->ApplyLayout();
    EXPECT_EQ(crowded->transform()->localScale.x, 1.0f);
}

TEST_F(ScalableTextTest, DistanceScalesLiftsAndShowsTheTextFromFiveMillion) {
    struct Case {
        float distance;
        float scale;
        float lift;
        float alpha;
    };
    // Scale is distance / 400000, as in 5000000 / 400000 = 12.5. The first two rows differ by one
    // unit to pin the limit: the text is still hidden at 4999999 and opaque at exactly 5000000.
    // The lift does not share that limit, being 5 in both rows and 2 only for the near one.
    const Case cases[] = {
        {4999999.0f, 4999999.0f / 400000.0f, 5.0f, 0.0f},
        {5000000.0f, 12.5f, 5.0f, 1.0f},
        {50000.0f, 0.125f, 2.0f, 0.0f},
        {8000000.0f, 20.0f, 5.0f, 1.0f},
    };
    for (const Case& c : cases) {
        const std::string what = "at " + std::to_string(c.distance);
        ScalableText* label = MakeLabel("Io", "Io", 1.0f, 2);
        label->SetDistance(c.distance);
        EXPECT_EQ(label->distance, c.distance) << what;
        EXPECT_NEAR(label->transform()->localScale.y, c.scale, 1e-4f) << what;
        ExpectVector(TextPosition(*label), {0, c.lift, 0}, what);
        EXPECT_EQ(label->richText->color.a, c.alpha) << what;
    }
}

TEST_F(ScalableTextTest, DistanceWithoutTextOnlyRemembersIt) {
    ScalableText* label = MakeLabel("", "Io", 1.0f, 2, false);
    label->SetDistance(6000000.0f);
    EXPECT_EQ(label->distance, 6000000.0f);
    // With text, 6000000 would have given a scale of 15; without it the distance is stored and the
    // label left as it was.
    EXPECT_EQ(label->transform()->localScale.x, 1.0f);
}

}  // namespace
