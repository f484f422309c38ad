// Planted flags and the country count on the data server.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "builder/TerrainPlanetParts.h"
#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "flight/Player.h"
#include "model/EditionCodes.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Quaternion.h"
#include "platform/save/SaveFile.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/Renderer.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"
#include "server/BuildSettings.h"

namespace Orvenna::SectorScene::S3 {

namespace {

using engine::GameObject;
using Parts = Orvenna::TerrainPlanetParts;

constexpr const char* kCountryIncreasePath = "CountryIncrease";
constexpr int kCountryTimeout = 15;
constexpr float kFlagSettleSeconds = 1.0f;
constexpr const char* kUnlitParticles = "Particles/Standard Unlit";

// LookRotation needs a direction to face, so a zero gravity vector is replaced by (1, 1, 1).
engine::Quaternion AlongGravity() {
    const engine::Vector3 d = Scene3Globals::GravityDirection;
    return engine::Quaternion::LookRotation(d == engine::Vector3::zero() ? engine::Vector3::one()
                                                                         : d);
}

// The flag model shows the chosen country's picture without lighting.
void PaintFlag(GameObject& flagObject) {
    // GetChild(0) below needs at least one child; a flag without a model keeps its look.
    if (flagObject.transform()->childCount() == 0) {
        return;
    }
    GameObject* model = flagObject.transform()->GetChild(0)->gameObject();
    auto* cloth = model->GetComponent<space::SkinnedMeshRenderer>();
    if (cloth == nullptr) {
        return;
    }
    engine::MaterialPtr painted = engine::MakeMaterial(kUnlitParticles);
    // Only the texture is carried over to the new unlit material. A model with no material still
    // gets the new one, just without a picture.
    if (engine::MaterialPtr current = cloth->material()) {
        painted->SetMainTexture(current->mainTexture());
    }
    cloth->SetMaterial(painted);
}

}  // namespace

// Plants one flag where the character stands, then records it in PlacedFlags and in the saved list
// of visited planets, and counts it for the country if the planet is new.
void Player::PlaceFlag() {
    GameObject* character = Character();
    GameObject* planet = st ? Planet() : nullptr;
    // All three are checked before anything is created, so a failed call leaves the flag lists and
    // the saved data as they were.
    if (character == nullptr || planet == nullptr || !FlagPrefab) {
        return;
    }
    // This position is only a starting point; the flag gets its real place once it has its parent.
    const engine::Transform* origin = PlayerParent ? PlayerParent->transform() : transform();
    GameObject* planted =
        GameObject::Instantiate(FlagPrefab.get(), origin->position(), AlongGravity());
    flag = planted;
    auto* standing = planted->GetComponent<space::TerrainObject>();
    if (standing != nullptr) {
        // The terrain is assigned now, but the component is enabled only after parent, position
        // and rotation are set, so it starts from the final pose.
        standing->terrain = st;
    }
    // The flag becomes a sibling of the character, which is why the character's localPosition can
    // be copied unchanged below.
    planted->transform()->SetParent(character->transform()->parent());

    auto* floating = planted->GetComponent<space::FloatingObject>();
    // With a FloatingObject on both, the place is copied in floating coordinates. Otherwise the
    // local position is copied and the flag's own FloatingObject is switched off, because it was
    // given no position.
    if (const auto* walker = character->GetComponent<space::FloatingObject>();
        walker != nullptr && floating != nullptr) {
        floating->SetPositionAndApply(walker->position);
    } else {
        planted->transform()->localPosition = character->transform()->localPosition;
        if (floating != nullptr) {
            floating->SetEnabled(false);
        }
    }
    planted->transform()->SetRotation(AlongGravity());
    if (standing != nullptr) {
        standing->SetEnabled(true);
    }
    // The flag field holds just the latest flag, while this list keeps the earlier ones too, so
    // that they can all ride along when the planet is spun.
    PlacedFlags.emplace_back(planted);

    GameObject* atmosphere = planet->transform()->childCount() > Parts::kAtmosphere
                                 ? planet->transform()->GetChild(Parts::kAtmosphere)->gameObject()
                                 : nullptr;
    if (atmosphere == nullptr || !atmosphere->activeSelf()) {
        // No air, no wind: the flag hangs still.
        if (auto* animator = planted->GetComponent<engine::Animator>()) {
            animator->SetEnabled(false);
        }
    }
    PaintFlag(*planted);
    // With multipleFlags on, isFlagPlaced is left alone, so PlayerMovement::Animate can offer the
    // button again.
    if (!CommonGlobals::multipleFlags) {
        Scene3Globals::isFlagPlaced = true;
    }

    std::vector<std::string>& visited = CommonGlobals::visitedPlanets;
    // The search has to come before the push_back below, or the planet would always be found and
    // no flag would be counted. A second flag on the same planet sends no request.
    if (std::find(visited.begin(), visited.end(), planet->name) == visited.end()) {
        StartCoroutine(
            POSTIncreaseCountry(BuildSettings::ServerUrl(kCountryIncreasePath), [](bool) {}));
    }
    visited.push_back(planet->name);
    save::Save(sectorkeys::VisitedPlanets, visited);
    StartCoroutine(StopFlagMovement(standing));
}

RequestPlan Player::CountryIncreasePlan(std::string uri, int scene, const std::string& country) {
    RequestPlan plan = RequestPlan::Post(std::move(uri), kCountryTimeout);
    plan.form.AddField("appCode", editioncodes::AppCode(scene, editioncodes::GalaxyAppCode));
    plan.form.AddField("Country", country);
    // The reply says nothing the app reads.
    plan.enciphered = false;
    return plan;
}

// The uri is taken by value because the coroutine goes on after the caller's string is gone.
engine::Routine Player::POSTIncreaseCountry(std::string uri, RequestPattern::Callback callback) {
    const std::optional<std::string> country =
        LoadSavedSetting<std::string>(sectorkeys::SelectedCountry);
    if (!country || country->empty()) {
        // Counting a flag for no country would only corrupt the leaderboard.
        engine::Log::Line("No country chosen: the flag is not counted");
        if (callback) {
            callback(false);
        }
        co_return;
    }
    CommonGlobals::LogAnalyticsEvent("CommonGlobals", "POSTIncreaseCountry", *country);
    RequestPlan plan = CountryIncreasePlan(std::move(uri), CommonGlobals::scene, *country);
    // The request outlasts this call, so the owner is looked up through a Ref each time instead of
    // a raw this.
    engine::Ref<Player> self(this);
    plan.owner = [self]() -> engine::Component* { return self.get(); };
    co_await RequestPattern::Run(std::move(plan), nullptr, std::move(callback));
}

// The terrain component stays on for one second and is then switched off. The Ref is read after
// the wait, since the flag may be destroyed in the meantime.
engine::Routine Player::StopFlagMovement(engine::Ref<space::TerrainObject> flagTerrainObject) {
    co_await engine::WaitForSeconds{kFlagSettleSeconds};
    if (space::TerrainObject* standing = flagTerrainObject.get()) {
        standing->SetEnabled(false);
    }
}

}  // namespace Orvenna::SectorScene::S3
