#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "builder/TerrainPlanetTest.h"
#include "core/CommonGlobals.h"
#include "extras/ScalableText.h"
#include "flight/CameraMoveJoystick.h"
#include "flight/DistanceCheck.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Material.h"
#include "platform/save/SaveFile.h"
#include "platform/services/Analytics.h"
#include "platform/space/Terrain.h"
#include "platform/ui/Image.h"
#include "platform/ui/Signals.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"

// A visited rocky planet whose surface is a plain sphere of one terrestrial scale at the origin,
// and its main moon far up the y axis, in orbit view (one child under its body object, holding
// its visual and its label). Positions are whole metres on one axis, so that every distance is
// exact and a threshold can be met to the metre.
class DistanceCheckFixture : public TerrainPlanetFixture {
protected:
    using DistanceCheck = Orvenna::SectorScene::DistanceCheck;
    using GiantRow = DistanceCheck::GiantRow;
    using GameObject = engine::GameObject;
    using Vector3 = engine::Vector3;

    static constexpr float kMoonHeight = 10000000.0f;

    void SetUp() override {
        TerrainPlanetFixture::SetUp();
        ts = HalcyraGlobals::TerrestrialScale;
        if (!Scene3Globals::Create3DComponentScript) {
            Scene3Globals::Create3DComponentScript = builder;
        }
        ground = GameObject::Create("Ground")->AddComponent<space::Terrain>();
        ground->radius = ts;
        MakeMoon("Luna");
        for (const ui::SignalId& signal : {appsignals::ShieldOn, appsignals::ShieldOff,
                                           appsignals::ShakeOn, appsignals::ShakeOff}) {
            ui::Signals::Bind(ground, signal, [this, signal](const std::string&) {
                signals.push_back(signal.name);
            });
        }
        GameObject* rig = GameObject::Create("SceneShipParent");
        move = rig->AddComponent<Orvenna::CameraMoveJoystick>();
        move->SetEnabled(false);
        move->speedMin = 1.0f;
        move->speedMax = 2000.0f;
        check = rig->AddDisabledComponent<DistanceCheck>();
        check->cameraMoveJoystick = move;
        check->ringMat = engine::MakeMaterial("Ring");
        rig->transform()->localPosition = {0.0f, 0.0f, 3.0f * ts};
    }

    void MakeMoon(const std::string& name) {
        moonBody = GameObject::Create(name);
        moonBody->transform()->localPosition = {0.0f, kMoonHeight, 0.0f};
        GameObject* orbitView = GameObject::Create(name, moonBody->transform());
        GameObject::Create("Visual", orbitView->transform());
        GameObject* text = GameObject::Create(name + " Text", orbitView->transform());
        moonLabel = text->AddComponent<ScalableText>();
        moonLabel->objectName = name;
        moonLabel->parent = moonBody;
        Scene3Globals::FlightModeTexts.emplace_back(moonLabel);
        Scene3Globals::RocketVisuals.emplace_back(moonBody);
    }

    // The record the visit saves: the planet with its moon.
    static ComponentPtr Planet() {
        ComponentPtr planet = Rocky("Fixture b");
        ComponentPtr moon = Body("Luna", "Natural");
        moon->MAIN = true;
        moon->PLANETTYPE = "Terrestrial";
        planet->MOONCHILDREN = std::vector<ComponentPtr>{moon};
        return planet;
    }

    void Fly(const ComponentPtr& record = Planet()) {
        save::Save(sectorkeys::FoundComponent, *record);
        CommonGlobals::CurrentName = record->NAME;
        check->SetEnabled(true);
    }

    // The ship moved to a point, then one frame.
    void At(Vector3 position) {
        check->transform()->localPosition = position;
        engine::Loop::Step();
    }
    void AboveGround(float metres) { At({0.0f, 0.0f, ts + metres}); }
    void FromMoon(float metres) { At({0.0f, kMoonHeight - metres, 0.0f}); }

    int LiveCopies() const {
        int live = 0;
        for (const auto& copy : check->instantiatedTerrainPlanets) {
            live += copy ? 1 : 0;
        }
        return live;
    }
    bool WalkButtonShown() const { return globals->PlayerWalkButton->activeSelf(); }

    float ts = 0.0f;
    space::Terrain* ground = nullptr;
    GameObject* moonBody = nullptr;
    ScalableText* moonLabel = nullptr;
    Orvenna::CameraMoveJoystick* move = nullptr;
    DistanceCheck* check = nullptr;
    std::vector<std::string> signals;
};
