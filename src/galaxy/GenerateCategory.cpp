/*
 * Copies a category's label texts onto the shown labels and filters the loaded catalogue into the
 * scene's shared subset.
 */
#include "galaxy/GenerateCategory.h"

#include "galaxy/Scene1Globals.h"
#include "model/OrvennaGlobals.h"

void GenerateCategory::setCategoryTexts(int index) {
    if (index < 0) {
        return;
    }
    const auto at = static_cast<std::size_t>(index);
    // An index past the end or an unset label leaves the shown text unchanged.
    if (CategoryText && at < Texts.size() && Texts[at]) {
        CategoryText->text = Texts[at]->text;
    }
    if (CategoryRichText && at < RichTexts.size() && RichTexts[at]) {
        CategoryRichText->SetText(RichTexts[at]->text());
    }
}

void GenerateCategory::GenerateSubsetTree(const std::string& category) {
    using Orvenna::GalaxyScene::Scene1Globals;
    // Cleared before the catalogue check, so without a catalogue no earlier category's objects
    // remain.
    Scene1Globals::SubsetTree.clear();
    if (!OrvennaGlobals::GalacticObjects) {
        return;
    }
    for (const GalacticObject& object : *OrvennaGlobals::GalacticObjects) {
        if (object.TYPE == category) {
            Scene1Globals::SubsetTree.push_back(object);
        }
    }
}
