#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

// The parameters of an object's animations, set by name: flags, numbers and one-shot
// triggers, and the playback speed. Nothing is drawn; every change of value is kept,
// in order, so tests and the log can see what the character would do. Setting a
// value it already has is no change.
class Animator : public Component {
public:
    enum class Kind { Bool, Float, Integer, Trigger, ResetTrigger, Speed };
    struct Change {
        Kind kind;
        std::string name;  // empty for the speed
        float value;
        int frame;
    };

    void SetBool(const std::string& name, bool value);
    // Unknown names read as false, zero or unset.
    bool GetBool(const std::string& name) const;
    // Not-a-number values are refused with a log line.
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    // A trigger stays set until it is reset: no state machine here consumes it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }

    float speed() const { return speed_; }
    void SetSpeed(float value);

    const std::vector<Change>& changes() const { return changes_; }
    // Changes of one name, oldest first.
    std::vector<Change> ChangesOf(const std::string& name) const;
    void ClearChanges() { changes_.clear(); }
    // Only the most recent changes are kept, so a long walk does not grow without end.
    static constexpr std::size_t kKeptChanges = 4096;

private:
    void Record(Kind kind, const std::string& name, float value);

    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> integers_;
    std::set<std::string> triggers_;
    float speed_ = 1.0f;
    std::vector<Change> changes_;
};

}  // namespace engine
