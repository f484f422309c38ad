/*
 * Picks the colour of one point of a chart picture from the properties a material has, trying the
 * gradient pair before the single colour.
 */
#include "platform/charts/ChartPicture.h"

namespace charts {
namespace {

constexpr const char* kFrom = "_ColorFrom";
constexpr const char* kTo = "_ColorTo";

}  // namespace

engine::Color PictureColor(const engine::MaterialPtr& material, float t) {
    if (!material) {
        return engine::Color::white();
    }
    // Both ends must exist; a material with just one of them falls through to the checks below.
    if (material->HasProperty(kFrom) && material->HasProperty(kTo)) {
        return engine::Color::Lerp(material->GetColor(kFrom), material->GetColor(kTo), t);
    }
    if (material->HasProperty("_Color")) {
        return material->color();
    }
    return engine::Color::white();
}

}  // namespace charts
