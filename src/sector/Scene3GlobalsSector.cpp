/*
 * Requests the list of systems in a sector and builds the text pins that mark targets. The request
 * side joins a plan, a reply handler and a guarded callback into one routine. The pin side clones
 * a template under the shared holder, records the clone in SectorNameplates and wires its PinText
 * to the target and cameras.
 */
#include <exception>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/space/Camera.h"
#include "platform/space/FloatingCamera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "sector/FloatingSpawnerSector.h"
#include "sector/PinText.h"
#include "sector/Scene3Globals.h"
#include "server/RequestPattern.h"
namespace {

constexpr float kPinHeightStep = 25.0f;

}  // namespace

engine::Routine Scene3Globals::GETSystemsInSector(std::string uri,
                                                  std::function<void(bool)> action) {
    // The callback runs once per request: a failure inside it is logged here rather than
    // turned into a second, false, report.
    RequestPattern::Callback report = [action = std::move(action)](bool ok) {
        // Calling an empty std::function would throw, so a request made without a callback ends
        // here.
        if (!action) {
            return;
        }
        try {
            action(ok);
        } catch (const std::exception& failure) {
            engine::Log::Line(std::string("Sector list callback failed: ") + failure.what());
        }
    };
    return RequestPattern::Run(FloatingSpawnerSector::ListRequestPlan(std::move(uri)),
                               FloatingSpawnerSector::HandleListReply, std::move(report));
}

void Scene3Globals::addPinText(const std::string& name, space::FloatingTarget* ft,
                               float Ymultiplier) {
    Scene3Globals* globals = Instance();
    engine::GameObject* holder = globals->PinHolder.get();
    engine::GameObject* source = TextAbovePrefab.get();
    if (source == nullptr || holder == nullptr) {
        engine::Log::Line("Scene3Globals: no TextAbove template or pin holder for " + name);
        return;
    }
    engine::GameObject* instance = engine::GameObject::Instantiate(source, holder->transform());
    instance->name = name;
    engine::Transform* root = instance->transform();
    // The height goes to the first grandchild, not the root: a Ymultiplier of 2 puts it at local y
    // = 50. Templates without that nesting keep their own layout.
    if (root->childCount() > 0 && root->GetChild(0)->childCount() > 0) {
        root->GetChild(0)->GetChild(0)->localPosition =
            engine::Vector3(0.0f, Ymultiplier * kPinHeightStep, 0.0f);
    }
    // Recorded before the PinText lookup, so a clone lacking that component is still listed.
    SectorNameplates.push_back(instance);

    auto* pin = instance->GetComponent<PinText>();
    if (pin == nullptr) {
        return;
    }
    pin->currentTarget = ft;
    engine::Transform* holderParent = holder->transform()->parent();
    pin->parent = holderParent ? holderParent->GetComponent<ui::RectTransform>() : nullptr;
    pin->rect = instance->GetComponent<ui::RectTransform>();
    pin->group = instance->GetComponent<ui::CanvasGroup>();
    pin->title = instance->GetComponentInChildren<ui::RichText>(true);
    // Both cameras are looked up once, at creation; the floating one stays null when there is no
    // CameraFollow.
    space::FloatingFollow* follow = globals->CameraFollow.get();
    pin->floatingCamera = follow ? follow->GetComponent<space::FloatingCamera>() : nullptr;
    pin->worldCamera = space::Camera::main();
}
