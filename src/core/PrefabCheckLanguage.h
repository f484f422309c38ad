#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

// Sits on templates that carry a label pair and fixes the pair of each instance for the UI
// language; scene data binds CheckLanguage (for example to the instance being enabled).
class PrefabCheckLanguage : public engine::Component {
public:
    engine::Ref<ui::RichText> richText;
    engine::Ref<ui::Text> text;

    void CheckLanguage();
    // A copy of a template fixes its own labels, not the template's.
    void RemapReferences(const engine::CloneMap& copies) override;
};
