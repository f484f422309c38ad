/*
 * Gives each object a shared liveness record whose pointer is nulled on death, so a held token can
 * outlive the object.
 */
#include "platform/engine/Object.h"

namespace engine {

Object::Object() : liveness_(std::make_shared<Liveness>(Liveness{this})) {}

// A copy gets its own record, so killing one object leaves the other alive.
Object::Object(const Object&) : Object() {}

Object& Object::operator=(const Object&) {
    return *this;
}

Object::~Object() {
    Kill();
}

// Repeated calls are harmless; the destructor makes one too.
void Object::Kill() {
    if (liveness_) {
        liveness_->object = nullptr;
    }
}

bool IsAlive(const Object* object) {
    return object != nullptr && object->LivenessToken() &&
           object->LivenessToken()->object != nullptr;
}

}  // namespace engine
