/*
 * Answers property reads from a material's maps, one per value type, with a fixed fallback for a
 * name that was not set. The shared lookup uses find, so reading a property never creates it.
 */
#include "platform/engine/Material.h"

namespace engine {
namespace {

template <class Map, class Value>
Value Lookup(const Map& map, const std::string& key, Value fallback) {
    auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

}  // namespace

Color Material::GetColor(const std::string& property) const {
    return Lookup(colors_, property, Color(1, 1, 1, 1));
}

float Material::GetFloat(const std::string& property) const {
    return Lookup(floats_, property, 0.0f);
}

Vector4 Material::GetVector(const std::string& property) const {
    return Lookup(vectors_, property, Vector4(0, 0, 0, 0));
}

TexturePtr Material::GetTexture(const std::string& property) const {
    return Lookup(textures_, property, TexturePtr());
}

Vector2 Material::GetTextureOffset(const std::string& property) const {
    return Lookup(offsets_, property, Vector2(0, 0));
}

// Unset scale is 1 and unset offset 0, the pair that leaves texture coordinates unchanged.
Vector2 Material::GetTextureScale(const std::string& property) const {
    return Lookup(scales_, property, Vector2(1, 1));
}

// Offsets, scales and keywords don't count: after only SetTextureScale("_MainTex", ...) this is
// still false for "_MainTex".
bool Material::HasProperty(const std::string& property) const {
    return colors_.count(property) || floats_.count(property) || vectors_.count(property) ||
           textures_.count(property);
}

// Replaces rather than merges, so properties only this material had are lost; name, shaderName and
// renderQueue stay.
void Material::CopyPropertiesFrom(const Material& other) {
    colors_ = other.colors_;
    floats_ = other.floats_;
    vectors_ = other.vectors_;
    textures_ = other.textures_;
    offsets_ = other.offsets_;
    scales_ = other.scales_;
    keywords_ = other.keywords_;
}

}  // namespace engine
