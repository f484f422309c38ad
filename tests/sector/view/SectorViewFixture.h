#pragma once

#include <string>
#include <vector>

#include "model/SaveTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Transform.h"
#include "platform/save/SaveFile.h"
#include "platform/space/FloatingObject.h"
#include "scenes/HalcyraScene.h"
#include "scenes/SectorGlobalsTemplate.h"
#include "sector/FloatingSpawnerSector.h"
#include "sector/Scene3Globals.h"
#include "sector/globals/SectorTest.h"

// The sector scene's globals and its sector view as the scene builds them, with small
// templates of its own for the compact objects so that each kind can be told apart by name;
// scene start has run.
class SectorViewFixture : public SectorTest {
protected:
    void SetUp() override {
        SectorTest::SetUp();
        globals = scenes::BuildSectorGlobals(*scene);
        globals->blackHolePrefab = engine::GameObject::CreateTemplate("BH");
        globals->magnetarPrefab = engine::GameObject::CreateTemplate("MAG");
        globals->pulsarPrefab = engine::GameObject::CreateTemplate("PSR");
        globals->pulsarJetPrefab = engine::GameObject::CreateTemplate("JET");
        view = scenes::BuildSectorView(*scene, *globals);
        engine::Loop::Step();
        // The sector view shows while no system is open.
        Scene3Globals::Scene3->SetActive(false);
    }

    static Systems System(std::string name, float x, float y, float z) {
        Systems system;
        system.NAME = std::move(name);
        system.X = x;
        system.Y = y;
        system.Z = z;
        return system;
    }

    static void SaveSector(const std::vector<Systems>& systems) {
        save::Save("CurrentSector", systems);
    }

    // The spawned system objects of the current build, in list order.
    std::vector<engine::GameObject*> SystemObjects() const {
        std::vector<engine::GameObject*> objects;
        for (space::FloatingObject* instance : view->Instances()) {
            objects.push_back(instance->gameObject());
        }
        return objects;
    }

public:
    // Children of a system object other than the billboard template at child 0.
    static std::vector<engine::Transform*> Added(engine::GameObject* system) {
        std::vector<engine::Transform*> added;
        for (int i = 1; i < system->transform()->childCount(); ++i) {
            added.push_back(system->transform()->GetChild(i));
        }
        return added;
    }

protected:
    Scene3Globals* globals = nullptr;
    FloatingSpawnerSector* view = nullptr;
};
