#pragma once

#include "platform/maths/Color.h"
#include "platform/maths/Gradient.h"
#include "platform/maths/Vector2.h"
#include "platform/maths/Vector3.h"
#include "platform/save/Serializer.h"

namespace save {

// Vectors and colours are objects of named channels; a missing channel reads as 0.
template <>
struct Serializer<engine::Vector2> {
    static Json Write(const engine::Vector2& value);
    static engine::Vector2 Read(const Json& stored);
};

template <>
struct Serializer<engine::Vector3> {
    static Json Write(const engine::Vector3& value);
    static engine::Vector3 Read(const Json& stored);
};

template <>
struct Serializer<engine::Color> {
    static Json Write(const engine::Color& value);
    static engine::Color Read(const Json& stored);
};

// A gradient is its colour keys and its alpha keys, as one object.
template <>
struct Serializer<engine::Gradient> {
    static Json Write(const engine::Gradient& value);
    static engine::Gradient Read(const Json& stored);
};

}  // namespace save
