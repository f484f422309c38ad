/*
 * Builds one body that circles a system's centre or another body: a planet, a belt or disk, or a
 * star around a supermassive black hole. CreateSubStellarObject drives the work in a fixed order:
 * radius, phase and tilt, instance, distance scaler and model, look, orbit visual, orbit, label,
 * then moons. Later steps adjust or replace the range and multiplier set by earlier ones, and the
 * moons read the final values, so the order matters. The Apply methods choose textures, glow and
 * atmosphere from the catalogue fields. Finished parts are recorded in shared lists of
 * Scene3Globals and CommonGlobals.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Log.h"
#include "platform/engine/TemplateParts.h"
#include "platform/input/PitchYaw.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Quaternion.h"
#include "platform/maths/Random.h"
#include "platform/save/SaveFile.h"
#include "platform/space/AutoRotate.h"
#include "platform/space/FloatingOrbitVisual.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Renderer.h"
#include "platform/space/Ring.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/RichText.h"
#include "sector/FloatingSpawnerSystem.h"
#include "sector/Scene3Globals.h"
#include "server/ObjectInfoRequest.h"

namespace {

constexpr float AU = Scene3Globals::AU_TO_Meters;
constexpr const char* kSupermassive = "Supermassive black hole";
// Where a planet of a close pair is moved when it would sit inside the pair.
constexpr float kPairPlanetRadius = 1.047186e11f;  // 0.7 AU

// The body is matched against NAME by exact text, so a renamed catalogue entry silently drops to
// the day-of-year rule in PhaseDays.
struct ReferenceDate {
    const char* body;
    int year;
    unsigned month;
    unsigned day;
};

// A date on which each body stood at the start of its drawn orbit, so that the Solar System
// shows the planets where they are today.
constexpr ReferenceDate kReferenceDates[] = {
    {"Mars", 2019, 4, 23},      {"Venus", 2019, 7, 19},    {"Mercury", 2020, 8, 10},
    {"Jupiter", 2013, 10, 17},  {"Saturn", 2003, 12, 1},   {"Uranus", 1951, 3, 18},
    {"Neptune", 1905, 7, 18},   {"Haumea", 1747, 7, 18},   {"Pluto", 1970, 11, 18},
    {"Makemake", 1710, 12, 18}, {"Eris", 1600, 1, 1},      {"Ceres", 2018, 9, 21},
    {"Orcus", 1930, 9, 21},     {"Gonggong", 1830, 9, 21}, {"Quaoar", 1870, 9, 21},
};

// These types share one path in CreateSubStellarObject: the Disk template, radii from BeltRadiiOf
// and a ring of rocks from CreateBelt.
bool IsBeltKind(const NullableString& type) {
    return type == "Asteroid field" || type == "Debris disk" || type == "Dust disk" ||
           type == "Circumbinary disk";
}

bool IsPlanetType(const NullableString& type) {
    return type == "Planet" || type == "Dwarf planet";
}

// Whole days from today to the body's reference date (truncated toward zero), or today's day
// of the year for a body without one.
long long PhaseDays(const std::string& name) {
    using namespace std::chrono;
    const system_clock::time_point now = engine::Clock::Now();
    for (const ReferenceDate& date : kReferenceDates) {
        if (name == date.body) {
            sys_days reference = year{date.year} / month{date.month} / day{date.day};
            // In seconds: the clock's own ticks overflow for dates centuries away.
            duration<double, days::period> span = reference - floor<seconds>(now);
            return static_cast<long long>(span.count());
        }
    }
    // Earth has no entry in the table and ends here. The count starts at 1, so 1 January gives 1
    // and 10 April of a common year gives 100.
    const sys_days today = floor<days>(now);
    const year_month_day calendar{today};
    return (today - sys_days{calendar.year() / January / 1}).count() + 1;
}

// A body without a period takes phase 0 rather than an angle that is not a number.
float PhaseAngle(const SystemComponent& sc) {
    // Sedna takes a fixed angle, so neither the current date nor its period affects where it is
    // drawn.
    if (sc.NAME == "Sedna") {
        return 269.0f;
    }
    // The sign is dropped, so a reference date in the past or the future counts the same way. With
    // 100 days and a period of 400 days this is 36000 / 400 = 90, and the function returns 450.
    // Whole turns are not removed: a short period gives an angle of many times 360.
    long long degrees = std::llabs(PhaseDays(sc.NAME.value_or(""))) * 360;
    float phase = sc.PERIOD_DAYS != 0.0f ? static_cast<float>(degrees) / sc.PERIOD_DAYS : 0.0f;
    return phase + 360.0f;
}

// The temperature zone wins over the type, so a belt with a known zone takes the zone's colour. A
// body with neither a listed zone nor a belt type stays yellow.
engine::Color OrbitColor(const SystemComponent& sc) {
    struct ZoneColor {
        const char* zone;
        const char* color;
    };
    static constexpr ZoneColor kZones[] = {
        {"Cold", "#9EEEFF"}, {"Ultra hot", "#ff453d"}, {"Hot", "#ff8d60"}, {"Warm", "#60FF6E"}};
    engine::Color color = engine::Color::yellow();
    for (const ZoneColor& zone : kZones) {
        if (sc.ZONECLASS == zone.zone) {
            engine::ColorUtility::TryParseHtmlString(zone.color, color);
            return color;
        }
    }
    // Asteroid fields must be tested first, because IsBeltKind accepts them too and would give
    // them the disk colour.
    if (sc.TYPE == "Asteroid field") {
        engine::ColorUtility::TryParseHtmlString("#C3AA85", color);
    } else if (IsBeltKind(sc.TYPE)) {
        engine::ColorUtility::TryParseHtmlString("#FFEDD2", color);
    }
    return color;
}

// Below about 1e-5 the flattening reads in exponent form; such an orbit is drawn round.
double Oblateness(float eccentricity) {
    // This is 1 - b/a of an ellipse, the flattening that belongs to its eccentricity. For 0.6 it
    // is 1 - sqrt(0.64) = 0.2; for 0.001 it is about 5e-7, which prints with an exponent and so
    // becomes 0. The root needs an eccentricity no greater than 1.
    float oblateness = 1.0f - std::sqrt(1.0f - eccentricity * eccentricity);
    std::string general = text::Format(oblateness);
    if (general.find('e') != std::string::npos || general.find('E') != std::string::npos) {
        return 0.0;
    }
    return oblateness;
}

void SetLayerRecursive(engine::GameObject* object, int layer) {
    for (engine::GameObject* part : object->Hierarchy(true)) {
        part->layer = layer;
    }
}

// A belt or disk in AU: its edges, the radius of its orbit and the base of its scaler range.
struct BeltRadii {
    float inner = 0.0f;
    float outer = 0.0f;
    float orbit = 0.0f;
    // Equal to the orbit radius except when the edges come from the minimum and maximum axis; then
    // it is the inner edge. CreateSubStellarObject multiplies it by 15 to get the scaler range.
    float base = 0.0f;
};

// From the average axis (a ring 10% either side), else the minimum and maximum, else a random
// whole radius from 10 to 29 AU.
BeltRadii BeltRadiiOf(const SystemComponent& sc) {
    // Zero stands for a missing value here and in the next test. An average of 30 AU gives edges
    // at 27 and 33 with orbit and base at 30.
    if (float v = sc.SMAXISAVG_AU; v != 0.0f) {
        return {v - v / 10.0f, v + v / 10.0f, v, v};
    }
    // A minimum of 2 AU and a maximum of 4 AU give an orbit at 3 and a base of 2.
    if (sc.SMAXISMIN_AU != 0.0f) {
        float inner = sc.SMAXISMIN_AU;
        float outer = sc.SMAXISMAX_AU;
        return {inner, outer, (inner + outer) / 2.0f, inner};
    }
    // The division is between integers, so the edges are whole numbers as well: 25 gives 25 - 2 =
    // 23 and 25 + 2 = 27. The choice is random on each call, so such a belt can change size when
    // the system is built again.
    int c = engine::Random::Range(10, 30);
    return {static_cast<float>(c - c / 10), static_cast<float>(c + c / 10), static_cast<float>(c),
            static_cast<float>(c)};
}

// The belt's rocks under the parent point: more and larger the wider the ring.
void CreateBelt(const SystemComponent& sc, engine::GameObject* parentObject,
                const BeltRadii& radii) {
    const std::string name = sc.NAME.value_or("");
    engine::GameObject* source = Scene3Globals::BeltPrefab.get();
    if (source == nullptr) {
        engine::Log::Line("FloatingSpawnerSystem: no belt template for " + name);
        return;
    }
    engine::GameObject* beltObject =
        engine::GameObject::Instantiate(source, parentObject->transform());
    beltObject->name = name;
    beltObject->transform()->localRotation =
        engine::Quaternion::Euler(sc.INCLINATION_DEG, 0.0f, 0.0f);
    // The belt object is listed before its script is looked up, so a template without a SimpleBelt
    // still appears in Belts but not in BeltScripts.
    FloatingSpawnerSystem::Belts.emplace_back(beltObject);
    auto* rocks = beltObject->GetComponent<space::SimpleBelt>();
    if (rocks == nullptr) {
        return;
    }
    Scene3Globals::BeltScripts.emplace_back(rocks);
    rocks->innerRadius = radii.inner * AU;
    rocks->outerRadius = radii.outer * AU;
    double meanAU = (static_cast<double>(radii.inner) + radii.outer) / 2.0;
    double mean = meanAU * AU;
    // One hundred rocks per AU of mean radius, up to the shared maximum. A mean of 30 AU asks for
    // 3000, one of 0.5 AU for 50.
    int count = std::min(static_cast<int>(meanAU * 100.0), Scene3Globals::maxNoAsteroids);
    // The floor of 30 is applied after the cap, so it holds even if maxNoAsteroids is smaller.
    rocks->asteroidCount = count <= 30 ? 30 : count;
    // Rock size grows with the logarithm of the radius, so that distant belts do not get enormous
    // rocks. At 30 AU the base is ln 30 = 3.4 AU, which gives rocks of 0.0425 to 0.085 AU. At 1 AU
    // or less the logarithm would be zero or negative, so the mean itself is used.
    double sizeBase = meanAU > 1.0 ? std::log(meanAU) * AU : mean;
    rocks->radiusMin = static_cast<float>(sizeBase / 80.0);
    rocks->radiusMax = static_cast<float>(sizeBase / 40.0);
}

// The range of the saved system's parent point is below 1 AU in a system of several stars:
// such a planet hides at the scale of its star.
bool InsideTightMultipleSystem(space::FloatingObject* parentPoint) {
    // The scaler and the key are checked first, so the saved system is loaded only for a parent
    // that has a small range.
    auto* parentScaler = parentPoint->GetComponent<space::FloatingScaler>();
    if (parentScaler == nullptr || parentScaler->range.value >= 1.0 ||
        !save::KeyExists(ObjectInfoRequest::SaveKey)) {
        return false;
    }
    try {
        ObjectInfo saved = save::Load<ObjectInfo>(ObjectInfoRequest::SaveKey);
        return saved.SYSTEMTYPE != "Single Star";
    } catch (const save::LoadError& error) {
        // A save that cannot be loaded counts as "not a tight system": the planet keeps the range
        // it already has and building goes on.
        engine::Log::Line(std::string("FloatingSpawnerSystem: ") + error.what());
        return false;
    }
}

}  // namespace

// Creates the body for one catalogue component around parentPoint, then its moons. The parent type
// matters in two ways: a supermassive black hole turns the body into a star, and a pulsar or
// neutron star changes the look of a terrestrial planet. The parent object's name matters too,
// since "Sun" selects real phases and the Solar System look. Without a component or a parent
// nothing is created.
void FloatingSpawnerSystem::CreateSubStellarObject(ComponentPtr sc,
                                                   space::FloatingObject* parentPoint,
                                                   const std::string& parentType) {
    if (!sc || parentPoint == nullptr) {
        return;
    }
    BuildPrefabs();
    const std::string name = sc->NAME.value_or("");
    const bool belt = IsBeltKind(sc->TYPE);
    const bool aroundBlackHole = parentType == kSupermassive;
    engine::GameObject* parentObject = parentPoint->gameObject();
    engine::Color atmosphereColor = engine::Color::white();

    // --- Shape and radius
    std::string instanceType = aroundBlackHole ? "Star" : "Planet";
    // Radii are in metres from here on, while SMAXIS_AU stays in AU and is used directly for
    // ranges and line thickness.
    float orbitRadius = sc->SMAXIS_AU * AU;
    float baseValue = 1.0f;
    if (belt) {
        instanceType = "Disk";
        const BeltRadii radii = BeltRadiiOf(*sc);
        orbitRadius = radii.orbit * AU;
        baseValue = radii.base;
        CreateBelt(*sc, parentObject, radii);
    }
    const bool pairSystem = Scene3Globals::objInfo && IsSet(Scene3Globals::objInfo->PAIRTYPE);
    // A planet at 0.05 AU from the pair's point is drawn at 0.7 AU instead. Only orbitRadius
    // changes; the range, the centre offset and the line thickness further down still come from
    // SMAXIS_AU.
    if (parentObject->name == "MC" && pairSystem && orbitRadius < 0.2f * AU) {
        orbitRadius = kPairPlanetRadius;
    }

    // --- Phase and tilt
    float angle = PhaseAngle(*sc);
    engine::Vector3 tilt = engine::Vector3::zero();
    // Real phase and tilt are kept for the Solar System, for belts and for stars around the black
    // hole. Other planets lie in a flat plane at a random angle of 360 to 719 degrees, so their
    // position differs between visits.
    if (parentObject->name == "Sun" || belt || aroundBlackHole) {
        tilt = engine::Vector3(sc->INCLINATION_DEG, sc->NODE_DEG, 0.0f);
    } else {
        angle = static_cast<float>(engine::Random::Range(360, 720));
    }

    space::FloatingPosition position = space::FloatingOrbit::CalculatePosition(
        parentPoint->position, orbitRadius, angle, tilt, engine::Vector3d());
    space::FloatingObject* instance = createInstance(position, name, instanceType);
    if (instance == nullptr) {
        return;
    }
    engine::GameObject* object = instance->gameObject();
    auto* target = object->GetComponent<space::FloatingTarget>();
    auto* scaler = object->GetComponent<space::FloatingScaler>();
    // Stands in when the template has no scaler, so the code below can write the range and
    // multiplier without null checks. It lives until this function returns; its values do not
    // reach the object, but the moons at the end are still sized from them.
    space::FloatingScaler fallbackScaler;
    if (scaler == nullptr) {
        engine::Log::Line("FloatingSpawnerSystem: body template of " + name + " has no scaler");
        scaler = &fallbackScaler;
    }

    // --- Distance scaler and model
    // What the layout puts first: a disk's billboard, a star's light, else the model holder.
    const SystemBodyParts parts = engine::CopyOfParts<SystemBodyParts>(object);
    engine::GameObject* holder = belt              ? parts.billboard.get()
                                 : aroundBlackHole ? parts.light.get()
                                                   : parts.model.get();
    // Stays null for belts, for stars around the black hole and when the template or holder is
    // missing. The look code below has to allow for that.
    engine::GameObject* model = nullptr;
    double range = 0.0;
    if (belt) {
        range = baseValue * 15.0;
    } else if (aroundBlackHole) {
        range = 10000.0;
        scaler->multiplier = 0.1;
    } else {
        // A planet at 1 AU with one Earth radius gets 1 * 1.5 * 4 + 10 = 16 AU. The constant 10
        // keeps a planet with a zero axis or a tiny orbit from getting no range at all.
        range = sc->SMAXIS_AU * (sc->RADIUS_EARTH + 0.5f) * 4.0f + 10.0f;
        // Large planets very close to their star are limited to 1 AU. At 0.05 AU with 11 Earth
        // radii the formula above would give 12.3 AU.
        if (sc->SMAXIS_AU < 0.1f && sc->RADIUS_EARTH > 5.0f) {
            range = std::min(range, 1.0);
        }
        if (name == "Eris" || name == "Sedna" || name == "Gonggong") {
            range = 120.0;
        } else if (name == "Quaoar" || name == "Orcus") {
            range = 75.0;
        }
        if (TerrestrialPrefab && holder != nullptr) {
            model = engine::GameObject::Instantiate(TerrestrialPrefab.get(), holder->transform());
            model->name = name;
            SetAtmosphere(model, atmosphereColor, 0.03f);
            if (float e = sc->OBLATENESS; e > 0.0f) {
                engine::Vector3& scale = model->transform()->localScale;
                scale = engine::Vector3(scale.x, scale.y * (1.0f - e), scale.y * (1.0f - e));
            }
            // The rings hang from the holder beside the model, so the flattening applied to the
            // model's scale just above does not deform them.
            AddRings(*sc, holder);
            if (sc->AXIALTILT != 0.0f) {
                if (auto* pitchYaw = model->GetComponent<input::PitchYaw>()) {
                    pitchYaw->pitch = sc->AXIALTILT;
                }
            }
        }
    }
    // This is only the first value. Very wide orbits, planets of tight multiple systems and stars
    // around the black hole replace it below.
    scaler->range = space::FloatingLength(range, space::LengthUnit::AU);
    if (sc->TIDALLOCK) {
        StopSpinning(model);
    }
    // A range of 16 AU gives 0.32; below 5 AU the result stays at 0.1 and above 17.5 AU at 0.35.
    // Stars around the black hole keep the 0.1 set earlier. This must come before the look code,
    // which multiplies the value further.
    if (!aroundBlackHole) {
        scaler->multiplier = std::clamp(range / 50.0, 0.1, 0.35);
    }

    // --- Look
    float labelScale = 1.0f;
    const bool giant = sc->PLANETTYPE == "Giant planet";
    // Being a planet of the Sun comes first, so these bodies skip the generic radius scaling and
    // subtype textures of the next branch.
    if (parentObject->name == "Sun" && IsPlanetType(sc->TYPE)) {
        ApplySolarSystemLook(*sc, model, scaler);
        addRV(instance, *sc);
        CommonGlobals::ObjectTypes.TryAdd(name, "planet, saturn, astronomy, galaxy");
    } else if (IsPlanetType(sc->TYPE)) {
        addRV(instance, *sc);
        if (sc->TIDALLOCK) {
            const auto& scripts = *Scene3Globals::RVScripts;
            // The last entry is the component that addRV has just appended for this planet.
            // Anything added to RVScripts between the two steps would attach the model to the
            // wrong script.
            if (!scripts.empty() && scripts.back() && model != nullptr) {
                scripts.back()->Sphere = model->transform();
            }
            // The same three subtypes for which ApplyTerrestrialLook picks a "_tidallock" texture.
            // Turning the holder goes with those textures, so keep both lists in step.
            const bool facesItsStar = sc->PLANETSUBTYPE == "Earthlike" ||
                                      sc->PLANETSUBTYPE == "Water world" ||
                                      sc->PLANETSUBTYPE == "Lava world";
            if (facesItsStar && holder != nullptr) {
                holder->transform()->localRotation =
                    engine::Quaternion::Euler(-180.0f, -180.0f, 0.0f);
            }
        }
        CommonGlobals::ObjectTypes.TryAdd(name, "planet, saturn, astronomy, galaxy");
        if (giant) {
            scaler->multiplier *= 1.5;
        }
        // Scales the planet and its label by size. Two Earth radii give 2.75 / 2.25 = 1.22. If the
        // Earth radius is 0 or exactly 1 the Jupiter radius is tried: 1.2 gives 1.7 / 1.5 = 1.13,
        // and the cap of 1.5 is reached at 1.75. With neither usable the factor stays 1.
        float k = 1.0f;
        if (float r = sc->RADIUS_EARTH; r != 0.0f && r != 1.0f) {
            k = (r + 0.75f) / 2.25f;
        } else if (float j = sc->RADIUS_JUPITER; j != 0.0f && j != 1.0f) {
            k = std::min((j + 0.5f) / 1.5f, 1.5f);
        }
        scaler->multiplier *= k;
        labelScale = k;
        // The wider limit is tested first, since such a range passes the second test as well. Both
        // cases change the unit to gigaparsecs: 12000 AU becomes 1200000 Gpc and the multiplier is
        // divided by 30. The local range keeps its old value in AU.
        if (range > 30000.0) {
            scaler->multiplier = 0.006;
            scaler->range = space::FloatingLength(range * 1000.0, space::LengthUnit::Gigaparsec);
        } else if (range > 10000.0) {
            scaler->multiplier /= 30.0;
            scaler->range = space::FloatingLength(range * 100.0, space::LengthUnit::Gigaparsec);
        }
        if (sc->PLANETTYPE == "Giant planet") {
            ApplyGiantLook(*sc, model);
        } else if (sc->PLANETTYPE == "Terrestrial") {
            ApplyTerrestrialLook(*sc, model, parentType);
        } else if (sc->PLANETTYPE == "Unknown" && model != nullptr) {
            AddGlow(model->transform(), engine::Color(1.0f, 1.0f, 1.0f, 0.2f), UnknownPlanet,
                    BillboardOverlay);
            SetSurface(model, FindTextureAndSetMaterial(DefaultSystemObjectTextures, "haumea"));
        }
        // Checked apart from the planet type, so a retracted planet of unknown type gets both
        // overlays.
        if (sc->STATUS == "Retracted" && model != nullptr) {
            AddGlow(model->transform(), engine::Color(1.0f, 1.0f, 1.0f, 0.2f), RetractedPlanet,
                    BillboardOverlay);
        }
        // Comes after the other range rules of this branch because it overrides them, even the
        // gigaparsec ones.
        if (InsideTightMultipleSystem(parentPoint)) {
            scaler->range = space::FloatingLength(0.1, space::LengthUnit::AU);
        }
    } else if (aroundBlackHole) {
        ApplyOrbitingStarLook(*sc, instance);
    }

    // --- Orbit visual and billboard
    engine::GameObject* orbitVisual = nullptr;
    if (aroundBlackHole || name == "Sagittarius A*") {
        orbitVisual = parts.orbitVisual.get();
        if (auto* visual =
                orbitVisual ? orbitVisual->GetComponent<space::FloatingOrbitVisual>() : nullptr) {
            visual->SetEnabled(false);
        }
        if (engine::GameObject* billboard = parts.billboard.get()) {
            Append(Scene3Globals::Billboards, billboard);
        }
        // Replaces the 10000 AU chosen earlier, so these stars remain within range from much
        // farther out.
        scaler->range = space::FloatingLength(1000000.0, space::LengthUnit::AU);
    } else {
        orbitVisual = parts.orbitVisual.get();
        if (holder != nullptr) {
            Append(Scene3Globals::Billboards, holder);
        }
    }
    if (target != nullptr) {
        Append(CommonGlobals::FloatingTargets, target);
    }
    auto* visual = orbitVisual ? orbitVisual->GetComponent<space::FloatingOrbitVisual>() : nullptr;
    if (belt) {
        if (visual != nullptr) {
            // Half the orbit radius, so the visual reads as a broad band: a belt at 30 AU gets a
            // thickness of 15 AU. Planets get a fortieth of their axis, further down.
            visual->thickness =
                space::FloatingLength(orbitRadius * 0.5 / AU, space::LengthUnit::AU);
            visual->points = 20;
            visual->material = OrbitVisualForBelts;
        }
        if (holder != nullptr) {
            // For a belt the holder is the billboard. It shows the disk sprite in place of the
            // marker.
            SetShown(parts.marker.get(), false);
            if (auto* sprite = holder->GetComponent<space::SpriteRenderer>()) {
                sprite->sprite = DefaultDiskSprite;
            }
            Scene3Globals::addSystemPinText(name, holder->transform(), 11.0f, 0.0f,
                                            ui::TextAlignment::Top, 1.0f);
        }
        CommonGlobals::ObjectTypes.TryAdd(name, "Debris");
    } else if (visual != nullptr) {
        visual->thickness = space::FloatingLength(sc->SMAXIS_AU / 40.0, space::LengthUnit::AU);
    }
    const engine::Color orbitColor = OrbitColor(*sc);
    SetOrbitColor(orbitVisual, orbitColor);

    const ObjectInfo* system = Scene3Globals::objInfo.get();
    const bool portrait =
        Scene3Globals::currentOrientation == engine::ScreenOrientation::Portrait ||
        Scene3Globals::currentOrientation == engine::ScreenOrientation::PortraitUpsideDown;
    const bool starSystem =
        system != nullptr && system->SYSTEMSUMMARY &&
        (system->SYSTEMSUMMARY->Find("Star") || system->SYSTEMSUMMARY->Find("VariableStar") ||
         system->SYSTEMSUMMARY->Find("EnvelopedStar"));
    // A ring mesh can replace the orbit visual only when the orbit is simple enough for it: tilted
    // about one axis and nearly round. It is also limited to single-star systems in portrait. In
    // other cases the orbit visual stays and is listed in OrbitTrails.
    if (tilt.y == 0.0f && system != nullptr && StartsWith(system->SYSTEMTYPE, "Single") && !belt &&
        sc->ECCENTRICITY <= 0.1f && portrait && starSystem) {
        addNewOrbitLine(name, sc->TYPE.value_or(""), parentObject->transform(),
                        sc->SMAXIS_AU * sc->ECCENTRICITY * AU, tilt.x, orbitRadius, orbitColor);
        if (orbitVisual != nullptr) {
            if (Scene3Globals::OrbitTrails) {
                // The replaced visual is taken out of the list before it is switched off, so code
                // that walks OrbitTrails does not find it there. addNewOrbitLine adds the mesh to
                // the same list.
                std::erase_if(*Scene3Globals::OrbitTrails,
                              [orbitVisual](const engine::Ref<engine::GameObject>& trail) {
                                  return trail.get() == orbitVisual;
                              });
            }
            orbitVisual->SetActive(false);
        }
    } else if (orbitVisual != nullptr) {
        Append(Scene3Globals::OrbitTrails, orbitVisual);
    }

    // --- Orbit
    double ctf = static_cast<double>(sc->SMAXIS_AU * sc->ECCENTRICITY * AU);
    space::FloatingOrbit* orbit =
        addFloatingOrbit(instance, parentPoint, ctf, orbitRadius, angle, tilt);
    orbit->degreesPerSecond = 0.0;
    orbit->oblateness = Oblateness(sc->ECCENTRICITY);
    Scene3Globals::SubStellarOrbits.emplace_back(orbit);
    // Keeps the smallest orbit seen, in metres, for as long as the stored value is within the
    // limit. Orbits of 1 m or less are left out, so a body with no known axis does not become the
    // minimum.
    if (smallestSMAxis <= 2.0056e11f && orbitRadius > 1.0f && orbitRadius < smallestSMAxis) {
        smallestSMAxis = orbitRadius;
    }

    // --- Label
    if (IsSet(sc->PLANETTYPE) && holder != nullptr) {
        // Undoes the size factor for close, large planets that are not classed as giants; their
        // Earth radius would otherwise blow up the label, since that branch has no cap.
        if (!giant && sc->SMAXIS_AU < 0.1f && sc->RADIUS_EARTH > 5.0f) {
            labelScale = 1.0f;
        }
        if (giant || (system != nullptr && system->SMAXIS_AU < 2.0f)) {
            Scene3Globals::addSystemPinText(name, holder->transform(), 6.0f, -0.5f,
                                            ui::TextAlignment::Top, labelScale);
        } else if (!belt) {
            Scene3Globals::addSystemPinText(name, holder->transform(), 9.0f, -0.4f,
                                            ui::TextAlignment::Top, labelScale);
        }
    }

    // Must stay last: the moons take over the planet's final range and multiplier. The range is
    // converted to AU because it may have been set in gigaparsecs.
    if (sc->MOONCHILDREN) {
        double parentRange = scaler->range.In(space::LengthUnit::AU).value;
        CreateSatelliteObject(*sc->MOONCHILDREN, instance, sc->SMAXIS_AU / 40.0f,
                              static_cast<float>(parentRange), scaler->multiplier, sc, true);
    }
}

// Saturn gets rings by name with fixed radii; another planet needs a RINGSIZE other than 0. The
// outer radius is then a thirtieth of it, so 90 gives 3.0.
void FloatingSpawnerSystem::AddRings(const SystemComponent& sc, engine::GameObject* holder) {
    if (!RingPrefab || (sc.NAME != "Saturn" && sc.RINGSIZE == 0.0f)) {
        return;
    }
    engine::GameObject* ringObject =
        engine::GameObject::Instantiate(RingPrefab.get(), holder->transform());
    auto* ring = ringObject->GetComponent<space::Ring>();
    if (sc.NAME == "Saturn") {
        SetLayerRecursive(ringObject, 0);
        if (ring != nullptr) {
            ring->radiusInner = 1.5f;
            ring->radiusOuter = 2.5f;
        }
        // The ring is not a child of the model and does not follow the pitch set there, so it
        // needs the axial tilt itself.
        ringObject->transform()->localRotation =
            engine::Quaternion::Euler(sc.AXIALTILT, 0.0f, 0.0f);
        return;
    }
    if (ring != nullptr) {
        ring->mainTex = Scene3Globals::Instance()->J1407_Ring;
        ring->radiusInner = 1.8f;
        ring->radiusOuter = sc.RINGSIZE / 30.0f;
    }
}

// Puts a star model under the billboard and gives the sprite and flare the colour of its spectral
// class field. A star with the class "UKN" also loses its marker and gets the unknown overlay. It
// is registered for radial velocity here, since the planet branches that call addRV are not taken.
void FloatingSpawnerSystem::ApplyOrbitingStarLook(const SystemComponent& sc,
                                                  space::FloatingObject* instance) {
    const SystemBodyParts parts = engine::CopyOfParts<SystemBodyParts>(instance->gameObject());
    engine::Color color = CommonGlobals::GetColor(sc.BASE1);
    engine::GameObject* billboard = parts.billboard.get();
    if (billboard != nullptr) {
        Append(Scene3Globals::Billboards, billboard);
        if (StarPrefab) {
            engine::GameObject* star =
                engine::GameObject::Instantiate(StarPrefab.get(), billboard->transform());
            bool variable = sc.PULSE == "Spots" || sc.PULSE == "Rotate";
            StyleModel(star, color, variable ? "Variable" : "Other", std::nullopt);
            if (sc.BASE1 == "UKN") {
                SetShown(parts.marker.get(), false);
                AddGlow(star->transform(), engine::Color(1.0f, 1.0f, 1.0f, 0.7f), UnknownPlanet,
                        BillboardOverlay);
            }
        }
        if (auto* sprite = billboard->GetComponent<space::SpriteRenderer>()) {
            sprite->sprite = Scene3Globals::DefaultStarSprite;
            sprite->color = color;
        }
        TintFlare(parts.flare.get(), color);
    }
    if (engine::GameObject* light = parts.systemLight.get()) {
        Append(Scene3Globals::SystemLights, light);
    }
    addRV(instance, sc);
    CommonGlobals::ObjectTypes.TryAdd(sc.NAME.value_or(""), "singleStar");
}

// Looks the body up by name in a small table and applies what the table overrides. The scaler is
// adjusted before the model check, so the size factor holds even without a model. Eris, for
// example, arrives with 0.35 and leaves with 0.175.
void FloatingSpawnerSystem::ApplySolarSystemLook(const SystemComponent& sc,
                                                 engine::GameObject* model,
                                                 space::FloatingScaler* scaler) {
    struct SolarLook {
        const char* body;
        const char* glow;  // null: the template's colour
        const char* atmosphere;
        float height;  // below 0: kept
        double multiplier;
    };
    static constexpr SolarLook kLooks[] = {
        {"Venus", "#FFFF66", "#FF6666", -1.0f, 1.0}, {"Mars", "#FFD1CC", "#FF6666", 0.05f, 1.0},
        {"Pluto", "#E6F9FF", "#6666FF", 0.02f, 1.0}, {"Earth", nullptr, "#66B6FF", 0.05f, 1.0},
        {"Uranus", nullptr, "#6666FF", -1.0f, 0.8},  {"Neptune", nullptr, "#66B6FF", -1.0f, 0.8},
        {"Ceres", nullptr, nullptr, -1.0f, 0.5},     {"Eris", nullptr, nullptr, -1.0f, 0.5},
    };
    const std::string name = sc.NAME.value_or("");
    const SolarLook* look = nullptr;
    for (const SolarLook& entry : kLooks) {
        if (name == entry.body) {
            look = &entry;
        }
    }
    if (look != nullptr) {
        scaler->multiplier *= look->multiplier;
    }
    if (model == nullptr) {
        return;
    }
    // Dwarf planets and Mercury have no glow; Pluto is the exception and is let in by name.
    const bool glows =
        (sc.PLANETTYPE == "Terrestrial" && name != "Mercury" && sc.TYPE != "Dwarf planet") ||
        name == "Pluto";
    if (glows) {
        std::optional<engine::Color> glow = engine::Color::yellow();
        if (look != nullptr) {
            // Three cases: a listed colour is used, a listed body without one (Earth) passes no
            // colour and keeps the template's, and a body not in the table is yellow.
            glow = look->glow ? std::optional(Html(look->glow)) : std::nullopt;
        }
        AddGlow(model->transform(), glow);
    }
    engine::Color atmosphere = engine::Color::white();
    float height = -1.0f;
    if (look != nullptr && look->atmosphere != nullptr) {
        atmosphere = Html(look->atmosphere);
        height = look->height;
    }
    SetAtmosphere(model, atmosphere, height);
    // Shrinks two axes to 0.6 of the third, which gives the stretched shape: a scale of 1 becomes
    // 0.6, 0.6, 1.
    if (name == "Haumea") {
        engine::Vector3& scale = model->transform()->localScale;
        scale = engine::Vector3(0.6f * scale.y, 0.6f * scale.y, scale.y);
    }
    SetSurface(model,
               name == "Earth" ? Earth : FindTextureAndSetMaterial(SystemObjectTextures, name));
}

// Picks a texture and an atmosphere colour, the first matching rule winning: a tail beats the
// subtype, and a known colour beats the default texture of a hot planet. If no rule gives a
// texture the model keeps its surface, but the atmosphere is still set, to white when no colour
// was chosen.
void FloatingSpawnerSystem::ApplyGiantLook(const SystemComponent& sc, engine::GameObject* model) {
    if (model == nullptr) {
        return;
    }
    const NullableString& subtype = sc.PLANETSUBTYPE;
    const bool hot = subtype == "Hot Jupiter" || subtype == "Ultra hot Jupiter" ||
                     subtype == "Hot Neptune" || subtype == "Ultra hot Neptune";
    const char* texture = nullptr;
    const char* atmosphere = nullptr;
    if (sc.TAIL) {
        texture = "Hot Jupiter 4";
    } else if (subtype == "Super-puff") {
        // Once a colour is set, the default hot textures below are not reached. A colour other
        // than the four listed therefore leaves the surface as it is.
        texture = "puffy";
    } else if (hot && IsSet(sc.COLOR)) {
        if (sc.COLOR == "Blue") {
            texture = "Cold Jovian 5";
        } else if (sc.COLOR == "Pink") {
            texture = "Hot Jupiter 5";
            atmosphere = "#FFB1D8";
        } else if (sc.COLOR == "Dark red") {
            texture = "Dark Red Jovian 1";
            atmosphere = "#FF6666";
        } else if (sc.COLOR == "Dark") {
            texture = "Dark Red Jovian 2";
            atmosphere = "#FF6666";
        }
    } else if (subtype == "Hot Jupiter" || subtype == "Hot Neptune") {
        texture = "Hot Jupiter 2";
    } else if (subtype == "Ultra hot Jupiter" || subtype == "Ultra hot Neptune") {
        texture = "Hot Jupiter 4";
    } else if (subtype == "Ice giant") {
        texture = "Cold Jovian 3";
        atmosphere = "#6666FF";
    } else if (subtype == "Neptune-like") {
        texture = "Jovian 6";
        atmosphere = "#a0a0b8";
    } else if (subtype == "Jupiter-like" || subtype == "Gas giant") {
        texture = "Jovian 3";
    }
    SetAtmosphere(model, atmosphere ? Html(atmosphere) : engine::Color::white());
    if (texture != nullptr) {
        SetSurface(model, FindTextureAndSetMaterial(DefaultSystemObjectTextures, texture));
    }
}

// Fills one look record and applies it at the end. A parent whose type contains "pulsar" or
// "neutron", in any letter case, decides the look before the subtype is considered.
void FloatingSpawnerSystem::ApplyTerrestrialLook(const SystemComponent& sc,
                                                 engine::GameObject* model,
                                                 const std::string& parentType) {
    if (model == nullptr) {
        return;
    }
    struct TerrestrialLook {
        std::string texture;
        std::optional<engine::Color> glow;  // none: the template's colour
        engine::Color atmosphere = engine::Color::white();
        float height = -1.0f;
    };
    const std::string lowerParent = Lower(parentType);
    const bool pulsarPlanet = lowerParent.find("pulsar") != std::string::npos ||
                              lowerParent.find("neutron") != std::string::npos;
    const NullableString& subtype = sc.PLANETSUBTYPE;
    // Builds the texture name, for example "earthlike" or "earthlike_tidallock". A subtype that
    // starts using this needs a texture under both names.
    auto tidal = [&sc](const char* name) {
        return std::string(name) + (sc.TIDALLOCK ? "_tidallock" : "");
    };
    TerrestrialLook look;
    if (pulsarPlanet) {
        look = {"pulsarplanet", std::nullopt, Html("#6666FF"), 0.02f};
    } else if (subtype == "Frozen world") {
        look = {"frozenworld", Html("#E6F9FF"), Html("#66FFE3")};
    } else if (subtype == "Earthlike") {
        look = {tidal("earthlike"), std::nullopt, Html("#66B6FF"), 0.05f};
    } else if (subtype == "Venusian") {
        look = {"venusian", Html("#FFFBCC"), Html("#FF6666")};
    } else if (subtype == "Water world") {
        look = {tidal("waterworld"), std::nullopt, Html("#66B6FF"), 0.05f};
    } else if (subtype == "Lava world") {
        look = {tidal("lavaoceans"), Html("#FFD1CC"), Html("#FF6666")};
    } else if (subtype == "Chthonian planet") {
        look = {"chthonian", std::nullopt, Html("#FF6666")};
    } else {
        // Unlisted subtypes are split by temperature: 900 gives "lavaworld", while 849 or a
        // missing value stored as 0 gives "hotbarren".
        look = {sc.EST_TEMPERATURE >= 850.0f ? "lavaworld" : "hotbarren", Html("#FFD1CC")};
    }
    // An empty glow means the template's colour for earthlike and water worlds, but these two
    // kinds get no glow object at all, so the test cannot rely on the glow field.
    if (subtype != "Chthonian planet" && !pulsarPlanet) {
        AddGlow(model->transform(), look.glow);
    }
    SetAtmosphere(model, look.atmosphere, look.height);
    SetSurface(model, FindTextureAndSetMaterial(DefaultSystemObjectTextures, look.texture));
}

// Adds the radial velocity component to the body and appends it to RVScripts.
// CreateSubStellarObject relies on the new entry being the last one. Only a retrograde orbit
// changes the default velocity; otherwise the component keeps its own.
void FloatingSpawnerSystem::addRV(space::FloatingObject* instance, const SystemComponent& sc) {
    if (instance == nullptr) {
        return;
    }
    auto* wobble = instance->gameObject()->AddComponent<RadialVelocitySine>();
    wobble->period = sc.PERIOD_DAYS;
    if (sc.ORBIT_RETROGRADE) {
        wobble->defaultVelocity = -1.0f;
    }
    wobble->smaxis = sc.SMAXIS_AU;
    Append(Scene3Globals::RVScripts, wobble);
}

// Draws the orbit as a scaled mesh under the parent. Xposition moves the ring's centre off the
// parent by the focus distance, and radius is in metres like orbitRadius.
void FloatingSpawnerSystem::addNewOrbitLine(const std::string& objectName,
                                            const std::string& /*objectType*/,
                                            engine::Transform* parent, float Xposition,
                                            float inclination, float radius, engine::Color newCol) {
    if (!OrbitalLinePrefab || parent == nullptr) {
        return;
    }
    engine::GameObject* line = engine::GameObject::Instantiate(OrbitalLinePrefab.get(), parent);
    engine::Transform* transform = line->transform();
    transform->localPosition = engine::Vector3(Xposition, 0.0f, 0.0f);
    transform->localRotation = engine::Quaternion::Euler(inclination, 0.0f, 0.0f);
    // The ring mesh is 3.36 units across.
    transform->localScale = engine::Vector3::one() * (radius / 3.36f);
    line->name = objectName + "_OrbitLine";
    if (auto* renderer = line->GetComponent<space::MeshRenderer>()) {
        // The material is copied before tinting so that the colour applies to this line alone and
        // not to others made from the same template.
        engine::MaterialPtr material = engine::CopyMaterial(renderer->material());
        material->SetMainColor(newCol);
        renderer->SetMaterial(material);
    }
    Append(Scene3Globals::OrbitTrails, line);
}
