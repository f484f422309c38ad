/*
 * Builds the small scenes that the physics and terrain tests share: a recorder for trigger
 * contacts, and a fixture that makes spherical terrains, gravity and rigid bodies. Engine frames
 * and physics steps are kept the same length, so running n frames advances the simulation by n
 * steps. Terrain comes first, then gravity, because the gravity strength is worked out from the
 * radius already set.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/space/Collider.h"
#include "platform/space/FloatingRigidbody.h"
#include "platform/space/GravitySource.h"
#include "platform/space/Physics.h"
#include "platform/space/SpaceTest.h"
#include "platform/space/Terrain.h"

// Records the trigger contacts its object hears, as "Enter:Other" and so on.
class ContactRecorder : public engine::Component, public space::TriggerListener {
public:
    void OnTriggerEnter(space::Collider& other) override {
        heard.push_back("Enter:" + other.name());
    }
    void OnTriggerStay(space::Collider& other) override { heard.push_back("Stay:" + other.name()); }
    void OnTriggerExit(space::Collider& other) override { heard.push_back("Exit:" + other.name()); }
    std::vector<std::string> heard;
};

// A space scene without a floating camera, so world positions are floating positions
// in metres, stepped one fixed step per frame.
class PhysicsTest : public SpaceTest {
protected:
    void SetUp() override {
        SpaceTest::SetUp();
        // A fatal failure here keeps gtest from running the test body, which would otherwise count
        // its steps wrongly.
        ASSERT_TRUE(engine::Time::SetFixedDeltaTime(static_cast<float>(kStep)));
    }

    static space::Terrain* MakeTerrain(const std::string& name, double radius,
                                       engine::Vector3 at = {}) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        auto* terrain = object->AddComponent<space::Terrain>();
        terrain->radius = radius;
        object->AddComponent<space::TerrainCollider>();
        return terrain;
    }

    // A gravity source whose pull at the terrain's surface is g.
    static void AddGravity(space::Terrain* terrain, double g) {
        auto* source = terrain->gameObject()->AddComponent<space::GravitySource>();
        // The pull is taken as mass / distance squared, with no gravitational constant: 9.81 at
        // radius 100 needs a mass of 98100. A later change of radius isn't followed.
        source->mass = static_cast<float>(g * terrain->radius * terrain->radius);
    }

    static space::FloatingRigidbody* MakeBody(const std::string& name, engine::Vector3d at,
                                              float radius, bool trigger = false) {
        auto* object = engine::GameObject::Create(name);
        auto* body = object->AddComponent<space::FloatingRigidbody>();
        // Applied at once, so the transform agrees with the position before the first step.
        body->SetPositionAndApply(space::FloatingPosition(at));
        auto* collider = object->AddComponent<space::Collider>();
        collider->radius = radius;
        collider->isTrigger = trigger;
        return body;
    }
};
