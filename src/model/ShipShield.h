#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"

// The shield a ship template carries, as the ship loader sees it: its material and the reset of
// its glow. The flying ship's own shield behaviour derives from it.
class ShipShield : public engine::Component {
public:
    engine::MaterialPtr ForceFieldMaterial;

    virtual void ResetFresnel() = 0;
};
