/*
 * Turns one catalogue record into the 3D object the ship visits, and can build the same object
 * again on request. CreateObject stores its arguments, resets the state shared with the rest of
 * the scene, sorts the body into a Kind and then runs the matching builder method; close pairs
 * take their own path because their two partners must first be looked up. The reset has to come
 * before the builder, since builders draw random numbers and may change the flags it sets.
 * RecreateObject destroys the listed visuals, repeats the build from the stored arguments and
 * keeps the result hidden until a coroutine shows it after a short wait.
 */
#include "builder/Create3DSystemComponent.h"

#include <chrono>
#include <utility>

#include "builder/BodyKinds.h"
#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Random.h"
#include "platform/space/Planet.h"
#include "platform/space/Ring.h"
#include "platform/ui/Signals.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene {

namespace {

using namespace bodykinds;

constexpr int kRingQueue = 3002;
// While the Solar System is shown round the Sun, its rings draw with the gas giants.
constexpr int kSolCenterQueue = 3000;
// Seconds between a rebuild and the moment its result and the refresh button appear.
constexpr float kRefreshDelay = 1.0f;

// The millisecond part of the clock, 0 to 999; a time zone moves whole minutes only.
int MillisecondPart() {
    const auto sinceEpoch = engine::Clock::Now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    // C++ keeps the sign of the dividend in a remainder, so a clock before the epoch would give a
    // negative value: -1 ms gives -1, then 999 after adding 1000. The outer remainder brings
    // ordinary values back into range, for example 250 to 1250 to 250.
    return static_cast<int>(((ms % 1000) + 1000) % 1000);
}

// The star test: everything is a star but the kinds the table builds in their own way, and a
// rogue giant (a planet alone in its system, not rocky) is built as a star turned gas giant.
bool IsStar(const SystemComponent& sc, const ObjectInfo* system) {
    const NullableString& type = sc.TYPE;
    // This has to come before the loop below, which rejects every kPlanet and would leave a rogue
    // giant to the planet builder.
    if (Is(type, kPlanet) && system != nullptr && Is(system->SYSTEMTYPE, kSinglePlanet) &&
        !Is(sc.PLANETTYPE, kTerrestrial)) {
        return true;
    }
    for (const char* kind : {kStellarBlackHole, kMassCenter, kPlanet, kDwarfPlanet, kNatural}) {
        if (Is(type, kind)) {
            return false;
        }
    }
    // A star is what remains after the exclusions, so a TYPE that none of these tests recognises
    // is built as a star too.
    return !(IsMagnetar(type) || IsPulsar(type) || IsDiskOrBelt(type) || IsNucleus(type));
}

// The kinds that are not stars, in the order the first match wins.
struct KindRow {
    // A plain function pointer is enough because the lambdas in the table capture nothing, which
    // lets them stand beside named tests such as IsNucleus.
    bool (*matches)(const NullableString& type);
    Create3DSystemComponent::Kind kind;
};
const KindRow kKindRows[] = {
    {[](const NullableString& t) { return Is(t, kStellarBlackHole); },
     Create3DSystemComponent::Kind::StellarBlackHole},
    {&IsNucleus, Create3DSystemComponent::Kind::Nucleus},
    {&IsDiskOrBelt, Create3DSystemComponent::Kind::Placeholder},
    {&IsMagnetar, Create3DSystemComponent::Kind::Magnetar},
    {&IsPulsar, Create3DSystemComponent::Kind::Pulsar},
    {[](const NullableString& t) { return Is(t, kPlanet) || Is(t, kDwarfPlanet); },
     Create3DSystemComponent::Kind::Planet},
};

std::string NameOf(const SystemComponent& sc) {
    return sc.NAME.value_or("");
}

}  // namespace

void Create3DSystemComponent::Start() {
    CommonGlobals::LogAnalyticsEvent("Create3DSystemComponent", "StartFunction", "ok");
    ui::Signals::Send(appsignals::UpgradeShipSpeed);
}

// Decides in three steps: pair, star, then the table. The order matters, since a star that belongs
// to a pair would otherwise be built alone.
Create3DSystemComponent::Kind Create3DSystemComponent::KindOf(const SystemComponent& sc,
                                                              const NullableString& pairtype,
                                                              const ObjectInfo* system) {
    // A kPCEB pair, or a planet visited with a pair kind, falls through and is built by its own
    // TYPE as a single body.
    if (pairtype && *pairtype != kPCEB && !Is(sc.TYPE, kPlanet)) {
        return Kind::Pair;
    }
    if (IsStar(sc, system)) {
        return Kind::Star;
    }
    for (const KindRow& row : kKindRows) {
        if (row.matches(sc.TYPE)) {
            return row.kind;
        }
    }
    // Mass centres and natural moons end here: IsStar rejects them and no row of the table takes
    // them.
    return Kind::Nothing;
}

Create3DSystemComponent::Builder Create3DSystemComponent::BuilderOf(Kind kind) {
    switch (kind) {
        case Kind::Star:
            return &Create3DSystemComponent::CreateStar;
        case Kind::StellarBlackHole:
            return &Create3DSystemComponent::CreateStellarBlackHole;
        case Kind::Nucleus:
            return &Create3DSystemComponent::CreateNucleus;
        case Kind::Placeholder:
            return &Create3DSystemComponent::CreatePlaceholder;
        case Kind::Magnetar:
            return &Create3DSystemComponent::CreateMagnetar;
        case Kind::Pulsar:
            return &Create3DSystemComponent::CreatePulsar;
        case Kind::Planet:
            return &Create3DSystemComponent::CreatePlanet;
        // A pair has no entry because its build needs the pair kind, which the Builder signature
        // does not carry; CreateObject handles it before asking for a builder.
        case Kind::Pair:
        case Kind::Nothing:
            break;
    }
    return nullptr;
}

void Create3DSystemComponent::ResetSharedState() {
    Scene3Globals::JovianParent = nullptr;
    Scene3Globals::showLandingButton = true;
    Scene3Globals::FlightModeTexts.clear();
    SpecificMoon = nullptr;

    // The seed has 1000 possible values, and it must be set before the builder makes its first
    // random choice.
    engine::Random::InitState(MillisecondPart());

    space::Ring* ring = RingPrefab ? RingPrefab->GetComponent<space::Ring>() : nullptr;
    if (ring != nullptr && ring->sourceMaterial) {
        // The queue is written to the prefab's source material, which outlives a single build, so
        // both cases assign it. Otherwise rings would keep the Solar System value after the view
        // changes.
        ring->sourceMaterial->renderQueue =
            Scene3Globals::isSolCenter ? kSolCenterQueue : kRingQueue;
    }
    if (Scene3Globals::isSolCenter) {
        if (const engine::MaterialPtr& jovian = Scene3Globals::Instance()->JovianMat) {
            jovian->renderQueue = kSolCenterQueue;
        }
    }

    HalcyraGlobals::ParentScale = 0.0f;
    HalcyraGlobals::ParentSize = 0.0f;
    CommonGlobals::GravitySources = {};
}

engine::GameObject* Create3DSystemComponent::CreateObject(SysComp sc, NullableString pairtype,
                                                          NullableString parentType) {
    CommonGlobals::CurrentPlanetTypes.clear();
    // The arguments are kept before the body is checked, so a later rebuild repeats this request
    // even if it built nothing.
    currentSysComp = sc;
    currentPairType = pairtype;
    currentParent = parentType;
    ResetSharedState();

    if (!sc.second) {
        engine::Log::Line("Create3DSystemComponent: no body to build");
        return nullptr;
    }
    SystemComponent& body = *sc.second;
    const Kind kind = KindOf(body, pairtype, Scene3Globals::objInfo.get());
    if (kind == Kind::Pair) {
        return CreatePairFor(body, *pairtype);
    }
    // White dwarfs take the colour of class "DA" whatever their BASE1 says.
    const engine::Color color =
        CommonGlobals::GetColor(Is(body.TYPE, kWhiteDwarf) ? NullableString("DA") : body.BASE1);
    const Builder builder = BuilderOf(kind);
    if (builder == nullptr) {
        return nullptr;
    }
    return (this->*builder)(body, color);
}

// Finds the two partners, either among the body's own children or as the first two top-level
// components of the system, and passes them on in list order: the first as accretor, the second as
// donor.
engine::GameObject* Create3DSystemComponent::CreatePairFor(SystemComponent& sc,
                                                           const std::string& pairtype) {
    const ObjectInfo* system = Scene3Globals::objInfo.get();
    if (system == nullptr) {
        engine::Log::Line("Create3DSystemComponent: no system is shown for the pair " + NameOf(sc));
        return nullptr;
    }
    // Stands in for a missing list. The references below may bind to it, so it must outlive them.
    const std::vector<ComponentPtr> none;
    const std::vector<ComponentPtr>& top = system->COMPONENT ? *system->COMPONENT : none;
    const bool massive = !top.empty() && top[0] && Is(top[0]->TYPE, kSupermassiveBlackHole);
    const bool listedType = Is(system->SYSTEMTYPE, kSingleStar) ||
                            Is(system->SYSTEMTYPE, kBinarySystem) ||
                            Is(system->SYSTEMTYPE, kSinglePlanet);
    // In a plain binary the top-level entries are themselves the partners. In a system of an
    // unlisted type, or one led by a supermassive black hole, the visited body is a node whose
    // CHILDREN hold them.
    const bool ownMembers = massive || !listedType;
    const std::vector<ComponentPtr>& members =
        ownMembers ? (sc.CHILDREN ? *sc.CHILDREN : none) : top;
    // A record without both partners would otherwise be read past its end.
    if (members.size() < 2 || !members[0] || !members[1]) {
        engine::Log::Line("Create3DSystemComponent: the " + pairtype + " pair " +
                          (ownMembers ? NameOf(sc) : system->NAME.value_or("")) +
                          " lacks its two partners; nothing is built");
        return nullptr;
    }
    if (ownMembers) {
        // The system's own type describes more than this pair, so the pair is passed on as a
        // binary under the body's name.
        return CreateStellarPair(sc.NAME, pairtype, NullableString(kBinarySystem), members[0],
                                 members[1]);
    }
    return CreateStellarPair(system->NAME, pairtype, system->SYSTEMTYPE, members[0], members[1]);
}

engine::GameObject* Create3DSystemComponent::CreatePlaceholder(SystemComponent& sc,
                                                               engine::Color color) {
    (void)color;
    // ResetSharedState has just set this to true, so it must be cleared after the reset, as it is
    // here.
    Scene3Globals::showLandingButton = false;
    engine::GameObject* placeholder = engine::GameObject::Create(NameOf(sc), ShipRoot());
    placeholder->SetActive(false);
    return placeholder;
}

// Gives null for an unset prefab, so callers must check the result before using it.
engine::GameObject* Create3DSystemComponent::Instantiate(
    const engine::Ref<engine::GameObject>& prefab, engine::Transform* parent) const {
    if (!prefab) {
        return nullptr;
    }
    return engine::GameObject::Instantiate(prefab.get(), parent);
}

engine::Transform* Create3DSystemComponent::ShipRoot() const {
    Scene3Globals* globals = Scene3Globals::Instance();
    engine::GameObject* ship = globals ? globals->RocketShip.get() : nullptr;
    return ship ? ship->transform() : nullptr;
}

void Create3DSystemComponent::RecreateObject() {
    useSameMoonOrbitAngle = true;
    if (RefreshButton) {
        RefreshButton->SetActive(false);
    }
    // Stars and pair roots go too: a rebuild must not leave the last root in the scene.
    CommonGlobals::DestroyObjectsInList(Scene3Globals::RocketVisuals);
    // Both lists are emptied of their objects before CreateObject runs; afterwards the new visuals
    // could be destroyed with the old ones.
    CommonGlobals::DestroyObjectsInList(Scene3Globals::RocketStarVisuals);
    engine::GameObject* built = CreateObject(currentSysComp, currentPairType, currentParent);
    Scene3Globals::go = built;
    // A build can yield null, for example for a mass centre or a pair lacking a partner; the
    // shield and the delayed refresh still run then, so the button comes back.
    if (built != nullptr) {
        built->SetActive(false);
    }
    if (FakeShield) {
        FakeShield->SetActive(true);
    }
    StartCoroutine(DelayedRefreshButton());
}

engine::Routine Create3DSystemComponent::DelayedRefreshButton() {
    co_await engine::WaitForSeconds{kRefreshDelay};
    // The root is read from the shared reference after the wait, not carried over from
    // RecreateObject, so whatever is current by then is shown.
    if (engine::GameObject* visited = Scene3Globals::go.get()) {
        visited->SetActive(true);
    }
    for (const auto& entry : Scene3Globals::RocketVisuals) {
        engine::GameObject* visual = entry.get();
        // Low-resolution planet spheres stay as the planet's visibility rules left them.
        if (visual != nullptr && visual->GetComponent<space::Planet>() == nullptr) {
            visual->SetActive(true);
        }
    }
    // The button was hidden when the rebuild began and returns after the visuals are shown, so it
    // cannot start a second rebuild during the wait.
    if (RefreshButton) {
        RefreshButton->SetActive(true);
    }
    if (FakeShield) {
        FakeShield->SetActive(false);
    }
}

}  // namespace Orvenna::SectorScene
