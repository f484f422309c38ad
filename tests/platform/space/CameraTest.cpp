#include <gtest/gtest.h>

#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/space/Camera.h"
#include "platform/space/SpaceTest.h"

namespace {

using engine::GameObject;

class CameraTest : public SpaceTest {
protected:
    static space::Camera* MakeCamera(const char* name, const char* tag) {
        GameObject* object = GameObject::Create(name);
        object->tag = tag;
        return object->AddComponent<space::Camera>();
    }
};

// The main camera is the first enabled camera, by creation order, on an active object tagged
// "MainCamera"; it follows each of those as it changes, with no notice given.
TEST_F(CameraTest, TheMainCameraFollowsTagFlagObjectAndLife) {
    auto* other = MakeCamera("Other", "Untagged");
    auto* first = MakeCamera("First", "MainCamera");
    auto* second = MakeCamera("Second", "MainCamera");
    EXPECT_EQ(space::Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(space::Camera::main(), second);
    first->SetEnabled(true);
    EXPECT_EQ(space::Camera::main(), first) << "creation order, not the order of enabling";
    first->gameObject()->SetActive(false);
    EXPECT_EQ(space::Camera::main(), second);
    first->gameObject()->SetActive(true);
    first->gameObject()->tag = "Untagged";
    EXPECT_EQ(space::Camera::main(), second);
    other->gameObject()->tag = "MainCamera";
    EXPECT_EQ(space::Camera::main(), other);
    engine::DestroyImmediate(other->gameObject());
    EXPECT_EQ(space::Camera::main(), second);
    engine::DestroyImmediate(second);
    EXPECT_EQ(space::Camera::main(), nullptr);
}

// A copied camera is a camera of its own, with its settings; a template's is never the main one.
TEST_F(CameraTest, CopiesAreCamerasAndTemplatesAreNot) {
    GameObject* templ = GameObject::CreateTemplate("Eye");
    templ->tag = "MainCamera";
    auto* original = templ->AddComponent<space::Camera>();
    original->fieldOfView = 35.0f;
    EXPECT_EQ(space::Camera::main(), nullptr);
    GameObject* copy = GameObject::Instantiate(templ);
    auto* copied = copy->GetComponent<space::Camera>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->fieldOfView, 35.0f);
    EXPECT_EQ(space::Camera::main(), copied);
}

}  // namespace
