/*
 * Ties a component to the engine around it. Enabling, destruction and idle passes go to Lifecycle,
 * coroutines go to Routines, and the name and transform come from the owning object. The owner may
 * be null, and the functions that read it have an answer for that case.
 */
#include "platform/engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/engine/Lifecycle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace engine {

// Of this class's own fields only these two are carried over; the rest take their defaults, so a
// copy starts without an owner and not yet awake.
Component::Component(const Component& other)
    : Object(other), cloner_(other.cloner_), enabled_(other.enabled_) {}

Component::~Component() {
    Lifecycle::Forget(this);
    Routines::StopOwnedBy(this);
}

// An override of this or the two below must not call the base version, which would mark the pass
// idle and have the loop skip the override.
void Component::FixedUpdate() {
    Lifecycle::MarkIdle(this, Lifecycle::FixedPass);
}

void Component::Update() {
    Lifecycle::MarkIdle(this, Lifecycle::UpdatePass);
}

void Component::LateUpdate() {
    Lifecycle::MarkIdle(this, Lifecycle::LatePass);
}

Transform* Component::transform() const {
    return owner_ ? owner_->transform() : nullptr;
}

const std::string& Component::name() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return owner_ ? owner_->name : none;
}

std::string Component::TypeName() const {
    return ShortTypeName(typeid(*this));
}

std::string Component::ShortTypeName(const std::type_info& type) {
    const char* mangled = type.name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates with malloc, hence free, after full has taken its copy; freeing null
    // does nothing.
    std::free(demangled);
    // Cutting at the first '<' keeps namespaces inside template arguments out of the search:
    // a::Box<b::Item> gives Box<b::Item>.
    auto template_start = full.find('<');
    std::string head = full.substr(0, template_start);
    auto colon = head.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

void Component::SetEnabled(bool value) {
    Lifecycle::SetEnabled(this, value);
}

bool Component::isActiveAndEnabled() const {
    // on_ is needed besides the flags: until OnEnable has been called, the component does not
    // count as active.
    return owner_ && enabled_ && owner_->activeInHierarchy() && on_;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy()) {
        Log::Line("Coroutine couldn't be started because the game object '" + name() +
                  "' is inactive!");
        return {};
    }
    return Routines::Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    Routines::Stop(handle);
}

void Component::StopAllCoroutines() {
    Routines::StopOwnedBy(this);
}

}  // namespace engine
