/*
 * Turns a body's name into the arguments for building it. The name is looked up among the system's
 * components, giving the body and its parent, and the cases are then tried from the most special
 * to the plainest.
 */
#include "scenes/VisitCall.h"

#include <vector>

#include "builder/BodyKinds.h"
#include "core/CommonGlobals.h"

namespace scenes {

namespace {

std::pair<ComponentPtr, ComponentPtr> Lookup(const ObjectInfo& system, const NullableString& name) {
    if (!system.COMPONENT) {
        return {nullptr, nullptr};
    }
    return CommonGlobals::FindComponent(name, *system.COMPONENT, nullptr, true);
}

ComponentPtr FirstComponent(const ObjectInfo& system) {
    if (!system.COMPONENT || system.COMPONENT->empty()) {
        return nullptr;
    }
    // The pair is parent first, component second.
    return Lookup(system, system.COMPONENT->front()->NAME).second;
}

}  // namespace

std::optional<VisitCall> VisitCallFor(const ObjectInfo& system, const std::string& name) {
    auto [parent, component] = Lookup(system, name);
    // A component that shares the system's name wins, since this case needs an empty lookup.
    if (!component && system.NAME == name) {
        // The system itself: its first component, with the system's pair kind.
        ComponentPtr first = FirstComponent(system);
        if (!first) {
            return std::nullopt;
        }
        return VisitCall{{std::nullopt, first}, system.PAIRTYPE, std::nullopt};
    }
    if (!component) {
        return std::nullopt;
    }
    // Tested before the moon case, so a moon with a pair kind is visited by itself.
    if (component->PAIRTYPE) {
        return VisitCall{{std::nullopt, component}, component->PAIRTYPE, std::nullopt};
    }
    if (component->TYPE == bodykinds::kNatural && parent) {
        // For a moon the builder gets the planet as the component, with the moon's name beside it.
        return VisitCall{{component->NAME, parent}, std::nullopt, std::nullopt};
    }
    return VisitCall{
        {std::nullopt, component}, system.PAIRTYPE, parent ? parent->TYPE : NullableString()};
}

}  // namespace scenes
