/*
 * Lights up a region's starfields while it is selected and puts them back afterwards. Awake
 * gathers the starfields and ties the first child's selectable to the two handlers. Selecting
 * pushes each starfield's radii on a stack of its own, enlarges and repaints it, then announces
 * the region by a saved name and a signal; deselecting pops the radii and sets the saved gradient
 * again. Both walk SpiralScriptList by index, so its order must not change between a select and
 * its deselect.
 */
#include "galaxy/TouchSpiralCommon.h"

#include "core/CommonGlobals.h"
#include "galaxy/GalaxyKeys.h"
#include "galaxy/Scene1Globals.h"
#include "model/AppSignals.h"
#include "platform/engine/Transform.h"
#include "platform/input/TouchSelectable.h"
#include "platform/maths/ColorUtility.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"

namespace {

// How much larger the stars of a highlighted region are.
constexpr float kHighlightGrowth = 1.0f;

}  // namespace

void TouchSpiralCommon::Awake() {
    // A copy of a template would keep the template's starfields: its own are found instead.
    if (SpiralScriptList.empty()) {
        for (space::StarfieldSpiral* spiral :
             GetComponentsInChildren<space::StarfieldSpiral>(true)) {
            SpiralScriptList.emplace_back(spiral);
        }
    }
    engine::Transform* first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    auto* selectable =
        first ? first->gameObject()->GetComponent<input::TouchSelectable>() : nullptr;
    if (selectable == nullptr) {
        return;
    }
    // The listeners hold a Ref and test it on each call, so an event that arrives after this
    // component is gone does nothing.
    engine::Ref<TouchSpiralCommon> self(this);
    selectable->onSelected.AddListener([self](input::TouchSelectable*) {
        if (self) {
            self->selectSpiralStructure(self->selectColor);
        }
    });
    selectable->onDeselected.AddListener([self](input::TouchSelectable*) {
        if (self) {
            self->deselectSpiralStructure();
        }
    });
}

void TouchSpiralCommon::selectSpiralStructure(const std::string& color) {
    using Orvenna::GalaxyScene::Scene1Globals;
    Scene1Globals::foundObj = GalObj;
    engine::Color parsed = engine::Color::white();
    engine::ColorUtility::TryParseHtmlString(color, parsed);
    // Resizing keeps the stacks already filled, so a second select without a deselect adds a
    // level: radii 1 to 2 grow to 2 to 3, then to 3 to 4, and two deselects lead back the same
    // way.
    radiiBeforeSelect_.resize(SpiralScriptList.size());
    for (std::size_t index = 0; index < SpiralScriptList.size(); ++index) {
        space::StarfieldSpiral* spiral = SpiralScriptList[index].get();
        if (spiral == nullptr) {
            continue;
        }
        radiiBeforeSelect_[index].push_back({spiral->starRadiusMin, spiral->starRadiusMax});
        spiral->starRadiusMax += kHighlightGrowth;
        spiral->starRadiusMin += kHighlightGrowth;
        // The keys are read before SetKeys overwrites them, and only while none are saved; a
        // repeated select would otherwise store the highlight colour as the original.
        if (!savedStarColorKeys) {
            savedStarColorKeys = spiral->starColors.colorKeys();
            savedStarAlphaKeys = spiral->starColors.alphaKeys();
        }
        auto [colorKeys, alphaKeys] =
            CommonGlobals::CreateGradient(parsed, parsed, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f);
        spiral->starColors.SetKeys(std::move(colorKeys), std::move(alphaKeys));
        spiral->RebuildMesh();
    }
    // A region without an object or a name saves an empty string. Saving comes before the signal,
    // so a receiver that loads the key finds this region and not the former one.
    save::Save(galaxykeys::SelectRegion, GalObj ? GalObj->NAME.value_or("") : std::string());
    ui::Signals::Send(galaxykeys::signals::SelectRegion);
}

void TouchSpiralCommon::deselectSpiralStructure() {
    if (!savedStarColorKeys) {
        return;
    }
    for (std::size_t index = 0; index < SpiralScriptList.size(); ++index) {
        space::StarfieldSpiral* spiral = SpiralScriptList[index].get();
        if (spiral == nullptr) {
            continue;
        }
        // A deselect without a matching select finds no radii to pop and leaves the sizes as they
        // are.
        if (index < radiiBeforeSelect_.size() && !radiiBeforeSelect_[index].empty()) {
            spiral->starRadiusMin = radiiBeforeSelect_[index].back().min;
            spiral->starRadiusMax = radiiBeforeSelect_[index].back().max;
            radiiBeforeSelect_[index].pop_back();
        }
        spiral->starColors.SetKeys(*savedStarColorKeys, *savedStarAlphaKeys);
        spiral->RebuildMesh();
    }
}
