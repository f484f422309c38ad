// The time slider spins the landed planet under the character; the character and the flags
// ride on the planet while it turns and go back to the floating world once it stops.
#include "core/CommonGlobals.h"
#include "flight/Player.h"
#include "model/AppSignals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Transform.h"
#include "platform/space/FloatingObject.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Slider.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene::S3 {

namespace {

using engine::GameObject;

float SliderValue() {
    // Without a slider the value is 0, which the code below treats as a planet at rest.
    const ui::Slider* slider = Scene3Globals::PlayerTimeSlider.get();
    return slider != nullptr ? slider->value() : 0.0f;
}

void HideSliderTip() {
    ui::Slider* slider = Scene3Globals::PlayerTimeSlider.get();
    if (slider != nullptr && slider->transform()->childCount() > 0) {
        slider->transform()->GetChild(0)->gameObject()->SetActive(false);
    }
}

void SetTerrainObject(GameObject* object, bool enabled) {
    auto* standing = object != nullptr ? object->GetComponent<space::TerrainObject>() : nullptr;
    if (standing != nullptr) {
        standing->SetEnabled(enabled);
    }
}

// Into the floating world again, where it stands now.
void Refloat(GameObject& object, engine::Transform* parent) {
    // Ride destroyed the old component, so a new one is added. The parent is set before
    // DerivePosition so that the position is worked out from the final place in the hierarchy.
    auto* floating = object.AddComponent<space::FloatingObject>();
    if (parent != nullptr) {
        object.transform()->SetParent(parent);
    }
    floating->DerivePosition();
}

// Carried by the spinning planet, no longer placed by the floating world.
void Ride(GameObject* rider, GameObject& planet) {
    if (rider == nullptr) {
        return;
    }
    rider->transform()->SetParent(planet.transform());
    if (auto* floating = rider->GetComponent<space::FloatingObject>()) {
        // Destroyed at once rather than at the end of the frame, so it cannot place the rider
        // again after the planet has taken it over.
        engine::DestroyImmediate(floating);
    }
}

}  // namespace

void Player::OnEnable() {
    // The listener is held by the collider class, not by this object, so it captures a Ref and
    // checks it on each call.
    engine::Ref<Player> self(this);
    colliderListener_ =
        space::TerrainCollider::AddChunkReadyListener([self](space::TerrainCollider& collider) {
            if (Player* live = self.get()) {
                live->HandleColliderReady(collider);
            }
        });
}

void Player::OnDisable() {
    // -1 means no listener is registered, which makes a second OnDisable harmless.
    if (colliderListener_ >= 0) {
        space::TerrainCollider::RemoveChunkReadyListener(colliderListener_);
        colliderListener_ = -1;
    }
}

void Player::SetFlagsTerrainObjects(bool enabled) {
    for (const auto& placed : PlacedFlags) {
        SetTerrainObject(placed.get(), enabled);
    }
}

void Player::PlanetRotate() {
    ui::Signals::Send(appsignals::TimeSlider);
    const float value = SliderValue();
    // Slider and inverseOrbit are multiplied: a value of 0.5 with an inverseOrbit of 2 spins at 1
    // about the y axis. Planet and inner clouds get the same spin.
    const engine::Vector3 spin{0.0f, value * static_cast<float>(Scene3Globals::inverseOrbit), 0.0f};
    for (space::AutoRotate* rotate :
         {planetRotateScript.get(), innerCloudsphereRotateScript.get()}) {
        if (rotate != nullptr) {
            rotate->angularVelocity = spin;
        }
    }
    // At zero the spin has already been stopped above. The riders stay on the planet until
    // HandleColliderReady puts them back.
    if (value == 0.0f) {
        return;
    }
    HideSliderTip();
    GameObject* character = Character();
    SetTerrainObject(character, true);
    SetFlagsTerrainObjects(true);
    GameObject* planet = Planet();
    // Only the first move away from zero attaches the riders; sliderValueChanged stays set until
    // they are floated again.
    if (!sliderValueChanged && planet != nullptr) {
        Ride(character, *planet);
        for (const auto& placed : PlacedFlags) {
            Ride(placed.get(), *planet);
        }
    }
    sliderValueChanged = true;
}

void Player::HandleColliderReady(space::TerrainCollider& /*collider*/) {
    // Chunks can become ready at any time, so this acts only when the slider is back at zero after
    // a spin. Clearing the flag at the end keeps later chunks from adding further FloatingObjects.
    if (SliderValue() != 0.0f || !sliderValueChanged) {
        return;
    }
    engine::Transform* parent = PlayerParent ? PlayerParent->transform() : nullptr;
    if (GameObject* character = Character()) {
        // An earlier wait is cancelled first, so that it cannot switch the terrain components off
        // in the middle of the new one.
        StopCoroutine(playerTO);
        playerTO = StartCoroutine(DelayedDisablePlayerTerrainObject());
        Refloat(*character, parent);
    }
    for (const auto& placed : PlacedFlags) {
        if (GameObject* live = placed.get()) {
            Refloat(*live, parent);
        }
    }
    sliderValueChanged = false;
}

// Waits for the terrain's collider, puts the character on the surface and only then switches the
// terrain components off. Without a terrain it goes straight to the last step.
engine::Routine Player::DelayedDisablePlayerTerrainObject() {
    const engine::Ref<GameObject> walker(Character());
    if (space::Terrain* terrain = st.get()) {
        const engine::Ref<space::TerrainCollider> collider(
            terrain->GetComponent<space::TerrainCollider>());
        if (collider) {
            // The collider is tested again on each frame, since it may be destroyed during the
            // wait.
            while (collider && !collider->ready) {
                co_await engine::NextFrame{};
            }
        }
        // Terrain and character are looked up anew because either may have gone while waiting.
        space::Terrain* live = st.get();
        if (GameObject* character = walker.get(); character != nullptr && live != nullptr) {
            character->transform()->SetPosition(
                live->GetWorldSurfacePoint(character->transform()->position()));
            if (auto* floating = character->GetComponent<space::FloatingObject>()) {
                // The character was just moved through its transform, so its floating position
                // must be derived again to match.
                floating->DerivePosition();
            }
        }
    }
    SetTerrainObject(walker.get(), false);
    SetFlagsTerrainObjects(false);
}

}  // namespace Orvenna::SectorScene::S3
