/*
 * Gives a star its look from a colour and a type: surface values, sunspot texture, prominences and
 * the glow of the corona. The component links are filled in first; then a new surface material and
 * one prominence material shared by both prominences are set up by type. Later steps deliberately
 * overwrite earlier ones, ending with a correction for bright yellow stars, before the surface
 * goes into the renderer. Absent parts do not stop the work; for many of them a log line says
 * which step was skipped.
 */
#include "builder/CopyMaterial.h"

#include <cmath>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Random.h"
#include "platform/maths/Vector3.h"
#include "platform/space/Renderer.h"

namespace {

constexpr int kSurfaceQueue = 3000;
// One below the surface's value, so that the corona and prominences of a teardrop star get a
// different place in the queue than its surface.
constexpr int kTeardropQueue = 2999;
// 50 degrees: the hue that turns a washed-out yellow into a warm sun.
constexpr float kSunHue = 0.1388889f;

engine::Color Html(const char* text) {
    engine::Color color;
    engine::ColorUtility::TryParseHtmlString(text, color);
    return color;
}

// Random noise of the star shader, tile drawn from [tileMin, tileMax).
void SetNoise(engine::Material& surface, int tileMin, int tileMax) {
    surface.SetFloat(CopyMaterial::kNoiseStrength, engine::Random::Range(0.1f, 0.7f));
    surface.SetInt(CopyMaterial::kNoiseTile, engine::Random::Range(tileMin, tileMax));
    surface.SetFloat(CopyMaterial::kNoiseBias, engine::Random::Range(0.1f, 0.9f));
    // The upper bound of a whole-number range is left out, so the speed is 4 to 10; likewise tiles
    // asked for as 20 and 100 come out as 20 to 99.
    surface.SetInt(CopyMaterial::kNoiseSpeed, engine::Random::Range(4, 11));
}

// The pointer is used unchecked, so callers test it first. The mesh is rebuilt last, once the new
// colour and material are in place.
void ColorProminence(space::Prominence* prominence, engine::Color color,
                     const engine::MaterialPtr& material) {
    prominence->color = color;
    prominence->sourceMaterial = material;
    prominence->RebuildMesh();
}

// Blue stars get a horizon a little towards cyan; the hue is taken to two decimals, upward,
// and compared with the single-precision bounds.
engine::Color HorizonColor(engine::Color color, float h, float s, float v) {
    // Hue 0.515 becomes 0.52 and counts as blue. The single-precision 0.70 lies just below the
    // double 0.70, so a hue rounded up to 0.70 is already outside and 0.69 is the last step that
    // counts. A hue of 0.65 passes and gives a horizon of hue 0.57.
    double rounded = std::ceil(static_cast<double>(h * 100.0f)) / 100.0;
    if (rounded >= static_cast<double>(0.52f) && rounded <= static_cast<double>(0.70f)) {
        return engine::Color::HSVToRGB(h - 0.08f, s, v, true);
    }
    return color;
}

// True from 1 up to just below 2, so a brightness of 0.99 fails. Infinity and NaN fail as well.
bool ValueIsOne(float v) {
    return std::isfinite(v) && std::trunc(v) == 1.0f;
}

}  // namespace

void CopyMaterial::Awake() {
    FindParts();
}

// Keeps links that are already set and fills the empty ones from the children in the order found.
// Repeated calls are harmless, so StellarObject can call it again without relying on Awake.
void CopyMaterial::FindParts() {
    if (gameObject() == nullptr) {
        return;
    }
    if (!Prominence1 || !Prominence2) {
        auto prominences = gameObject()->GetComponentsInChildren<space::Prominence>(true);
        for (space::Prominence* prominence : prominences) {
            // Passes over a prominence that is already linked, so that the two links do not end up
            // on the same one.
            if (Prominence1 == prominence || Prominence2 == prominence) {
                continue;
            }
            if (!Prominence1) {
                Prominence1 = prominence;
            } else if (!Prominence2) {
                Prominence2 = prominence;
            }
        }
    }
    if (!corona) {
        corona = gameObject()->GetComponentInChildren<space::AtmosphereDepthTex>(true);
    }
}

void CopyMaterial::Skipped(const std::string& what) const {
    engine::Log::Line("CopyMaterial on " + (gameObject() ? name() : std::string("?")) + ": no " +
                      what + ", step skipped");
}

engine::MaterialPtr CopyMaterial::NewSurfaceMaterial() const {
    // Every star gets a material of its own, made like the renderer's present one.
    auto* renderer = GetComponent<space::MeshRenderer>();
    engine::MaterialPtr present = renderer != nullptr ? renderer->material() : nullptr;
    return engine::CopyMaterial(present ? present : mat);
}

void CopyMaterial::StellarObject(engine::Color color, const std::string& type,
                                 const NullableString& pairtype) {
    FindParts();
    auto prominenceMaterial = engine::MakeMaterial(ProminenceShader);

    // Only a star without a pair type is turned at random; a member of a pair keeps the rotation
    // it has.
    if (!pairtype || pairtype->empty()) {
        float x = engine::Random::Range(0.0f, 180.0f);
        float y = engine::Random::Range(0.0f, 180.0f);
        float z = engine::Random::Range(0.0f, 180.0f);
        transform()->SetLocalEulerAngles(engine::Vector3(x, y, z));
    }

    engine::MaterialPtr surface = NewSurfaceMaterial();
    // The new material starts with the values of the one the renderer had. The template is laid
    // over them before any value of this star is set, or it would wipe those out.
    if (mat) {
        surface->CopyPropertiesFrom(*mat);
    } else {
        Skipped("surface template");
    }
    space::Prominence* first = Prominence1.get();
    space::Prominence* second = Prominence2.get();
    if (first != nullptr && first->sourceMaterial) {
        prominenceMaterial->CopyPropertiesFrom(*first->sourceMaterial);
    }
    prominenceMaterial->SetFloat(kDistortionStrength, engine::Random::Range(-0.1f, 0.1f));
    // Four fifths of the colour, so a channel of 1.0 becomes 0.8. Variable stars, type L and the
    // default case keep this; the inverse types replace it with the full colour.
    surface->SetColor(kColor, engine::Color(color.r * 4 / 5, color.g * 4 / 5, color.b * 4 / 5, 1));

    const bool sunLike = type == "Sun" || type == "SunSys";
    const bool inverseLike = type == "Inverse" || sunLike;
    engine::TexturePtr sunspots;
    if (type == "Variable") {
        surface->SetColor(kRimColor, color);
        SetNoise(*surface, 20, 100);
        surface->SetFloat(kSunspotsStrength, engine::Random::Range(1.2f, 1.8f));
        // Type L shares the next branch with the inverse types but keeps the dimmed colour and
        // picks no sunspot texture, so an empty one is set for it below.
        sunspots = SunSpotTextureVariable;
    } else if (inverseLike || type == "L") {
        if (type != "L") {
            surface->SetColor(kColor, color);
        }
        if (type == "SunSys") {
            surface->SetFloat(kBrightness, 1.5f);
        }
        surface->SetColor(kRimColor, color);
        surface->SetColor(kSunspotsColor, color);
        surface->SetFloat(kNoiseStrength, 0.3f);
        surface->SetInt(kNoiseTile, 50);
        surface->SetFloat(kNoiseBias, 0.71f);
        surface->SetFloat(kSunspotsStrength, engine::Random::Range(-1.0f, -1.75f));
        if (sunLike) {
            // Sun types take the fixed second texture, hence the demand for at least two; type
            // Inverse draws from the whole list and needs only one.
            if (InverseTextures.size() > 1) {
                sunspots = InverseTextures[1];
            } else {
                Skipped("second inverse sunspot texture");
            }
        } else if (type == "Inverse") {
            if (!InverseTextures.empty()) {
                sunspots = InverseTextures[engine::Random::Range(
                    0, static_cast<int>(InverseTextures.size()))];
            } else {
                Skipped("inverse sunspot texture");
            }
        }
    } else {
        surface->SetColor(kRimColor, color);
        SetNoise(*surface, 15, 30);
        surface->SetFloat(kSunspotsStrength, engine::Random::Range(0.2f, 1.1f));
        if (!SunspotTextures.empty()) {
            sunspots =
                SunspotTextures[engine::Random::Range(0, static_cast<int>(SunspotTextures.size()))];
        } else {
            Skipped("sunspot texture");
        }
    }
    surface->SetTexture(kSunspotsTex, sunspots);
    surface->renderQueue = kSurfaceQueue;

    space::AtmosphereDepthTex* depth = corona.get();
    if (depth != nullptr) {
        depth->outerColor = color;
    } else {
        Skipped("corona");
    }
    if (first != nullptr) {
        ColorProminence(first, color, prominenceMaterial);
    } else {
        Skipped("first prominence");
    }

    space::Atmosphere* atmosphere =
        depth != nullptr ? depth->GetComponent<space::Atmosphere>() : nullptr;
    // This is the atmosphere's own source material, not a copy, so the queue set below changes it
    // in place.
    engine::MaterialPtr coronaMaterial = atmosphere ? atmosphere->sourceMaterial : nullptr;
    if (depth != nullptr && coronaMaterial == nullptr) {
        Skipped("corona atmosphere material");
    }
    // Tests the beginning only, so longer names starting with "Teardrop" count too. The tile drawn
    // here, 100 to 299, replaces the one set by the branch above.
    if (type.starts_with("Teardrop")) {
        surface->SetInt(kNoiseTile, engine::Random::Range(100, 300));
        if (coronaMaterial) {
            coronaMaterial->renderQueue = kTeardropQueue;
        }
        prominenceMaterial->renderQueue = kTeardropQueue;
    } else {
        if (coronaMaterial) {
            coronaMaterial->renderQueue = kSurfaceQueue;
        }
        // Without a second prominence the noise tile is fixed at 16, whatever the type chose
        // before; teardrop stars are exempt.
        if (second == nullptr) {
            surface->SetInt(kNoiseTile, 16);
        }
    }
    if (second != nullptr) {
        ColorProminence(second, color, prominenceMaterial);
    }
    if (depth != nullptr) {
        depth->innerColor = color;
    }

    float h = 0, s = 0, v = 0;
    engine::Color::RGBToHSV(color, h, s, v);
    engine::Color horizon = HorizonColor(color, h, s, v);
    // Catches bright yellow: pure yellow has hue 1/6, about 0.167. Colour (1, 1, 0.6) has
    // saturation 0.4 and only gets a darker horizon. Colour (1, 1, 0.2) has saturation 0.8 and
    // takes the other path, where prominences, surface and horizon are reworked. This has to
    // follow the steps above, whose colours it replaces.
    if (h >= 0.16f && h <= 0.17f && ValueIsOne(v)) {
        if (s < 0.5f) {
            horizon = engine::Color::HSVToRGB(h, s, 0.85f, true);
        } else {
            if (sunLike) {
                surface->SetFloat(kSunspotsStrength, -1.1f);
            } else if (type == "Inverse") {
                surface->SetFloat(kSunspotsStrength, engine::Random::Range(-0.9f, -1.2f));
            }
            engine::Color yellow = engine::Color::HSVToRGB(kSunHue, s, v, true);
            if (first != nullptr) {
                ColorProminence(first, yellow, prominenceMaterial);
            }
            if (second != nullptr) {
                // The shared material was assigned to the second prominence earlier, so only its
                // colour changes before the rebuild.
                second->color = yellow;
                second->RebuildMesh();
            }
            if (inverseLike) {
                surface->SetColor(kSunspotsColor, yellow);
                surface->SetColor(kColor, Html("#636363"));
                surface->SetColor(kRimColor, Html("#636363"));
            } else {
                engine::Color warm = engine::Color::HSVToRGB(kSunHue, s, 0.85f, true);
                surface->SetColor(kRimColor, warm);
                surface->SetColor(kColor, warm);
            }
            horizon = engine::Color::HSVToRGB(kSunHue, s * 0.5f, 1.0f, true);
        }
    }
    // Set only now because the yellow correction may have replaced the horizon.
    if (depth != nullptr) {
        depth->horizonColor = horizon;
    }

    auto* renderer = GetComponent<space::MeshRenderer>();
    if (renderer == nullptr) {
        Skipped("mesh renderer");
        return;
    }
    // Replaces the first material and leaves further slots alone; an empty list gets its first
    // entry. If the renderer is missing, the corona and prominences have already been changed and
    // only the new surface is dropped.
    if (renderer->materials.empty()) {
        renderer->materials.push_back(surface);
    } else {
        renderer->materials[0] = surface;
    }
}
