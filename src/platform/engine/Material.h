/*
 * Stores shader values by property name in a separate map for each type, so one name can hold a
 * colour and a float at once without either replacing the other. Setters create or overwrite an
 * entry, and getters fall back to a default when there is none. Integers and the main colour and
 * texture have no storage of their own: they go through the float, colour and texture maps.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/engine/Texture.h"
#include "platform/maths/Color.h"
#include "platform/maths/Vector2.h"
#include "platform/maths/Vector4.h"

namespace engine {

// A shader name and its properties by name, as a renderer would read them.
// Copying a material gives an independent material with the same values.
class Material {
public:
    Material() = default;
    explicit Material(std::string shader) : shaderName(std::move(shader)) {}

    std::string name;
    std::string shaderName = "Standard";
    // -1: the shader's own queue.
    int renderQueue = -1;

    void SetColor(const std::string& property, const Color& value) { colors_[property] = value; }
    Color GetColor(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(const std::string& property) const;
    // Shares the float map, so it overwrites a SetFloat of the same name. Floats hold whole
    // numbers exactly only up to 16777216; 16777217 reads back as 16777216.
    void SetInt(const std::string& property, int value) {
        SetFloat(property, static_cast<float>(value));
    }
    // The cast drops the fraction: a stored 2.9 gives 2 and -2.9 gives -2. An unset name gives 0.
    int GetInt(const std::string& property) const { return static_cast<int>(GetFloat(property)); }
    void SetVector(const std::string& property, const Vector4& value) {
        vectors_[property] = value;
    }
    Vector4 GetVector(const std::string& property) const;
    // Storing an empty pointer still makes an entry, so HasProperty becomes true although
    // GetTexture returns the same as for an unset name.
    void SetTexture(const std::string& property, TexturePtr value) {
        textures_[property] = std::move(value);
    }
    TexturePtr GetTexture(const std::string& property) const;
    void SetTextureOffset(const std::string& property, const Vector2& value) {
        offsets_[property] = value;
    }
    Vector2 GetTextureOffset(const std::string& property) const;
    void SetTextureScale(const std::string& property, const Vector2& value) {
        scales_[property] = value;
    }
    Vector2 GetTextureScale(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) > 0; }
    // Refers to the live set, so don't enable or disable keywords while iterating over it, nor
    // keep it beyond the material's life.
    const std::set<std::string>& keywords() const { return keywords_; }

    // The main colour and texture under their usual property names.
    Color color() const { return GetColor("_Color"); }
    void SetMainColor(const Color& value) { SetColor("_Color", value); }
    TexturePtr mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr value) { SetTexture("_MainTex", std::move(value)); }

    void CopyPropertiesFrom(const Material& other);

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, TexturePtr> textures_;
    std::map<std::string, Vector2> offsets_;
    std::map<std::string, Vector2> scales_;
    std::set<std::string> keywords_;
};
using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(std::string shaderName) {
    return std::make_shared<Material>(std::move(shaderName));
}
// A null base yields a default "Standard" material, so the result is never null. Unlike
// CopyPropertiesFrom, this also carries over the name, shader and render queue.
inline MaterialPtr CopyMaterial(const MaterialPtr& base) {
    return base ? std::make_shared<Material>(*base) : std::make_shared<Material>();
}

}  // namespace engine
