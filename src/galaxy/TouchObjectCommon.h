#pragma once

#include <optional>

#include "model/GalacticObject.h"
#include "platform/engine/Component.h"

// Ties a touchable object of the galaxy scene to the catalogue object it shows.
class TouchObjectCommon : public engine::Component {
public:
    std::optional<GalacticObject> GalObj;

    void SetGalacticObject(const GalacticObject& galObj) { GalObj = galObj; }
    const std::optional<GalacticObject>& GetGalacticObject() const { return GalObj; }
};
