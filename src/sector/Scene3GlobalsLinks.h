#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// The joysticks the sector scene hands to the ship and the walking character. They belong in
// CommonGlobals, whose handles name the joystick widget; until that widget exists they are held
// here as plain components.
class Scene3GlobalsLinks {
public:
    static engine::Component* lookJoystick();
    static engine::Component* moveJoystick();
    static void SetJoysticks(engine::Component* look, engine::Component* move);

    static void ResetStatics() { statics = Statics{}; }

private:
    // Every static field with its default, so that a reset is one assignment.
    struct Statics {
        engine::Ref<engine::Component> lookJoystick_;
        engine::Ref<engine::Component> moveJoystick_;
    };
    static Statics statics;

    static inline engine::Ref<engine::Component>& lookJoystick_ = statics.lookJoystick_;
    static inline engine::Ref<engine::Component>& moveJoystick_ = statics.moveJoystick_;
};

inline Scene3GlobalsLinks::Statics Scene3GlobalsLinks::statics;
