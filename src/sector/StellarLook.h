#pragma once

#include <string>

#include "model/RecordTypes.h"
#include "platform/engine/Component.h"
#include "platform/maths/Color.h"

// The look a star model's surface sphere takes from the star's colour, a style word and the
// pair kind. The spawner styles the models it places through it; the star builder's surface
// component gives it.
class StellarLook : public engine::Component {
public:
    virtual void StellarObject(engine::Color color, const std::string& type,
                               const NullableString& pairtype) = 0;
};
