#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/RecordField.h"
#include "model/RecordTypes.h"
#include "platform/maths/Vector3.h"

// One member star or sub-object drawn with a galactic object.
struct ChildrenInfo {
    int OID = 0;
    NullableString NAME;
    NullableString COLOR;
    float RADIUS = 0.0f;
    engine::Vector3 POSITION;

    ChildrenInfo() = default;
    ChildrenInfo(int OID, NullableString NAME, NullableString COLOR, float RADIUS,
                 engine::Vector3 POSITION);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        return std::make_tuple(Field("OID", &ChildrenInfo::OID), Field("NAME", &ChildrenInfo::NAME),
                               Field("COLOR", &ChildrenInfo::COLOR),
                               Field("RADIUS", &ChildrenInfo::RADIUS),
                               Field("POSITION", &ChildrenInfo::POSITION));
    }
};
