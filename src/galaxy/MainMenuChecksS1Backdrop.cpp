/*
 * Draws a random backdrop for the main menu: CreateRandomSceneBG picks from the fixed lists and
 * passes the results to the star's material script and to the starfield. Either of the two may be
 * missing without stopping the other.
 */
#include <cstddef>
#include <string>
#include <vector>

#include "builder/CopyMaterial.h"
#include "galaxy/MainMenuChecksS1.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Gradient.h"
#include "platform/maths/Random.h"
#include "platform/space/Starfield.h"

namespace Orvenna::GalaxyScene {
namespace {

// The list must not be empty, and the upper bound is exclusive: 3 kinds give index 0, 1 or 2. The
// result refers into the list, so the list must outlive it, as the function statics below do.
template <class T>
const T& AnyOf(const std::vector<T>& choices) {
    return choices[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(choices.size())))];
}

}  // namespace

const std::vector<std::string>& MainMenuChecksS1::BackdropStarColours() {
    // Red fills 2 of the 9 places, so it comes up twice as often as any other colour.
    static const std::vector<std::string> colours = {"#ff0000", "#ff0000", "#ff4b23",
                                                     "#ffbd30", "#ffff5e", "#fffffc",
                                                     "#93dcff", "#ffffbc", "#cfefff"};
    return colours;
}

const std::vector<std::string>& MainMenuChecksS1::BackdropStarKinds() {
    static const std::vector<std::string> kinds = {"Variable", "Other", "Inverse"};
    return kinds;
}

const std::vector<engine::Color>& MainMenuChecksS1::StarfieldColours() {
    static const std::vector<engine::Color> colours = {
        {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 0.92156863f, 0.015686275f}};
    return colours;
}

void MainMenuChecksS1::CreateRandomSceneBG() {
    engine::Color star = engine::Color::white();
    engine::ColorUtility::TryParseHtmlString(AnyOf(BackdropStarColours()), star);
    const std::string& kind = AnyOf(BackdropStarKinds());
    if (CopyMaterial* look = starCopyMatscript.get()) {
        look->StellarObject(star, kind, std::nullopt);
    }
    space::StarfieldElliptical* field = ellipticalScript.get();
    if (field == nullptr) {
        return;
    }
    field->symmetry = engine::Random::Range(0.0f, 0.5f);
    field->offset = engine::Random::Range(0.1f, 0.3f);
    // The two ends are drawn independently, so in one case out of 6 they match and the ramp has a
    // single colour.
    const engine::Color first = AnyOf(StarfieldColours());
    const engine::Color last = AnyOf(StarfieldColours());
    // Alpha is 1 at both ends, which keeps the ramp opaque throughout.
    field->starColors.SetKeys({{first, 0.0f}, {last, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    field->seed = engine::Random::Range(0, StarfieldSeeds);
}

}  // namespace Orvenna::GalaxyScene
