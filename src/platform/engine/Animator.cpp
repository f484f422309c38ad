/*
 * Keeps one store for each kind of parameter and a single log of changes across them. A setter
 * writes its store first and logs only if that made a difference, so repeating a value adds no
 * entry. Flags, integers and triggers are logged as floats too, stamped with the frame count.
 */
#include "platform/engine/Animator.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

// Looks the name up with find, so reading an unknown parameter does not add it to the map as
// operator[] would.
template <class Map>
auto ValueOr(const Map& map, const std::string& name, typename Map::mapped_type fallback) {
    auto found = map.find(name);
    return found == map.end() ? fallback : found->second;
}

// Stores value under name; true when that changes what the animation shows. A new
// parameter at its default (false, zero) shows nothing new.
template <class Map, class Value>
bool Assign(Map& map, const std::string& name, Value value) {
    // try_emplace leaves an existing entry alone, so at->second still holds the old value for the
    // comparison.
    auto [at, added] = map.try_emplace(name, value);
    if (!added && at->second == value) {
        return false;
    }
    at->second = value;
    // A first SetFloat of 0 is stored but reported as no change; going from 2 to 0 later is
    // reported.
    return !(added && value == Value{});
}

}  // namespace

void Animator::Record(Kind kind, const std::string& name, float value) {
    // At 4096 entries the oldest 2048 go in one erase, so the cost of shifting the rest is not
    // paid on each new record.
    if (changes_.size() >= kKeptChanges) {
        changes_.erase(changes_.begin(), changes_.begin() + kKeptChanges / 2);
    }
    changes_.push_back({kind, name, value, Time::frameCount()});
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Assign(bools_, name, value)) {
        Record(Kind::Bool, name, value ? 1.0f : 0.0f);
    }
}

bool Animator::GetBool(const std::string& name) const {
    return ValueOr(bools_, name, false);
}

void Animator::SetFloat(const std::string& name, float value) {
    // NaN is unequal even to itself, so Assign would see a change on each call that set it.
    if (std::isnan(value)) {
        Log::Line("Animator on " + this->name() + ": " + name + " refused, not a number");
        return;
    }
    if (Assign(floats_, name, value)) {
        Record(Kind::Float, name, value);
    }
}

float Animator::GetFloat(const std::string& name) const {
    return ValueOr(floats_, name, 0.0f);
}

void Animator::SetInteger(const std::string& name, int value) {
    if (Assign(integers_, name, value)) {
        Record(Kind::Integer, name, static_cast<float>(value));
    }
}

int Animator::GetInteger(const std::string& name) const {
    return ValueOr(integers_, name, 0);
}

void Animator::SetTrigger(const std::string& name) {
    // insert tells whether the name was new, so setting a trigger that is already set logs
    // nothing.
    if (triggers_.insert(name).second) {
        Record(Kind::Trigger, name, 1.0f);
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (triggers_.erase(name) > 0) {
        Record(Kind::ResetTrigger, name, 0.0f);
    }
}

void Animator::SetSpeed(float value) {
    // Infinities are refused here as well, whereas SetFloat stops only NaN.
    if (!std::isfinite(value)) {
        Log::Line("Animator on " + name() + ": speed refused, not a number");
        return;
    }
    if (value == speed_) {
        return;
    }
    speed_ = value;
    Record(Kind::Speed, std::string(), value);
}

// An empty name finds the speed changes, since those are recorded without one.
std::vector<Animator::Change> Animator::ChangesOf(const std::string& name) const {
    std::vector<Change> result;
    for (const Change& change : changes_) {
        if (change.name == name) {
            result.push_back(change);
        }
    }
    return result;
}

}  // namespace engine
