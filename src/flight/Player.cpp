// Landing and boarding: the ship turns into the walking character and back.
#include "flight/Player.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string_view>
#include <utility>

#include "builder/Create3DSystemComponent.h"
#include "builder/TerrainPlanetParts.h"
#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "flight/Children.h"
#include "flight/PlayerMovement.h"
#include "model/AppSignals.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/input/PitchYaw.h"
#include "platform/maths/Quaternion.h"
#include "platform/save/SaveFile.h"
#include "platform/services/AudioSource.h"
#include "platform/space/FloatingFollow.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingRigidbody.h"
#include "platform/space/Placement.h"
#include "platform/space/Renderer.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Slider.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"

namespace Orvenna::SectorScene::S3 {

namespace {

using children::ChildOf;
using children::LastChildOf;
using children::SetShown;
using engine::GameObject;
using engine::Vector3;
using engine::Vector3d;
using Parts = Orvenna::TerrainPlanetParts;

// The ship's uniform local scale during a walk. CarryShip sets it and EnterShip replaces it with
// shipScale_.
constexpr float kShipScaleWhileWalking = 20.0f;
// EnterShip resets realGravity with this: 7.0 * -9.81 = -68.67, which is also the field's initial
// value.
constexpr float kEarthGravity = 9.81f;
constexpr double kShortestDirection = 1e-5;
const Vector3 kCameraFollowPosition{0.0f, 0.005f, 0.7f};
constexpr const char* kMoon = "Moon";
constexpr const char* kSinglePlanet = "Single Planet";
constexpr const char* kOceanPrefix = "Ocean";

void LogEntry(const char* method) {
    CommonGlobals::LogAnalyticsEvent("Player", method, "ok");
}

ui::Slider* TimeSlider() {
    return Scene3Globals::PlayerTimeSlider.get();
}

// Adds the component when the object has none, so callers can use the result without a null check.
space::FloatingObject* FloatingOf(GameObject& object) {
    auto* floating = object.GetComponent<space::FloatingObject>();
    return floating != nullptr ? floating : object.AddComponent<space::FloatingObject>();
}

// The first child's animator, where the humanoid models keep theirs.
engine::Animator* FirstChildAnimator(const GameObject& character) {
    GameObject* first = ChildOf(&character, 0);
    return first != nullptr ? first->GetComponent<engine::Animator>() : nullptr;
}

// A zero vector gives LookRotation no heading, so a fixed diagonal stands in for it. The exact
// comparison is enough because both callers of Spawn pass a result of Normalised, which returns an
// exact zero for directions that are too short.
Vector3 LookDirection(Vector3 direction) {
    return direction == Vector3::zero() ? Vector3::one() : direction;
}

// The height of p over a source's own surface, or its distance from the source's centre when
// the source has no terrain.
double SurfaceGap(const space::GravitySource& source, const space::FloatingPosition& p) {
    // The two measures differ: a source without terrain counts from its centre, so it seems
    // farther than its surface is. At 50 above a bare sphere of radius 1000 the gap is 1050, and a
    // terrain surface 900 away wins over it.
    if (const auto* terrain = source.GetComponentInChildren<space::Terrain>()) {
        return terrain->DistanceToSurface(p);
    }
    return space::FloatingPosition::Distance(p, source.Position());
}

// The raw pointers do not notice when a source is destroyed later, so the list is for immediate
// use, as in SwitchPlayer, and not for keeping.
std::vector<space::GravitySource*> LiveSources(
    const std::vector<engine::Ref<space::GravitySource>>& sources) {
    std::vector<space::GravitySource*> live;
    for (const auto& source : sources) {
        if (space::GravitySource* alive = source.get()) {
            live.push_back(alive);
        }
    }
    return live;
}

}  // namespace

Vector3d Player::GravityDirectionFrom(const std::vector<space::GravitySource*>& sources,
                                      const space::FloatingPosition& p) {
    Vector3d d = Vector3d::zero();
    double nearest = std::numeric_limits<double>::infinity();
    for (const space::GravitySource* source : sources) {
        if (source == nullptr || !engine::IsAlive(source)) {
            continue;
        }
        // The source whose surface is nearest pulls the character down.
        const double gap = SurfaceGap(*source, p);
        // A d that is still zero lets the first source in whatever its gap. With gaps of 300, 120
        // and 500 the first is taken, the second replaces it and the third is turned down. If p
        // lies within 1e-5 of the chosen source's centre, d is too short to be a direction, and
        // the next live source replaces it even when it is farther away.
        if (d.sqrMagnitude() < 1e-10 || gap < nearest) {
            d = space::FloatingPosition::Vector(p, source->Position());
            nearest = gap;
        }
    }
    return d;
}

Vector3 Player::Normalised(Vector3d direction) {
    const double length = direction.magnitude();
    // Written as a negated "greater than" so that a NaN length also gives zero; a plain "less or
    // equal" test would let NaN through to the division.
    if (!(length > kShortestDirection)) {
        return Vector3::zero();
    }
    return static_cast<Vector3>(direction / length);
}

// The text that comes with a signal is ignored. The two weather signals pass their own name to
// AddWeather, which is how it can tell a snow hint from a dust hint.
void Player::Awake() {
    ui::Signals::Bind(this, appsignals::ExitShip, [this](const std::string&) { ExitShip(); });
    ui::Signals::Bind(this, appsignals::EnterShip, [this](const std::string&) { EnterShip(); });
    ui::Signals::Bind(this, appsignals::SwitchPlayer,
                      [this](const std::string&) { SwitchPlayer(); });
    ui::Signals::Bind(this, appsignals::WeatherSnow,
                      [this](const std::string&) { AddWeather(appsignals::WeatherSnow.name); });
    ui::Signals::Bind(this, appsignals::WeatherDust,
                      [this](const std::string&) { AddWeather(appsignals::WeatherDust.name); });
}

GameObject* Player::Character() const {
    return Scene3Globals::Player.get();
}

GameObject* Player::Planet() const {
    const space::Terrain* terrain = st.get();
    return terrain != nullptr ? terrain->gameObject()->Parent() : nullptr;
}

space::FloatingPosition Player::ShipPosition() const {
    return space::PlacedPosition(*this);
}

void Player::ExitShip() {
    LogEntry("ExitShip");
    // The walk button stays offered near the surface: a second press while walking would save
    // the zeroed gravity as the one to restore and leave a second character behind.
    if (walking_) {
        return;
    }
    // Set before any character exists, because LoadCharacter may take many frames and a second
    // press in that time must be turned away too.
    walking_ = true;
    Scene3Globals* globals = Scene3Globals::ExistingInstance();
    if (globals != nullptr) {
        SetShown(globals->LeftRollButton, false);
        SetShown(globals->RightRollButton, false);
    }
    // Both flags are cleared before LandOn runs, since LandOn sets isFlagPlaced again for a planet
    // that was already visited.
    Scene3Globals::isLavaWorld = false;
    Scene3Globals::isFlagPlaced = false;
    if (GameObject* last = flag.get()) {
        last->transform()->localScale = Vector3::one();
    }
    // The flight values must be saved before they are zeroed, as EnterShip restores them from
    // here. SetGravity is sent only after the zeroing, so a handler that reads the globals finds
    // the walking values.
    tempGravity = CommonGlobals::gravity;
    tempMass = CommonGlobals::mass;
    CommonGlobals::gravity = 0;
    CommonGlobals::mass = 0;
    ui::Signals::Send(appsignals::DisableCollider);
    ui::Signals::Send(appsignals::SetGravity);

    sliderValueChanged = false;
    // Must be fetched before LandOn, which hands the new terrain to the ship through this
    // reference.
    SpaceShipTerrainObject = GetComponent<space::TerrainObject>();
    LandOn(space::Terrain::FindNearest(ShipPosition()));

    const Vector3d d =
        GravityDirectionFrom(space::GravitySource::EnabledInstances(), ShipPosition());
    Scene3Globals::GravityDirection = Normalised(d);

    // Without a saved character, or while this object is inactive in the hierarchy, the default
    // character is placed at once instead of through a routine. The routine gets the direction at
    // its full length and normalises it itself.
    if (std::optional<std::string> label = LoadSavedSetting<std::string>(sectorkeys::Character);
        label && gameObject()->activeInHierarchy()) {
        StartCoroutine(LoadCharacter(*label, static_cast<Vector3>(d), ShipPosition()));
        return;
    }
    PlaceDefaultCharacter(Scene3Globals::GravityDirection, true, std::nullopt);
}

void Player::LandOn(space::Terrain* terrain) {
    if (terrain != nullptr && terrain->name().starts_with(kOceanPrefix)) {
        // A sea carries nothing: the ground under it does.
        auto* ocean = dynamic_cast<space::TerrainOcean*>(terrain);
        // The name alone does not prove the type. When the cast fails, or the sea has no ground
        // set, the terrain child of the same planet is used instead.
        space::Terrain* ground = ocean != nullptr ? ocean->ground.get() : nullptr;
        if (ground == nullptr) {
            GameObject* sibling = ChildOf(terrain->gameObject()->Parent(), Parts::kTerrain);
            ground = sibling != nullptr ? sibling->GetComponent<space::Terrain>() : nullptr;
        }
        terrain = ground;
    }
    // Stored even when null, so that a landing without ground does not keep the terrain of an
    // earlier one. Planet() then returns null and the steps that depend on it are skipped.
    st = terrain;
    if (terrain == nullptr) {
        return;
    }
    if (space::TerrainObject* own = SpaceShipTerrainObject.get()) {
        own->terrain = terrain;
    }
    GameObject* planet = Planet();
    GameObject* clouds = ChildOf(planet, Parts::kCloudSphere);
    // The flag is raised only when this landing hid the clouds. Boarding therefore does not switch
    // on a cloud sphere that was already off.
    if (clouds != nullptr && clouds->activeSelf()) {
        clouds->SetActive(false);
        cloudsphereExists = true;
    }
    GameObject* holder = planet != nullptr ? planet->Parent() : nullptr;
    // Only x and y count: a holder moved along z alone still passes as centred. EnterShip sets the
    // flag back to true.
    if (holder != nullptr && (holder->transform()->localPosition.x != 0.0f ||
                              holder->transform()->localPosition.y != 0.0f)) {
        Scene3Globals::isTerrainPlanetCenter = false;
    }
    const std::string name = planet != nullptr ? planet->name : "";
    // A planet visited before counts as already flagged, unless multiple flags are allowed.
    for (const std::string& visited : CommonGlobals::visitedPlanets) {
        if (visited == name && !CommonGlobals::multipleFlags) {
            Scene3Globals::isFlagPlaced = true;
        }
    }
}

// Overwrites Scene3Globals::Player without destroying what it held, so a previous character must
// be gone first, as SwitchPlayer sees to. The character appears at the ship's transform position;
// its floating position is applied afterwards.
GameObject* Player::Spawn(const GameObject* prefab, Vector3 direction) {
    if (prefab == nullptr) {
        return nullptr;
    }
    const engine::Quaternion look = engine::Quaternion::LookRotation(LookDirection(direction));
    GameObject* character = GameObject::Instantiate(prefab, transform()->position(), look);
    Scene3Globals::Player = character;
    return character;
}

// A landing passes announce as true and no position; a switch during a walk passes false and the
// place where the old character stood.
void Player::PlaceDefaultCharacter(Vector3 direction, bool announce,
                                   const std::optional<space::FloatingPosition>& position) {
    GameObject* character = Spawn(Scene3Globals::DefaultFemalePrefab.get(), direction);
    if (character == nullptr) {
        engine::Log::Line("Player: no default character to walk with");
        return;
    }
    if (announce) {
        ui::Signals::Send(appsignals::ToggleUIVisibility);
    }
    if (!m_animator || !announce) {
        m_animator = FirstChildAnimator(*character);
    }
    if (engine::Animator* animator = m_animator.get()) {
        animator->SetBool("Idle", false);
    }
    if (position) {
        FloatingOf(*character)->SetPositionAndApply(*position);
    }
    AfterCharacterInstantiation();
}

// The parameters are taken by value because the routine goes on after its caller has returned;
// references to the caller's locals would dangle after the first wait.
engine::Routine Player::LoadCharacter(std::string label, Vector3 direction,
                                      space::FloatingPosition position) {
    auto load = assets::Addressables::LoadAssetAsync<GameObject>(label);
    while (!load.IsDone()) {
        co_await engine::NextFrame{};
    }
    // Callers pass the whole vector to the gravity source, whose length is a distance, so it is
    // brought to unit length here.
    const Vector3 look = Normalised(Vector3d(direction));
    engine::Ref<GameObject> loaded = load.Result();
    if (!loaded) {
        engine::Log::Line("Character \"" + label + "\" cannot be loaded; walking with the default");
        // The key must go before SwitchPlayer is called. SwitchPlayer reads it again, and with the
        // key still there it would start loading the same label once more; without it, it takes
        // the default character.
        save::DeleteKey(sectorkeys::Character);
        SwitchPlayer();
        co_return;
    }
    GameObject* character = Spawn(loaded.get(), look);
    ui::Signals::Send(appsignals::ToggleUIVisibility);
    charType = LoadSavedSetting<std::string>(sectorkeys::Character);
    const std::string saved = charType.value_or("");
    // The label's prefix tells where the model keeps its animator and which idle flag it knows:
    // "Male" models, or no saved label, use the first child and "Idle", while "AlienSoldier" and
    // "Cyborg" models use the root object and "Idle Alien".
    if (!charType || saved.starts_with("Male")) {
        m_animator = FirstChildAnimator(*character);
        if (engine::Animator* animator = m_animator.get()) {
            animator->SetBool("Idle", true);
        }
    } else if (saved.starts_with("AlienSoldier") || saved.starts_with("Cyborg")) {
        m_animator = character->GetComponent<engine::Animator>();
        if (engine::Animator* animator = m_animator.get()) {
            animator->SetBool("Idle Alien", true);
        }
    }
    FloatingOf(*character)->SetPositionAndApply(position);
    AfterCharacterInstantiation();
}

// The last step of both ways to place a character; it expects Scene3Globals::Player to be set by
// Spawn. The order matters: GetTidalLock settles realGravity before the movement receives it, and
// isTidalLock before SetUpTimeSlider tests it.
void Player::AfterCharacterInstantiation() {
    LogEntry("AfterCharacterInstantiation");
    GameObject* character = Character();
    if (character == nullptr) {
        return;
    }
    // This placement comes after the one the callers made and wins over it: the character stands
    // where the ship is now. On a switch, PutShipBack has already moved the ship's body to the old
    // character's position.
    FloatingOf(*character)->SetPositionAndApply(ShipPosition());
    GameObject* planet = Planet();
    if (st && planet != nullptr) {
        if (Scene3Globals::objInfo && Scene3Globals::objInfo->COMPONENT) {
            GetTidalLock(planet->name, *Scene3Globals::objInfo->COMPONENT);
        }
        if (auto* movement = character->GetComponent<PlayerMovement>()) {
            movement->SetGravityVector({0.0f, realGravity, 0.0f});
            movement->SetEnabled(true);
        }
        // The character stands on the same terrain that LandOn gave to the ship.
        if (auto* standing = character->GetComponent<space::TerrainObject>()) {
            standing->terrain = st;
        }
    }
    if (engine::Animator* animator = m_animator.get()) {
        animator->SetBool("Run", false);
    }
    // The character gets its own parent before CarryShip hangs the ship under it, so the ship
    // moves along with the whole branch.
    if (GameObject* parent = PlayerParent.get()) {
        character->transform()->SetParent(parent->transform());
    }
    SetUpTimeSlider();
    CarryShip(*character);
    HookPlanetRotation();
    SwapMoonShip(true);
    if (Scene3Globals* globals = Scene3Globals::ExistingInstance()) {
        globals->HideUIWhenLanding();
    }
    AddWeather("NoSignal");
    GameObject* first = ChildOf(gameObject(), 0);
    // The count is checked first because the last child's index would be -1 for an object without
    // children.
    if (first != nullptr && first->transform()->childCount() > 0) {
        SetShown(ChildOf(first, first->transform()->childCount() - 1), false);
    }
}

void Player::SetUpTimeSlider() {
    ui::Slider* slider = TimeSlider();
    const bool single = Scene3Globals::objInfo && Scene3Globals::objInfo->SYSTEMTYPE &&
                        *Scene3Globals::objInfo->SYSTEMTYPE == kSinglePlanet;
    // On a tidally locked planet or in a single-planet system the time slider is not offered, and
    // the background is shown instead.
    if (Scene3Globals::isTidalLock || single) {
        SetShown(slider != nullptr ? slider->gameObject() : nullptr, false);
        SetShown(Scene3Globals::Background, true);
        return;
    }
    if (slider == nullptr) {
        return;
    }
    slider->gameObject()->SetActive(true);
    // The tip is shown once: the key is saved at the same moment, so later landings find it and
    // leave the tip alone.
    if (!IsSettingSaved(sectorkeys::PlayerTimeSliderTip)) {
        SetShown(ChildOf(slider->gameObject(), 0), true);
        save::Save(sectorkeys::PlayerTimeSliderTip, true);
    }
}

void Player::CarryShip(GameObject& character) {
    if (Scene3Globals* globals = Scene3Globals::ExistingInstance();
        globals != nullptr && globals->CameraFollow) {
        globals->CameraFollow->SetEnabled(false);
    }
    engine::Transform* ship = transform();
    // If the ship already hung under this character, recording its parent now would store the
    // character itself, and PutShipBack would later hang the ship there again instead of where it
    // flew.
    if (ship->parent() != &*character.transform()) {
        shipParent_ = ship->parent();
        shipSiblingIndex_ = ship->GetSiblingIndex();
        shipScale_ = ship->localScale;
    }
    ship->localScale = Vector3::one() * kShipScaleWhileWalking;
    // The ship now moves as a child of the character, so its own body must not drive it as well.
    // EnterShip enables the body again.
    if (auto* body = GetComponent<space::FloatingRigidbody>()) {
        body->SetEnabled(false);
    }
    ship->SetParent(character.transform());
}

void Player::HookPlanetRotation() {
    ui::Slider* slider = TimeSlider();
    GameObject* planet = st ? Planet() : nullptr;
    GameObject* holder = planet != nullptr ? planet->Parent() : nullptr;
    auto* pitchYaw = holder != nullptr ? holder->GetComponent<input::PitchYaw>() : nullptr;
    // Without a PitchYaw on the planet's holder the slider has nothing to turn. All its listeners
    // are removed, so the stored handle is dropped too, since it no longer names a registered
    // listener.
    if (pitchYaw == nullptr) {
        if (slider != nullptr) {
            slider->onValueChanged.RemoveAllListeners();
        }
        sliderListener_.reset();
        return;
    }
    // An added rotation starts at zero, so the planet stays still under the character until
    // something sets a velocity.
    auto* spin = planet->GetComponent<space::AutoRotate>();
    if (spin == nullptr) {
        spin = planet->AddComponent<space::AutoRotate>();
        spin->angularVelocity = Vector3::zero();
    }
    planetRotateScript = spin;
    if (GameObject* inner = ChildOf(planet, Parts::kInnerCloudSphere)) {
        // The rotation of an earlier set-up is removed at once rather than later, so that the
        // inner sphere does not carry two of them when the new one is added.
        if (space::AutoRotate* old = innerCloudsphereRotateScript.get()) {
            engine::DestroyImmediate(old);
        }
        auto* innerSpin = inner->AddComponent<space::AutoRotate>();
        innerSpin->angularVelocity = Vector3::zero();
        innerCloudsphereRotateScript = innerSpin;
    }
    // The holder's own turning is off while the character walks; EnterShip switches it back on
    // unless the planet is tidally locked.
    pitchYaw->SetEnabled(false);
    if (slider == nullptr) {
        return;
    }
    // One listener however often a character is set up on this landing.
    if (sliderListener_) {
        slider->onValueChanged.RemoveListener(*sliderListener_);
    }
    // The listener holds a Ref instead of this because the slider can outlive the player; once the
    // player is gone the call does nothing.
    engine::Ref<Player> self(this);
    sliderListener_ = slider->onValueChanged.AddListener([self](float) {
        if (Player* live = self.get()) {
            live->PlanetRotate();
        }
    });
}

// Does nothing on planets other than the one named "Moon", or when there are no scene globals.
void Player::SwapMoonShip(bool landing) {
    GameObject* planet = Planet();
    Scene3Globals* globals = Scene3Globals::ExistingInstance();
    if (planet == nullptr || planet->name != kMoon || globals == nullptr) {
        return;
    }
    GameObject* root = globals->RocketShip.get();
    const int count = root != nullptr ? root->transform()->childCount() : 0;
    GameObject* picked = nullptr;
    // For a landing the third child is preferred, unless it is itself named "Moon"; otherwise the
    // second is used. With three children, the last named "Moon", child 1 is picked; with two,
    // child 1 as well; with one, none.
    if (!landing) {
        picked = ChildOf(root, 1);
    } else if (count > 2 && ChildOf(root, 2)->name != kMoon) {
        picked = ChildOf(root, 2);
    } else if (count >= 2) {
        picked = ChildOf(root, 1);
    }
    // The picked object's first two children are alternatives: the first is shown after a landing,
    // the second after boarding.
    SetShown(ChildOf(picked, 0), landing);
    SetShown(ChildOf(picked, 1), !landing);
}

// Searches the component tree depth first for the planet's name, looking into children before
// moons. Without a match, isTidalLock and realGravity keep their values.
void Player::GetTidalLock(const std::string& name, const std::vector<ComponentPtr>& components) {
    for (const ComponentPtr& component : components) {
        if (!component) {
            continue;
        }
        if (component->NAME && *component->NAME == name) {
            Scene3Globals::isTidalLock = component->TIDALLOCK;
            // Surface gravity in Earth gravities; the walk's own factor stands for the 9.81.
            if (component->GRAVITY != 0.0f) {
                // With a mass of 7 and a GRAVITY of 0.38 this gives -2.66; the minus sign points
                // it down the y axis. A GRAVITY of zero counts as not given and leaves the current
                // value.
                realGravity = characterMass * -component->GRAVITY;
            }
            // Ends only this level of the search. The outer levels go on with their remaining
            // components, so if a name occurs in several branches the last one visited decides.
            return;
        }
        if (component->CHILDREN) {
            GetTidalLock(name, *component->CHILDREN);
        }
        if (component->MOONCHILDREN) {
            GetTidalLock(name, *component->MOONCHILDREN);
        }
    }
}

void Player::SwitchPlayer() {
    LogEntry("SwitchPlayer");
    // A character chosen while flying walks at the next landing; the ship stays as it is.
    if (!walking_) {
        return;
    }
    std::optional<space::FloatingPosition> remembered;
    if (GameObject* character = Character()) {
        if (GameObject* parent = PlayerParent.get()) {
            character->transform()->SetParent(parent->transform());
        }
        space::FloatingObject* floating = FloatingOf(*character);
        // The position is read only after the character has been moved to its own parent and its
        // position applied, and it is copied because the character is destroyed below.
        floating->ApplyPosition();
        remembered = floating->position;
    }
    // Without a character the ship stays where it is.
    const space::FloatingPosition position = remembered.value_or(ShipPosition());
    // Has to happen before the character is destroyed: the ship is its child during the walk and
    // would be destroyed with it.
    PutShipBack(position);

    const Vector3d d = GravityDirectionFrom(LiveSources(CommonGlobals::GravitySources), position);
    Scene3Globals::GravityDirection = Normalised(d);
    if (GameObject* character = Character()) {
        engine::Destroy(character);
        // Cleared at once, so that Character() returns null until Spawn sets the new one, which
        // may be many frames later.
        Scene3Globals::Player = nullptr;
    }
    if (std::optional<std::string> label = LoadSavedSetting<std::string>(sectorkeys::Character);
        label && gameObject()->activeInHierarchy()) {
        StartCoroutine(LoadCharacter(*label, static_cast<Vector3>(d), position));
        return;
    }
    PlaceDefaultCharacter(Scene3Globals::GravityDirection, false, position);
}

void Player::PutShipBack(const std::optional<space::FloatingPosition>& position) {
    engine::Transform* ship = transform();
    // The sibling index counts within a parent, so it is set after the move. If the old parent no
    // longer exists, the ship goes to the top of the scene.
    if (engine::Transform* parent = shipParent_.get()) {
        ship->SetParent(parent);
        ship->SetSiblingIndex(shipSiblingIndex_);
    } else {
        ship->SetParent(nullptr);
    }
    auto* body = GetComponent<space::FloatingRigidbody>();
    // Without a position the ship only changes its parent, as when EnterShip finds no character.
    if (body != nullptr && position) {
        body->SetPositionAndApply(*position);
    }
}

void Player::EnterShip() {
    LogEntry("EnterShip");
    // Boarding a ship that is flying would give it a gravity saved at an older landing.
    if (!walking_) {
        return;
    }
    walking_ = false;
    Scene3Globals::isSwimming = false;
    if (space::TerrainObject* own = SpaceShipTerrainObject.get()) {
        // Enabled only for the hand-over; DelayedDisableTerrainObject, started at the end,
        // switches it off again.
        own->SetEnabled(true);
    }
    if (GameObject* last = flag.get()) {
        last->transform()->localScale = Vector3::one() * 0.05f;
    }
    // Undoes the value GetTidalLock set for this planet. A later planet with a GRAVITY of zero
    // then starts from -68.67 and not from the last planet's figure.
    realGravity = characterMass * -kEarthGravity;
    if (space::AutoRotate* spin = planetRotateScript.get()) {
        // The planet is stopped before the character's position is read below; it gets a very slow
        // turn again once the ship is back.
        spin->angularVelocity = Vector3::zero();
    }
    if (space::AutoRotate* inner = innerCloudsphereRotateScript.get()) {
        engine::Destroy(inner);
    }
    if (cloudsphereExists) {
        cloudsphereExists = false;
        GameObject* planet = st ? Planet() : nullptr;
        GameObject* clouds = ChildOf(planet, Parts::kCloudSphere);
        GameObject* inner = ChildOf(planet, Parts::kInnerCloudSphere);
        // On a Jovian core the clouds stay hidden, though the flag has been cleared already.
        if (clouds != nullptr && !Scene3Globals::isJovianCore) {
            clouds->SetActive(true);
            if (inner != nullptr) {
                // The clouds take over the rotation the inner sphere reached during the walk, so
                // that the two line up when they reappear. Only the inner sphere's rotation
                // component was destroyed, so its transform can still be read.
                clouds->transform()->localRotation = inner->transform()->localRotation;
            }
        }
    }
    if (ui::Slider* slider = TimeSlider()) {
        slider->SetValue(0.0f);
    }
    // Cleared after the slider is set to zero, so that a change of the flag by the slider's
    // listener does not last beyond boarding.
    sliderValueChanged = false;

    std::optional<space::FloatingPosition> position;
    GameObject* character = Character();
    if (character != nullptr) {
        if (GameObject* parent = PlayerParent.get()) {
            character->transform()->SetParent(parent->transform());
        }
        space::FloatingObject* floating = FloatingOf(*character);
        floating->DerivePosition();
        floating->ApplyPosition();
        position = floating->position;
    }
    // As in SwitchPlayer, the ship must leave the character before the character is destroyed
    // further down.
    PutShipBack(position);
    if (character != nullptr) {
        if (auto* body = GetComponent<space::FloatingRigidbody>()) {
            // The flight stick may have pushed the parked body: the ship starts again at rest.
            body->SetVelocity(Vector3d::zero());
            body->angularVelocity = Vector3d::zero();
            body->SetEnabled(true);
        }
    }

    Scene3Globals::isTerrainPlanetCenter = true;
    Scene3Globals* globals = Scene3Globals::ExistingInstance();
    if (globals != nullptr) {
        SetShown(globals->LeftRollButton, true);
        SetShown(globals->RightRollButton, true);
    }
    // Restored before SetGravity is sent near the end, so that handlers which read the globals
    // find the flight values.
    CommonGlobals::gravity = tempGravity;
    CommonGlobals::mass = tempMass;
    // The saved scale is relative to the ship's old parent, so it is set only after PutShipBack
    // has hung the ship there.
    transform()->localScale = shipScale_;

    if (globals != nullptr && globals->CameraFollow) {
        space::FloatingFollow* follow = globals->CameraFollow.get();
        // CarryShip switched the camera follow off. It starts again with a fixed offset, no
        // rotation of its own and the ship's body as its target.
        follow->SetEnabled(true);
        follow->localRotation = engine::Quaternion::identity();
        follow->localPosition = Vector3d(kCameraFollowPosition);
        follow->target = GetComponent<space::FloatingRigidbody>();
    }
    if (character != nullptr) {
        engine::Destroy(character);
        Scene3Globals::Player = nullptr;
    }
    if (space::AutoRotate* spin = planetRotateScript.get()) {
        spin->angularVelocity = {0.0f, 0.000001f, 0.0f};
    }
    if (ui::Slider* slider = TimeSlider()) {
        slider->gameObject()->SetActive(false);
    }
    if (st) {
        GameObject* planet = Planet();
        GameObject* holder = planet != nullptr ? planet->Parent() : nullptr;
        auto* pitchYaw = holder != nullptr ? holder->GetComponent<input::PitchYaw>() : nullptr;
        if (pitchYaw != nullptr && !Scene3Globals::isTidalLock) {
            pitchYaw->SetEnabled(true);
        }
        SwapMoonShip(false);
    }
    ui::Signals::Send(appsignals::SetGravity);
    ui::Signals::Send(appsignals::EnableCollider);
    StartCoroutine(DelayedDisableTerrainObject());
    if (GameObject* parent = PlayerParent.get()) {
        if (auto* audio = parent->GetComponent<services::AudioSource>()) {
            audio->SetEnabled(false);
        }
    }
}

// Despite the name, true shows the character and false hides it.
void Player::HidePlayer(bool value) {
    GameObject* character = Character();
    if (character == nullptr) {
        return;
    }
    for (auto* skinned : character->GetComponentsInChildren<space::SkinnedMeshRenderer>(true)) {
        skinned->SetEnabled(value);
    }
    // The ship is a child of the character during a walk, so its mesh renderers are switched here
    // too unless their names contain "(Clone)". Skinned renderers are switched whatever their
    // name.
    for (auto* mesh : character->GetComponentsInChildren<space::MeshRenderer>(true)) {
        // Weather and effects made from templates stay visible.
        if (mesh->name().find("(Clone)") == std::string::npos) {
            mesh->SetEnabled(value);
        }
    }
}

engine::Routine Player::DelayedDisableTerrainObject() {
    // The reference is read only after the wait, because the ship's terrain object may be gone by
    // then.
    co_await engine::WaitForSeconds{0.05f};
    if (space::TerrainObject* own = SpaceShipTerrainObject.get()) {
        own->SetEnabled(false);
    }
}

}  // namespace Orvenna::SectorScene::S3
