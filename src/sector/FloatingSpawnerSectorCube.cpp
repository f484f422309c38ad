/*
 * Rebuilds the cube around the current cell and turns its faces into buttons that lead to the
 * neighbouring cells. RecreateScene2 retires the old cube, creates a new one from the template and
 * publishes it in Scene3Globals, then has ConnectFaces collect the face labels and attach the
 * taps. A tap runs one of the plus or minus steps with checking on, which loads the next cell.
 */
#include <array>
#include <string>

#include "core/CommonGlobals.h"
#include "platform/engine/Destroy.h"
#include "platform/input/TouchSelectable.h"
#include "platform/space/FloatingPoint.h"
#include "platform/ui/Text.h"
#include "sector/FloatingSpawnerSector.h"
#include "sector/FloatingSpawnerSectorPyramids.h"
#include "sector/Scene3Globals.h"

namespace {

// The cube's origin point and its six faces +X, -X, +Y, -Y, +Z, -Z.
constexpr int kCubeChildren = 7;

// The label sits on the first child of the face's first child. Null is returned when either level
// or the text component is absent, so callers must test it.
ui::Text* FaceLabel(engine::Transform* face) {
    if (face->childCount() == 0 || face->GetChild(0)->childCount() == 0) {
        return nullptr;
    }
    return face->GetChild(0)->GetChild(0)->GetComponent<ui::Text>();
}

}  // namespace

void FloatingSpawnerSector::RecreateScene2() {
    // Starts an empty list, so no label of the old cube is kept; ConnectFaces fills it again.
    Scene3Globals::directions = std::vector<engine::Ref<ui::Text>>{};
    if (engine::GameObject* old = Scene3Globals::Scene2.get()) {
        // Hidden at once, freed at the end of the frame: a tap on one of its own faces may be
        // what rebuilds the view, and that face is still running its event.
        old->SetActive(false);
        old->transform()->SetParent(nullptr, false);
        engine::Destroy(old);
    }
    // Cleared before the template is tested: without a template it stays null, and the check
    // further down ends the method before any face is touched.
    Scene3Globals::Scene2 = nullptr;
    Scene3Globals* globals = Scene3Globals::Instance();
    globals->Scene2Parent = nullptr;
    if (!Scene2Prefab) {
        engine::Log::Line("FloatingSpawnerSector: no sector cube template in scene data");
    } else {
        engine::GameObject* cube = engine::GameObject::Instantiate(Scene2Prefab.get());
        Scene3Globals::Scene2 = cube;
        if (cube->transform()->childCount() > 0) {
            globals->Scene2Parent =
                cube->transform()->GetChild(0)->GetComponent<space::FloatingPoint>();
        }
        cube->SetActive(true);
    }
    if (pyramidScript) {
        pyramidScript->RecreateScene2Pyramids();
    }
    CommonGlobals::LogAnalyticsEvent("FloatingSpawnerSector", "sector",
                                     std::to_string(Scene3Globals::sectorX) + " " +
                                         std::to_string(Scene3Globals::sectorY) + " " +
                                         std::to_string(Scene3Globals::sectorZ));
    engine::GameObject* cube = Scene3Globals::Scene2.get();
    // ConnectFaces indexes children 1 to 6 without checking, so a cube with fewer than seven
    // children is shown but not connected.
    if (cube == nullptr || cube->transform()->childCount() < kCubeChildren) {
        return;
    }
    ConnectFaces(cube->transform());
    Scene3Globals::calculateDirections();
}

void FloatingSpawnerSector::ConnectFaces(engine::Transform* cube) {
    for (int face = 1; face < kCubeChildren; ++face) {
        // A face without a label still adds a null entry, which keeps the list index at face - 1.
        Scene3Globals::directions->push_back(FaceLabel(cube->GetChild(face)));
    }
    const engine::Color green(0.0f, 1.0f, 0.0f, 1.0f);
    const engine::Color blue(0.0f, 0.0f, 1.0f, 1.0f);
    // Faces 3 and 4 are the Y pair, in green, and 5 and 6 the Z pair, in blue; the X faces keep
    // the template's colour. Just the Y labels are also shifted, through their holder.
    for (int face = 3; face <= 6; ++face) {
        engine::Transform* holder =
            cube->GetChild(face)->childCount() > 0 ? cube->GetChild(face)->GetChild(0) : nullptr;
        if (ui::Text* label = FaceLabel(cube->GetChild(face))) {
            label->color = face <= 4 ? green : blue;
        }
        if (face <= 4 && holder != nullptr) {
            holder->localPosition = engine::Vector3(-10.0f, 0.0f, 0.0f);
        }
    }
    using Move = void (FloatingSpawnerSector::*)(bool);
    const std::array<Move, 6> moves = {
        &FloatingSpawnerSector::plusX, &FloatingSpawnerSector::minusX,
        &FloatingSpawnerSector::plusY, &FloatingSpawnerSector::minusY,
        &FloatingSpawnerSector::plusZ, &FloatingSpawnerSector::minusZ};
    engine::Ref<FloatingSpawnerSector> self(this);
    for (int face = 1; face < kCubeChildren; ++face) {
        engine::Transform* faceTransform = cube->GetChild(face);
        if (faceTransform->childCount() < 2) {
            continue;
        }
        auto* selectable = faceTransform->GetChild(1)->GetComponent<input::TouchSelectable>();
        if (selectable == nullptr) {
            continue;
        }
        // The table follows the order of the faces, without the origin child: face 3 (+Y) takes
        // moves[2], which is plusY. Reordering either one alone would send taps to the wrong cell.
        const Move move = moves[face - 1];
        // Drops listeners already on the face, so that one tap makes one step.
        selectable->onSelected.RemoveAllListeners();
        selectable->onSelected.AddListener([self, move](input::TouchSelectable*) {
            if (FloatingSpawnerSector* view = self.get()) {
                (view->*move)(true);
            }
        });
    }
}
