#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

// The parts a template's builder made, kept on the template's root so that code working on a copy
// reads them by what they are instead of by child position. Parts is a struct of weak handles
// with a Refs() that ties them all; a copy made by Instantiate holds handles into the copy, and a
// part destroyed on the copy reads as null.
template <class Parts>
class TemplateParts : public Component {
public:
    TemplateParts() = default;
    explicit TemplateParts(Parts made) : parts(std::move(made)) {}

    Parts parts;

    void RemapReferences(const CloneMap& copies) override {
        std::apply([&](auto&... reference) { (copies.Remap(reference), ...); }, parts.Refs());
    }
};

// The parts kept on object, or null without a word: for code that is handed one of several
// templates and asks which it is.
template <class Parts>
Parts* FindParts(const GameObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    if (auto* kept = object->GetComponent<TemplateParts<Parts>>()) {
        return &kept->parts;
    }
    return nullptr;
}

// The parts kept on object; null, with a log line naming the object, when it has none (it was
// not made from a template that registers them).
template <class Parts>
Parts* PartsOf(const GameObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    if (Parts* kept = FindParts<Parts>(object)) {
        return kept;
    }
    Log::Line(object->name + " has no template parts");
    return nullptr;
}

// A copy of the parts kept on object: weak handles, so a part destroyed later reads as null.
// Empty parts (logged as PartsOf does) when it has none.
template <class Parts>
Parts CopyOfParts(const GameObject* object) {
    const Parts* kept = PartsOf<Parts>(object);
    return kept != nullptr ? *kept : Parts{};
}

}  // namespace engine
