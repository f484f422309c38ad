#pragma once

#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

// Places copies of addressable templates, some from the optional asset packs, under its own
// object when the UI asks.
class ExpansionFastFollowAssets : public engine::Component {
public:
    // Set in scene data.
    std::vector<assets::AssetReference> References;

    // Starts one placement per reference, in order; returns at once.
    void TriggerReferences();

private:
    engine::Routine Instantiate(assets::AssetReference reference);
};
