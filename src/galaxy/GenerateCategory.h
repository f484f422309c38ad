#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

// Shows the chosen category's name and collects the catalogue objects of a category.
class GenerateCategory : public engine::Component {
public:
    // --- Set in scene data: one label of each kind per category.
    std::vector<engine::Ref<ui::RichText>> RichTexts;
    std::vector<engine::Ref<ui::Text>> Texts;
    engine::Ref<ui::Text> CategoryText;
    engine::Ref<ui::RichText> CategoryRichText;

    void setCategoryTexts(int index);
    // Scene1Globals::SubsetTree becomes the galactic objects of that type, in catalogue order.
    static void GenerateSubsetTree(const std::string& category);
};
