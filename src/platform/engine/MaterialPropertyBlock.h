/*
 * Keeps override values in a private Material and, beside it, the names that were set. Each setter
 * records the name as well as the value, so HasProperty can tell an override from the fallback a
 * getter returns for an unset name.
 */
#pragma once

#include <set>
#include <string>

#include "platform/engine/Material.h"

namespace engine {

// Values that override a renderer's materials for that renderer alone, so many
// objects can share one material and still differ (a pulsing suit light).
class MaterialPropertyBlock {
public:
    void SetColor(const std::string& property, const Color& value) {
        Mark(property);
        values_.SetColor(property, value);
    }
    Color GetColor(const std::string& property) const { return values_.GetColor(property); }
    void SetFloat(const std::string& property, float value) {
        Mark(property);
        values_.SetFloat(property, value);
    }
    float GetFloat(const std::string& property) const { return values_.GetFloat(property); }
    void SetVector(const std::string& property, const Vector4& value) {
        Mark(property);
        values_.SetVector(property, value);
    }
    Vector4 GetVector(const std::string& property) const { return values_.GetVector(property); }
    void SetTexture(const std::string& property, TexturePtr value) {
        Mark(property);
        values_.SetTexture(property, std::move(value));
    }
    TexturePtr GetTexture(const std::string& property) const {
        return values_.GetTexture(property);
    }
    // One name set serves all types: after SetFloat("_Glow", 2) this is true for "_Glow", yet
    // GetColor("_Glow") still gives the white fallback.
    bool HasProperty(const std::string& property) const { return names_.count(property) > 0; }
    bool isEmpty() const { return names_.empty(); }
    // Assigning a fresh block empties values and names together, keeping them in step.
    void Clear() { *this = MaterialPropertyBlock(); }

private:
    void Mark(const std::string& property) { names_.insert(property); }

    Material values_;
    std::set<std::string> names_;
};

}  // namespace engine
