/*
 * Offers two groups of helpers: some create or adjust objects and materials and hand them back for
 * further set-up, the others turn values into text for summaries. The text helpers return strings
 * that can go straight to Field, which leaves out empty ones.
 */
#include "scenes/SceneShared.h"

#include "platform/input/PitchYaw.h"
#include "platform/maths/ColorUtility.h"
#include "platform/text/NumberFormat.h"

namespace scenes {

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    return engine::GameObject::Create(name, parent->transform());
}

engine::MaterialPtr Named(const std::string& name, const std::string& shader) {
    engine::MaterialPtr material = engine::MakeMaterial(shader);
    material->name = name;
    return material;
}

engine::GameObject* Hidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

void AddAutoRotation(engine::GameObject* object, float speed) {
    object->AddComponent<input::PitchYaw>();
    auto* rotate = object->AddComponent<input::PitchYawAutoRotate>();
    rotate->delay = 0.0f;
    rotate->speed = speed;
}

// The decimals are optional places: 2.5 stays "2.5" and 0.004 becomes "0", where FineNumber still
// gives "0.004".
std::string Number(double value) {
    return text::Format(value, "0.##");
}

std::string FineNumber(double value) {
    return text::Format(value, "0.####");
}

std::string ShownName(const engine::GameObject& object) {
    static constexpr std::string_view kClone = "(Clone)";
    std::string name = object.name;
    // One mark at the very end is cut, so "Rock(Clone)(Clone)" becomes "Rock(Clone)".
    if (name.ends_with(kClone)) {
        name.erase(name.size() - kClone.size());
    }
    return name;
}

std::string Hex(engine::Color color) {
    return "#" + engine::ColorUtility::ToHtmlStringRGB(color);
}

void Field(std::ostringstream& out, const char* label, const std::string& value) {
    // No line break is written; the two leading spaces separate a field from the one before.
    if (!value.empty()) {
        out << "  " << label << ": " << value;
    }
}

}  // namespace scenes
