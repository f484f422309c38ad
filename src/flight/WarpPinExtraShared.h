/*
 * Lets callers reach through scene objects, records and globals that may be absent without testing
 * each link. Lookups return null or false for a missing input, list walks skip dead references,
 * and the camera setters do nothing when the globals or the camera are gone. That is why calls can
 * be nested, as FlareOf does with Child.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "builder/BodyKinds.h"
#include "model/SystemComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/space/Camera.h"
#include "platform/space/Effects.h"
#include "platform/space/Light.h"
#include "sector/Scene3.h"
#include "sector/Scene3Globals.h"

// Small helpers the target pin's visit and exit steps share: record tests, live-list walks,
// child lookups and the camera calls of the scene globals.
namespace Orvenna::SectorScene::pinshared {

// The orbit camera follows its object with this smoothing, or without any.
inline constexpr float kFollowDamping = 5.0f;
inline constexpr float kNoSmoothing = -1.0f;

inline std::string Lower(const NullableString& text) {
    std::string lowered = text.value_or("");
    // The lambda takes unsigned char because std::tolower is undefined for negative char values,
    // which bytes above 127 can be.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

inline bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Exact, case-sensitive match; a null record or an absent TYPE matches no type.
inline bool IsType(const ComponentPtr& record, const char* type) {
    return record && record->TYPE == type;
}

inline bool IsMoon(const ComponentPtr& record) {
    return IsType(record, bodykinds::kNatural);
}

// The kinds whose visit dims the host star.
inline bool DimsHostStar(const ComponentPtr& record) {
    // Lowered first, so Planet and PLANET both match. A missing record or TYPE becomes an empty
    // text that contains none of the words.
    const std::string type = Lower(record ? record->TYPE : std::nullopt);
    return IsMoon(record) || Contains(type, "planet") || Contains(type, "disk") ||
           Contains(type, "asteroid");
}

inline bool InSolarSystem() {
    return Scene3Globals::objInfo && Scene3Globals::objInfo->NAME == Scene3::DefaultSystem;
}

// The action receives a reference to the live object. It must not add to or remove from the list,
// as that would invalidate the loop's iterators.
template <class T, class Action>
void EachLive(std::vector<engine::Ref<T>>& list, Action action) {
    for (engine::Ref<T>& entry : list) {
        if (entry) {
            action(*entry);
        }
    }
}

template <class T, class Action>
void EachLive(std::optional<std::vector<engine::Ref<T>>>& list, Action action) {
    if (list) {
        EachLive(*list, action);
    }
}

// The two overloads let ShowAll take lists of objects and lists of components alike.
inline engine::GameObject* ObjectOf(engine::GameObject& object) {
    return &object;
}

inline engine::GameObject* ObjectOf(engine::Component& component) {
    return component.gameObject();
}

void ShowAll(auto& list, bool shown) {
    EachLive(list, [shown](auto& item) { ObjectOf(item)->SetActive(shown); });
}

// Returns null for a null parent or an index past the last child. Only the upper bound is tested,
// so the index must not be negative.
inline engine::Transform* Child(engine::Transform* parent, int index) {
    return parent != nullptr && index < parent->childCount() ? parent->GetChild(index) : nullptr;
}

inline engine::GameObject* ChildObject(engine::GameObject* parent, int index) {
    engine::Transform* child = Child(parent ? parent->transform() : nullptr, index);
    return child ? child->gameObject() : nullptr;
}

inline void SetDamping(float damping) {
    Scene3Globals* globals = Scene3Globals::Instance();
    if (globals != nullptr && globals->CameraFollow) {
        globals->CameraFollow->damping = damping;
    }
}

inline void MoveCameraCloser(float size) {
    if (Scene3Globals* globals = Scene3Globals::Instance()) {
        globals->MoveCameraCloser(size);
    }
}

inline void SetTerrainNearClip(float nearClip) {
    Scene3Globals* globals = Scene3Globals::Instance();
    engine::Transform* camera = globals ? globals->terrainCamera.get() : nullptr;
    if (auto* lens = camera ? camera->GetComponent<space::Camera>() : nullptr) {
        lens->nearClipPlane = nearClip;
    }
}

// The lens flare of a star light: the flare mesh on the first child of the second child of
// the light's parent.
inline space::LensFlare* FlareOf(space::Light& light) {
    // A light without a parent gives a null holder, which both Child calls pass on as null.
    engine::Transform* holder = light.transform()->parent();
    engine::Transform* flareParent = Child(Child(holder, 1), 0);
    return flareParent ? flareParent->GetComponent<space::LensFlare>() : nullptr;
}

}  // namespace Orvenna::SectorScene::pinshared
