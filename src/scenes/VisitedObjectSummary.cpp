/*
 * Describes in indented text what a visit has built. VisitedObjectSummary writes a headline from
 * the call's data, then AppendObject walks the built object and its children, asking LooksOf for
 * the looks of each one, and the moons follow from the shared list of visuals. LooksOf runs one
 * reader per component type, and a reader that finds no such component adds nothing. The text
 * mixes the call with live scene state, namely the system info, the visuals and the landing flag,
 * so it must be taken while the visit that made built is still the current one.
 */
#include "scenes/VisitedObjectSummary.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "builder/CopyMaterial.h"
#include "extras/ScalableText.h"
#include "menus/LookAtMC.h"
#include "platform/engine/Transform.h"
#include "platform/input/PitchYaw.h"
#include "platform/maths/ColorUtility.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/CloudSphere.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/space/GasGiant.h"
#include "platform/space/Light.h"
#include "platform/space/ParticleSystem.h"
#include "platform/space/Planet.h"
#include "platform/space/Renderer.h"
#include "platform/space/Ring.h"
#include "platform/space/Starfield.h"
#include "platform/text/NumberFormat.h"
#include "scenes/SceneShared.h"
#include "sector/RotateAxisTilt.h"
#include "sector/ScaleShift.h"
#include "sector/Scene3Globals.h"

namespace scenes {

namespace {

using Builder = Orvenna::SectorScene::Create3DSystemComponent;
using Looks = std::vector<std::string>;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A missing texture is stated in words, so callers can join the result into a sentence without a
// test of their own.
std::string TextureText(const engine::TexturePtr& texture) {
    return texture ? "texture " + Quoted(texture->name) : "no texture";
}

// The switch has no default. Nothing breaks out to the last return, which also catches a value
// outside the listed kinds.
std::string KindText(Builder::Kind kind) {
    switch (kind) {
        case Builder::Kind::Pair:
            return "a close pair";
        case Builder::Kind::Star:
            return "a star";
        case Builder::Kind::StellarBlackHole:
            return "a stellar black hole";
        case Builder::Kind::Nucleus:
            return "an active nucleus or massive black hole";
        case Builder::Kind::Placeholder:
            return "a disk or belt, without a model of its own";
        case Builder::Kind::Magnetar:
            return "a magnetar";
        case Builder::Kind::Pulsar:
            return "a pulsar or neutron star";
        case Builder::Kind::Planet:
            return "a planet";
        case Builder::Kind::Nothing:
            break;
    }
    return "nothing of its own";
}

// One reader per look a component gives; each appends what a viewer would notice.
template <class T>
void Read(const engine::GameObject& object, Looks& out,
          const std::function<std::string(const T&)>& describe) {
    // Goes through all components of type T on this one object, so two rings give two looks.
    // Children are not searched; AppendObject visits them itself.
    for (const T* component : object.GetComponents<T>()) {
        // An empty description: nothing a viewer would notice.
        if (std::string look = describe(*component); !look.empty()) {
            out.push_back(std::move(look));
        }
    }
}

// The order of the reads below is the order of the looks in the output line, whatever order the
// components were added in.
Looks LooksOf(const engine::GameObject& object) {
    Looks out;
    // A disabled gas giant is still described in full, with a note that its bands are off.
    Read<space::GasGiant>(object, out, [](const space::GasGiant& g) {
        return std::string(g.enabled() ? "gas giant" : "gas giant (bands off)") + ", " +
               TextureText(g.mainTex) + ", tint " + Hex(g.color) + ", band flow " +
               FineNumber(g.flowStrength) + " at speed " + FineNumber(g.flowSpeed);
    });
    // The colours come from the material of the mesh renderer on the same object, not from the
    // CopyMaterial component, which is why the object is captured. With no renderer or no material
    // the plain words "star surface" remain.
    Read<CopyMaterial>(object, out, [&object](const CopyMaterial&) {
        auto* renderer = object.GetComponent<space::MeshRenderer>();
        engine::MaterialPtr surface = renderer ? renderer->material() : nullptr;
        return surface ? "star surface " + Hex(surface->GetColor(CopyMaterial::kColor)) + ", rim " +
                             Hex(surface->GetColor(CopyMaterial::kRimColor))
                       : std::string("star surface");
    });
    Read<space::Prominence>(object, out, [](const space::Prominence& p) {
        return "prominence " + Hex(p.color) + " out to " + FineNumber(p.radiusMax) + " radii";
    });
    Read<space::Atmosphere>(object, out, [](const space::Atmosphere& a) {
        return "glow shell of height " + FineNumber(a.height);
    });
    Read<space::AtmosphereDepthTex>(object, out, [](const space::AtmosphereDepthTex& d) {
        return "sky " + Hex(d.horizonColor) + " at the horizon, " + Hex(d.innerColor) +
               " inside, " + Hex(d.outerColor) + " outside";
    });
    // The relief figure is given only while displacement is switched on; otherwise a stored
    // displacement would read as relief that is not there.
    Read<space::Planet>(object, out, [](const space::Planet& p) {
        const engine::TexturePtr surface = p.material ? p.material->mainTexture() : nullptr;
        return "surface " + TextureText(surface) + ", relief " +
               (p.displace ? FineNumber(p.displacement) : std::string("off")) + ", sea level " +
               FineNumber(p.waterLevel);
    });
    Read<space::CloudSphere>(object, out, [](const space::CloudSphere& c) {
        return "clouds " + TextureText(c.mainTex) + " tinted " + Hex(c.color);
    });
    Read<input::PitchYaw>(object, out, [](const input::PitchYaw& p) {
        // Tested before the pitch, so a disabled component reads as held facing its star whatever
        // its tilt. An enabled one with pitch 0 returns an empty text, which Read drops. The
        // returns must all be std::string for the lambda's type to be deduced.
        if (!p.enabled()) {
            return std::string("held facing its star");
        }
        return p.pitch != 0.0f ? "axial tilt " + FineNumber(p.pitch) + " degrees" : std::string();
    });
    Read<space::ShadowSphere>(object, out,
                              [](const space::ShadowSphere&) { return "shades its moons"; });
    Read<space::Ring>(object, out, [](const space::Ring& r) {
        return "ring from " + FineNumber(r.radiusInner) + " to " + FineNumber(r.radiusOuter) +
               " radii, " + TextureText(r.mainTex);
    });
    Read<space::SimpleBelt>(object, out, [](const space::SimpleBelt& b) {
        return "belt of " + FineNumber(b.asteroidCount) + " rocks from " +
               FineNumber(b.innerRadius) + " to " + FineNumber(b.outerRadius) + " radii";
    });
    // Either of the two objects may be unset; its place is then filled with "nothing" so that the
    // sentence stays whole.
    Read<ScaleShift>(object, out, [](const ScaleShift& s) {
        const engine::GameObject* first = s.firstObject.get();
        const engine::GameObject* second = s.SecondObject.get();
        return "takes turns in size: " + (first ? ShownName(*first) : std::string("nothing")) +
               " and " + (second ? ShownName(*second) : std::string("nothing"));
    });
    Read<space::BlackHole>(object, out, [](const space::BlackHole& b) {
        return "black hole bending light, tint " + Hex(b.tintColor);
    });
    Read<space::ParticleSystem>(object, out, [](const space::ParticleSystem& p) {
        return "jet " + Hex(p.startColor.min) + " to " + Hex(p.startColor.max) + ", " +
               FineNumber(p.emissionRate) + " per s, lifetime " + FineNumber(p.startLifetime) +
               " s, size " + FineNumber(p.sizeOverLifetime);
    });
    Read<space::StarfieldNebula>(
        object, out, [](const space::StarfieldNebula& n) { return "nebula " + Hex(n.color); });
    // A startAtTop of exactly 0 counts as the bottom; any positive value counts as the top.
    Read<space::Aurora>(object, out, [](const space::Aurora& a) {
        return std::string("aurora ") + (a.startAtTop > 0.0f ? "from the top" : "from the bottom");
    });
    Read<space::Light>(object, out, [](const space::Light& l) { return "light " + Hex(l.color); });
    Read<RotateAxisTilt>(
        object, out, [](const RotateAxisTilt& r) { return "wobble at " + FineNumber(r.rotSpeed); });
    // Unlike a zero tilt, a switched-off rotation is worth a look of its own, so this reader does
    // not return an empty text.
    Read<input::PitchYawAutoRotate>(object, out, [](const input::PitchYawAutoRotate& r) {
        return r.enabled() ? "turning at " + FineNumber(r.speed) + " degrees per second"
                           : std::string("not turning");
    });
    Read<space::FloatingOrbit>(object, out, [](const space::FloatingOrbit& o) {
        return "orbit radius " + FineNumber(o.radius.meters()) + " m";
    });
    // Only a pivot that has an orbit turns with it; a planet's pivot spins on its own.
    Read<Orvenna::SectorScene::S3::LookAtMC>(
        object, out, [](const Orvenna::SectorScene::S3::LookAtMC& l) {
            return l.objectOrbit ? "keeps one face to its planet, turned " +
                                       Number(l.transform()->localEulerAngles().y) + " degrees"
                                 : std::string();
        });
    Read<ScalableText>(object, out,
                       [](const ScalableText& t) { return "name label " + Quoted(t.objectName); });
    return out;
}

// Shortens a uniform scale to one factor: (2, 2, 2) gives a single number, while (2, 1, 2) gives
// three joined by " x ". The comparison is exact, so axes that differ by a rounding error are
// written out separately.
std::string ScaleFactors(const engine::Vector3& scale) {
    if (scale.x == scale.y && scale.y == scale.z) {
        return FineNumber(scale.x);
    }
    return FineNumber(scale.x) + " x " + FineNumber(scale.y) + " x " + FineNumber(scale.z);
}

// Returns the first moon whose name matches, or null when the planet has no moon list or no such
// moon. Empty entries are skipped. The pointer is borrowed from the planet's list, so it must not
// outlive that list.
const SystemComponent* MoonOf(const SystemComponent& planet, const std::string& name) {
    if (planet.MOONCHILDREN) {
        for (const ComponentPtr& moon : *planet.MOONCHILDREN) {
            if (moon && moon->NAME == name) {
                return moon.get();
            }
        }
    }
    return nullptr;
}

// top: an object the visit itself shows or hides.
void AppendObject(std::string& out, const engine::GameObject& object, int depth, bool top) {
    // Indents by two spaces per level: the built object at depth 1 gets two, its children four.
    // The rest of the line is collected in details first, because the separators depend on how
    // many there are.
    out.append(static_cast<std::size_t>(2 * depth), ' ').append(ShownName(object));
    Looks details;
    // Looks at the object's own switch, not at its parents'. A child under a hidden parent is
    // therefore not marked "off" unless it is switched off itself.
    if (!object.activeSelf()) {
        details.emplace_back(top ? "hidden until the visit shows it" : "off");
    }
    const engine::Vector3& scale = object.transform()->localScale;
    // A scale of one on all axes is the normal case and is left out to keep the line short.
    if (!(scale == engine::Vector3::one())) {
        details.push_back("scale " + ScaleFactors(scale));
    }
    for (std::string& look : LooksOf(object)) {
        details.push_back(std::move(look));
    }
    // The first detail follows the name after a colon and later ones after semicolons, as in
    // "Name: off; scale 2". An object with no details shows its name alone.
    for (std::size_t i = 0; i < details.size(); ++i) {
        out.append(i == 0 ? ": " : "; ").append(details[i]);
    }
    out.append("\n");
    // Children are passed top as false, so an inactive one reads "off" instead of waiting for the
    // visit to show it.
    for (engine::Transform* child : object.transform()->children()) {
        AppendObject(out, *child->gameObject(), depth + 1, false);
    }
}

}  // namespace

// Needs call.sc.second to be set, as it is read without a test; the calls that VisitCallFor
// returns meet this. A null built is allowed and ends the summary early.
std::string VisitedObjectSummary(const VisitCall& call, const engine::GameObject* built) {
    std::string out;
    const ComponentPtr& body = call.sc.second;
    // When sc.first holds a name, the visit is to a moon and sc.second is its planet; otherwise
    // sc.second is the visited body. A moon missing from the planet's list leaves visited null,
    // which costs the headline its type but not its name.
    const SystemComponent* visited = call.sc.first ? MoonOf(*body, *call.sc.first) : body.get();
    const std::string name = call.sc.first ? *call.sc.first : body->NAME.value_or("Unknown");
    out.append("Visited ").append(Quoted(name));
    if (visited != nullptr && visited->TYPE) {
        out.append(" (").append(*visited->TYPE).append(")");
    }
    if (call.sc.first) {
        out.append(", a moon of ").append(Quoted(body->NAME.value_or("Unknown")));
    }
    // Judged from body, so for a moon this is the kind of its planet, the object the builder was
    // given.
    const Builder::Kind kind = Builder::KindOf(*body, call.pairtype, Scene3Globals::objInfo.get());
    out.append(": built as ").append(KindText(kind));
    if (call.pairtype) {
        out.append(", pair kind ").append(Quoted(*call.pairtype));
    }
    out.append("\n");
    // The headline is already written here, while the moon list and the landing note are skipped.
    if (built == nullptr) {
        out.append("  Nothing is shown for it\n");
        return out;
    }
    AppendObject(out, *built, 1, true);
    // The moons orbit the ship, not the planet: they are listed after it.
    bool moonsListed = false;
    // The list holds more than moons. An entry counts as one if it still exists, is not the built
    // object and has a floating orbit.
    for (const auto& entry : Scene3Globals::RocketVisuals) {
        const engine::GameObject* moon = entry.get();
        if (moon == nullptr || moon == built ||
            moon->GetComponent<space::FloatingOrbit>() == nullptr) {
            continue;
        }
        // The heading waits for the first moon, so a body without moons gets no empty section.
        if (!moonsListed) {
            out.append("  Moons:\n");
            moonsListed = true;
        }
        // Depth 2 sets the moons one step under their heading. They count as top objects, so an
        // inactive one reads as hidden until the visit shows it.
        AppendObject(out, *moon, 2, true);
    }
    if (!Scene3Globals::showLandingButton) {
        out.append("  No landing here\n");
    }
    return out;
}

}  // namespace scenes
