#pragma once

#include <memory>

namespace engine {

// Base of everything that lives in a scene. Its liveness token lets weak handles
// (`Ref`) read as null once the object is really destroyed.
class Object {
public:
    struct Liveness {
        Object* object = nullptr;
    };

    Object();
    // A copy is a new object with a liveness token of its own.
    Object(const Object&);
    Object& operator=(const Object&);
    virtual ~Object();

    const std::shared_ptr<Liveness>& LivenessToken() const { return liveness_; }
    // Set by Destroy: the object still lives until the end of the frame.
    bool IsMarkedForDestroy() const { return markedForDestroy_; }

protected:
    void MarkForDestroy() { markedForDestroy_ = true; }
    void Kill();

private:
    friend class Lifecycle;
    std::shared_ptr<Liveness> liveness_;
    bool markedForDestroy_ = false;
};

// True when the pointer is non-null and the object has not been destroyed.
bool IsAlive(const Object* object);

}  // namespace engine
