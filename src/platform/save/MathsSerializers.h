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
    static void Write(const engine::Vector2& value, TextWriter& writer);
    static engine::Vector2 Read(const StoredValue& stored);
};

template <>
struct Serializer<engine::Vector3> {
    static void Write(const engine::Vector3& value, TextWriter& writer);
    static engine::Vector3 Read(const StoredValue& stored);
};

template <>
struct Serializer<engine::Color> {
    static void Write(const engine::Color& value, TextWriter& writer);
    static engine::Color Read(const StoredValue& stored);
};

// A gradient is its colour keys and its alpha keys, as one object.
template <>
struct Serializer<engine::Gradient> {
    static void Write(const engine::Gradient& value, TextWriter& writer);
    static engine::Gradient Read(const StoredValue& stored);
};

}  // namespace save
