/*
 * Sizes and places a body's name label in two ways that write the same scale and text position.
 * ApplyLayout sets a fixed scale, with special cases chosen by label text or parent name, when the
 * label starts or is enabled. SetDistance derives both from the viewer's distance, replacing what
 * the layout set, and also decides whether the name is visible.
 */
#include "extras/ScalableText.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/maths/Vector3.h"

namespace {

using engine::Vector3;

constexpr float kLabelScale = 25.0f;
// Scale and lift of a label per unit of distance; below the fade distance the name is hidden.
constexpr float kScalePerDistance = 1.0f / 400000.0f;
constexpr float kLiftPerDistance = 1.0f / 25000.0f;
// Reached at distance 125,000, since 125,000 / 25,000 is 5; farther labels rise no more.
constexpr float kMaxLift = 5.0f;
constexpr float kFadeDistance = 5000000.0f;

// Labels of small moons that sit on their planet's label without an offset of their own.
struct MoonOffset {
    const char* text;
    float scale;  // 0 keeps the scale
    Vector3 position;
};
constexpr MoonOffset kLifted[] = {
    {"Weywot", 0.0f, {0, 3, 0}}, {"Hi'iaka", 0.0f, {0, 4, 0}}, {"Namaka", 0.0f, {0, 4, 0}}};
constexpr MoonOffset kScaled[] = {{"Vanth", 5.0f, {0, 0, -2}}, {"Dysnomia", 10.0f, {0, 2, 0}}};
constexpr MoonOffset kCharon = {"Charon", 5.0f, {0, 1, 1.5f}};

// The scale goes on the label object, the offset on the text inside it.
void Apply(engine::Transform& label, ui::RichText& text, const MoonOffset& offset) {
    if (offset.scale > 0.0f) {
        label.localScale = Vector3::one() * offset.scale;
    }
    text.transform()->localPosition = offset.position;
}

void LayOutText(engine::Transform& label, ui::RichText& text, const engine::GameObject* parent) {
    label.localScale = Vector3::one() * kLabelScale;
    for (const MoonOffset& offset : kLifted) {
        if (text.text() == offset.text) {
            Apply(label, text, offset);
        }
    }
    for (const MoonOffset& offset : kScaled) {
        if (text.text() == offset.text) {
            Apply(label, text, offset);
            return;
        }
    }
    // Charon is matched by the parent object's name, not by the label's text as the moons above
    // are.
    if (parent != nullptr && parent->name == kCharon.text) {
        Apply(label, text, kCharon);
    }
}

}  // namespace

void ScalableText::Awake() {
    if (!richText) {
        richText = GetComponentInChildren<ui::RichText>(true);
    }
}

void ScalableText::ApplyLayout() {
    if (ui::RichText* text = richText.get()) {
        LayOutText(*transform(), *text, parent.get());
    }
    const engine::GameObject* labelled = parent.get();
    if (labelled == nullptr) {
        return;
    }
    const float parentScale = labelled->transform()->localScale.x;
    // A zero scale cannot be divided by, so the label keeps the scale of the layout above.
    if (parentScale == 0.0f) {
        return;
    }
    // Replaces the layout's scale: a parent scale of 50,000 gives 1,000,000 / 50,000 = 20.
    if (labelled->transform()->childCount() == 1) {
        transform()->localScale = Vector3::one() * (1000000.0f / parentScale);
    }
    // Tested last so that it wins over the single-child scale: at parent scale 50,000 these two
    // get 2, not 20.
    if (labelled->name == "Phobos" || labelled->name == "Deimos") {
        transform()->localScale = Vector3::one() * (100000.0f / parentScale);
    }
}

void ScalableText::SetDistance(float value) {
    distance = value;
    ui::RichText* text = richText.get();
    if (text == nullptr) {
        return;
    }
    // At distance 10,000,000 this gives 25, the same as kLabelScale.
    transform()->localScale = Vector3::one() * (value * kScalePerDistance);
    text->transform()->localPosition = Vector3(0, std::min(value * kLiftPerDistance, kMaxLift), 0);
    text->color.a = value < kFadeDistance ? 0.0f : 1.0f;
}
