#include "platform/engine/StaticsResets.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {

namespace {

struct Registered {
    StaticsLayer layer;
    std::string owner;
    void (*reset)();
};

// Built on first use: libraries register from their own static initialisers, which may run
// before this library's.
std::vector<Registered>& Registry() {
    static std::vector<Registered> registry;
    return registry;
}

// The registry in the order its resets run.
std::vector<Registered> InRunOrder() {
    std::vector<Registered> ordered = Registry();
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Registered& a, const Registered& b) { return a.layer < b.layer; });
    return ordered;
}

}  // namespace

bool RegisterStaticsReset(StaticsLayer layer, std::string_view owner, void (*reset)()) {
    std::vector<Registered>& registry = Registry();
    const bool known = std::any_of(registry.begin(), registry.end(),
                                   [&](const Registered& each) { return each.owner == owner; });
    if (!known && reset) {
        registry.push_back({layer, std::string(owner), reset});
    }
    return true;
}

void ResetAllStatics() {
    ResetEngine();
    for (const Registered& each : InRunOrder()) {
        each.reset();
    }
}

std::vector<std::string> StaticsResetOwners() {
    std::vector<std::string> owners;
    for (const Registered& each : InRunOrder()) {
        owners.push_back(each.owner);
    }
    return owners;
}

}  // namespace engine
