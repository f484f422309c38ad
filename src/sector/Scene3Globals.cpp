/*
 * Moves the references that the scene filled in on one instance into statics at scene start, then
 * serves small operations on them: showing and hiding controls, applying saved settings and
 * building name labels. Statics read before Start has published them hold defaults or an earlier
 * scene's handles. Two statics steer the controls: isUIShown says whether they are wanted, and
 * Player, when alive, selects the walking controls over the flight ones. Delayed operations wait
 * first and check the scene afterwards, since it may have changed meanwhile.
 */
#include "sector/Scene3Globals.h"

#include <utility>

#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/SceneNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Terrain.h"
#include "platform/text/Case.h"
#include "platform/ui/Signals.h"
#include "sector/SectorKeys.h"

namespace {

// Font size of the labels that are never listed with the system's name plates.
constexpr float kUnlistedFontSize = 16.0f;
// The rich label's vertical alignment flags (its horizontal ones sit below them).
constexpr int kVerticalAlignmentMask = 0xFF00;
constexpr float kShipCameraDelay = 0.5f;
constexpr float kWarpOutDelay = 1.0f;

}  // namespace

void Scene3Globals::Awake() {
    Singleton<Scene3Globals>::Awake();
    // The handlers ignore the text sent with the signal and read statics, so a sender sets
    // isUIShown, or HalcyraGlobals::jovianDust for the dust, before it sends.
    ui::Signals::Bind(this, appsignals::ToggleUIVisibility,
                      [this](const std::string&) { ToggleUIVisibility(); });
    ui::Signals::Bind(this, appsignals::JovianDust,
                      [this](const std::string&) { SetJovianDust(); });
    ui::Signals::Bind(this, appsignals::InvertJump, [this](const std::string&) { InvertJump(); });
}

void Scene3Globals::Start() {
    CommonGlobals::SceneShipParent = SceneShipParent ? SceneShipParent->gameObject() : nullptr;
    SetUpJoysticks();
    // Has to precede the scene test below: ExitSystemButton is a static, and until it is published
    // hiding it would act on an old handle or on none.
    PublishReferences();
    if (CommonGlobals::scene == 0) {
        SetShown(SearchButton, false);
        SetShown(ExitSystemButton, false);
    }
    if (!CommonGlobals::switchJoysticks) {
        SwapJoystickCaptions();
    }
    ShowFirstJoystickTips();
    ApplyCountryFlag();
}

// Overwrites without testing, so a field left unset in the scene clears its static instead of
// leaving an earlier scene's handle there.
void Scene3Globals::PublishReferences() {
    Scene3 = scene3;
    ExitSystemButton = exitSystemButton;
    Background = background;
    RichBillboardText = richBillboardText;
    BlackHolePrefab = blackHolePrefab;
    BeltPrefab = beltPrefab;
    PCEBPrefab = pcebPrefab;
    DefaultFemalePrefab = defaultFemalePlayerPrefab;
    TeardropPrefab = teardropPrefab;
    FunnelPrefab = funnelPrefab;
    MagnetarPrefab = magnetarPrefab;
    PulsarPrefab = pulsarPrefab;
    PulsarJetPrefab = pulsarJetPrefab;
    TextAbovePrefab = textAbovePrefab;
    AlienScreamPrefab = alienScreamPrefab;
    MaleScreamPrefab = maleScreamPrefab;
    FemaleScreamPrefab = femaleScreamPrefab;
    CyborgScreamPrefab = cyborgScreamPrefab;
    OuterCore = outerCore;
    Arc = arc;
    PCEBcolorless = pcebColorless;
    TimeSlider = timeSlider;
    PlayerTimeSlider = playerTimeSlider;
    InfoPanelCurrentObject = infoPanelCurrentObject;
    MC = mc;
    Scene3MaintainDistance = scene3MaintainDistance;
    CurrentOptionText = currentOptionText;
    UnknownStarSprite = unknownStarSprite;
    DefaultStarSprite = defaultStarSprite;
    LdwarfStarSprite = ldwarfStarSprite;
    YdwarfStarSprite = ydwarfStarSprite;
    SystemSpawner = systemSpawner;
    Create3DComponentScript = create3DComponentScript;
}

// Assigns both statics from the instance's own fields instead of exchanging them, so running this
// again after the setting changes gives the right pairing whatever it was before.
void Scene3Globals::SetUpJoysticks() {
    const bool swapped = CommonGlobals::switchJoysticks;
    CommonGlobals::lookJoystick = swapped ? moveJoystick : lookJoystick;
    CommonGlobals::moveJoystick = swapped ? lookJoystick : moveJoystick;
}

// Exchanges what the labels hold at the moment, so a second call undoes the first. A pair with one
// label missing is left alone, since the exchange needs both.
void Scene3Globals::SwapJoystickCaptions() {
    if (LookJoystickRichText && MoveJoystickRichText) {
        // Kept as a copy because the next line overwrites the look label's text.
        std::string look = LookJoystickRichText->text();
        LookJoystickRichText->SetText(MoveJoystickRichText->text());
        MoveJoystickRichText->SetText(std::move(look));
    }
    if (LookJoystickText && MoveJoystickText) {
        std::swap(LookJoystickText->text, MoveJoystickText->text);
    }
}

void Scene3Globals::ShowFirstJoystickTips() {
    // The key's presence alone counts, whatever its value. It is written when the tips appear, not
    // when they are dismissed, so they do not come back on the next start.
    if (save::KeyExists("joysticktips")) {
        return;
    }
    SetShown(LookJoystickTooltip, true);
    SetShown(MoveJoystickTooltip, true);
    save::Save("joysticktips", true);
}

void Scene3Globals::ApplyCountryFlag() {
    if (!save::KeyExists(sectorkeys::SelectedCountry) || !FlagMat) {
        return;
    }
    std::string country;
    try {
        // Country names are the user's choice from data in many languages.
        country = text::FoldCase(save::Load<std::string>(sectorkeys::SelectedCountry));
    } catch (const save::LoadError& error) {
        engine::Log::Line(std::string("Scene3Globals: ") + error.what());
        // After a failed load the material keeps the texture it has.
        return;
    }
    for (const engine::TexturePtr& texture : FlagTex) {
        // Both names are folded, so "france" finds a texture named "France". The loop runs on
        // after a match, so of two textures with the same name the later one stays.
        if (texture && text::FoldCase(texture->name) == country) {
            FlagMat->SetTexture("_MainTex", texture);
        }
    }
}

void Scene3Globals::HideUIWhenLanding() {
    SetShown(ExitFlightModeButton, false);
    SetShown(HideShipButton, false);
    SetShown(FlightModeSettingsButton, false);
}

void Scene3Globals::ResetLavaWorld() {
    isLavaWorld = false;
}

void Scene3Globals::SetLights(bool value) {
    isLightOn = value;
}

void Scene3Globals::SetUIShown(bool status) {
    // Only records the wish; the controls change when ToggleUIVisibility next reads it.
    isUIShown = status;
}

void Scene3Globals::HideJoystickTooltip(int value) {
    if (value == 2) {
        SetShown(LookJoystickTooltip, false);
    } else if (value == 1) {
        SetShown(MoveJoystickTooltip, false);
    }
}

void Scene3Globals::AskRating() {
    if (!CommonGlobals::itsRatingTime || CommonGlobals::duringTutorial ||
        save::KeyExists(sectorkeys::Rating2)) {
        return;
    }
    SetShown(RatingPopup, true);
    // Saved as soon as the popup is due to appear, so the user is not asked again even without
    // having answered.
    save::Save("rating", true);
    save::Save(sectorkeys::Rating2, true);
}

void Scene3Globals::SetJovianDust() {
    engine::GameObject* field = JovianStarfield.get();
    // The child count is tested because GetChild(0) below needs a first child; the dust is that
    // child, and the field itself stays as it is.
    if (field == nullptr || field->transform()->childCount() == 0) {
        return;
    }
    field->transform()->GetChild(0)->gameObject()->SetActive(HalcyraGlobals::jovianDust);
}

// Flips nothing: it applies the current isUIShown, so sending the signal twice leaves the same
// controls on screen.
void Scene3Globals::ToggleUIVisibility() {
    if (isUIShown) {
        ShowUI();
    } else {
        HideUI();
    }
}

void Scene3Globals::ShowUI() {
    if (Player) {
        SetShown(ExitPlayerModeButton, true);
        SetShown(HidePlayerButton, true);
        SetShown(FlagMenuButton, true);
        SetShown(CharacterMenuButton, true);
        // Without a record there is no system type to rule the slider out.
        bool singlePlanet = objInfo && objInfo->SYSTEMTYPE == "Single Planet";
        // When the slider is ruled out it is not hidden here, only left in its present state.
        if (!isTidalLock && !singlePlanet && PlayerTimeSlider) {
            PlayerTimeSlider->gameObject()->SetActive(true);
        }
        return;
    }
    SetShown(ExitFlightModeButton, true);
    SetShown(FlightModeSettingsButton, true);
    SetShown(HideShipButton, true);
    SetShown(ShipMenuButton, true);
    SetFlightModeTextsShown(true);
}

// Hides more than ShowUI brings back: PlaceFlagButton, and in flight PlayerWalkButton, stay hidden
// until something else shows them.
void Scene3Globals::HideUI() {
    if (Player) {
        SetShown(ExitPlayerModeButton, false);
        SetShown(HidePlayerButton, false);
        if (PlayerTimeSlider) {
            PlayerTimeSlider->gameObject()->SetActive(false);
        }
        SetShown(CharacterMenuButton, false);
        SetShown(FlagMenuButton, false);
        SetShown(PlaceFlagButton, false);
        return;
    }
    SetShown(ExitFlightModeButton, false);
    SetShown(FlightModeSettingsButton, false);
    SetShown(HideShipButton, false);
    SetShown(ShipMenuButton, false);
    SetShown(PlayerWalkButton, false);
    SetShown(PlaceFlagButton, false);
    // Cleared along with the button; ShowUI does not set it again.
    showPlayerButton = false;
    SetFlightModeTextsShown(false);
}

void Scene3Globals::SetFlightModeTextsShown(bool shown) {
    for (const auto& label : FlightModeTexts) {
        // The list is static and can outlast the labels of a closed scene, so dead handles are
        // passed over.
        if (engine::Component* live = label.get()) {
            live->gameObject()->SetActive(shown);
        }
    }
}

// An unset or destroyed object is skipped, which lets callers pass scene references without
// testing them.
void Scene3Globals::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.get()) {
        live->SetActive(shown);
    }
}

void Scene3Globals::InvertJump() {
    if (PlayerJumpButton) {
        // Mirrors the button about its parent's origin: x = 120 becomes -120, and a second call
        // puts it back.
        PlayerJumpButton->localPosition.x = -PlayerJumpButton->localPosition.x;
    }
}

void Scene3Globals::CheckPlanetGraphicsLevel() {
    if (!HalcyraGlobals::useTerrainPlanets || !RocketShip) {
        return;
    }
    for (space::Terrain* terrain : RocketShip->GetComponentsInChildren<space::Terrain>(true)) {
        // A sea keeps the resolution and detail of its own.
        if (dynamic_cast<space::TerrainOcean*>(terrain) != nullptr) {
            continue;
        }
        // The settings are copied into each terrain, so a later change to them calls for another
        // run.
        terrain->smallestTriangleSize = HalcyraGlobals::triangleSize;
        terrain->resolution = HalcyraGlobals::terrainResolution;
        terrain->detail = HalcyraGlobals::terrainDetail;
    }
}

// Looks for the starfield on the backdrop's first child alone, and does nothing when the backdrop,
// that child or the component is absent.
void Scene3Globals::SetBackgroundNoStars(int value) {
    engine::GameObject* backdrop = Background.get();
    if (backdrop == nullptr || backdrop->transform()->childCount() == 0) {
        return;
    }
    auto* stars =
        backdrop->transform()->GetChild(0)->gameObject()->GetComponent<space::Starfield>();
    if (stars != nullptr) {
        stars->starCount = value;
    }
}

void Scene3Globals::SaveResultsCloseButton() {
    save::Save("ShowResultsCloseButton", true);
}

void Scene3Globals::ShowSpaceShipGO() {
    StartCoroutine(ShowSpaceShipRoutine());
}

engine::Routine Scene3Globals::ShowSpaceShipRoutine() {
    co_await engine::WaitForSeconds{kShipCameraDelay};
    // Checked after the wait because a menu may have been opened during it; the ship camera and
    // canvas are then not switched on behind that menu.
    if (engine::SceneManager::IsLoaded(scenenames::CharacterMenuScene) ||
        engine::SceneManager::IsLoaded(scenenames::ShipMenuScene)) {
        co_return;
    }
    SetShown(SpaceShipCamera, true);
    SetShown(MasterCanvas, true);
}

void Scene3Globals::WarpOutFromOrbit() {
    StartCoroutine(WarpOutRoutine());
}

engine::Routine Scene3Globals::WarpOutRoutine() {
    co_await engine::WaitForSeconds{kWarpOutDelay};
    // Checked after the delay, so hiding ExitOrbit within that second cancels the warp.
    if (ExitOrbit && ExitOrbit->activeSelf()) {
        ui::Signals::Send(appsignals::WarpOut);
    }
}

engine::GameObject* Scene3Globals::addSystemPinText(const std::string& name,
                                                    engine::Transform* parent, float fontSize,
                                                    float Yposition, int alignment,
                                                    float extraScale) {
    engine::GameObject* source = RichBillboardText.get();
    if (source == nullptr) {
        engine::Log::Line("Scene3Globals: no RichBillboardText template for " + name);
        return nullptr;
    }
    engine::GameObject* instance = engine::GameObject::Instantiate(source, parent);
    // Zero counts as no extra scale, which also keeps the division below from dividing by zero.
    if (extraScale == 0.0f) {
        extraScale = 1.0f;
    }
    // The inverse cancels a parent enlarged by the same factor: 4 gives 0.25, and 4 x 0.25 = 1.
    instance->transform()->localScale = engine::Vector3::one() * (1.0f / extraScale);
    instance->name = name + " Text";
    if (auto* label = instance->GetComponentInChildren<ui::RichText>(true)) {
        // Takes the vertical bits from the argument and keeps the label's own horizontal ones:
        // 0x0201 combined with an argument of 0x0402 gives 0x0401.
        label->alignment =
            (label->alignment & ~kVerticalAlignmentMask) | (alignment & kVerticalAlignmentMask);
        // Raises the label with the enlarged object: an extraScale of 3 and a Yposition of 2 give
        // 4, while a scale of 1 or less leaves 2. The two cases meet at a scale of 1.
        float y = extraScale > 1.0f ? extraScale + Yposition - 1.0f : Yposition;
        label->transform()->localPosition = engine::Vector3(0.0f, y, 0.0f);
        label->fontSize = fontSize;
        label->SetText(name);
    }
    // A label of size 16 is handed back without being listed, so code that clears SystemNameplates
    // does not reach it through that list.
    if (fontSize != kUnlistedFontSize) {
        SystemNameplates.push_back(instance);
    }
    return instance;
}

// The name has to match exactly, case included, unlike the country lookup; null entries in the
// list are skipped.
engine::MaterialPtr Scene3Globals::GetMaterial(
    const std::string& matname, const std::vector<engine::MaterialPtr>& planetMaterials) {
    for (const engine::MaterialPtr& material : planetMaterials) {
        if (material && material->name == matname) {
            return material;
        }
    }
    return nullptr;
}
