/*
 * Checks how local position, rotation and scale combine into world values, and how children are
 * attached, ordered and found. Expected values are simple enough to work out by hand, with quarter
 * turns about the y axis, and are compared within a small tolerance because the rotations are
 * computed in floating point.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public EngineTest {};

TEST_F(TransformTest, WorldValuesComposeThroughParents) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->localPosition = Vector3(10, 0, 0);
    parent->transform()->localRotation = Quaternion::Euler(0, 90, 0);
    parent->transform()->localScale = Vector3(2, 2, 2);
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->transform()->localPosition = Vector3(0, 0, 1);
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0), then
    // moved by the parent's 10 to x = 12.
    ExpectNear(child->transform()->position(), Vector3(12, 0, 0));
    ExpectNear(child->transform()->forward(), Vector3(1, 0, 0));
    ExpectNear(child->transform()->InverseTransformPoint(Vector3(12, 0, 0)), Vector3(0, 0, 0));
    ExpectNear(child->transform()->lossyScale(), Vector3(2, 2, 2));
}

TEST_F(TransformTest, ReparentingKeepsWorldPositionUnlessTold) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->localPosition = Vector3(5, 0, 0);
    GameObject* keeps = GameObject::Create("Keeps");
    keeps->transform()->localPosition = Vector3(1, 1, 1);
    keeps->transform()->SetParent(parent->transform());
    ExpectNear(keeps->transform()->position(), Vector3(1, 1, 1));
    // To stay at world x = 1 under a parent at 5, the local x becomes 1 - 5 = -4. Without that
    // adjustment, below, the world x becomes 5 + 1 = 6.
    ExpectNear(keeps->transform()->localPosition, Vector3(-4, 1, 1));

    GameObject* local = GameObject::Create("Local");
    local->transform()->localPosition = Vector3(1, 1, 1);
    local->transform()->SetParent(parent->transform(), false);
    ExpectNear(local->transform()->position(), Vector3(6, 1, 1));
}

TEST_F(TransformTest, ChildrenBySiblingIndex) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* a = GameObject::Create("A", parent->transform());
    GameObject* b = GameObject::Create("B", parent->transform());
    GameObject* c = GameObject::Create("C", parent->transform());
    EXPECT_EQ(parent->transform()->childCount(), 3);
    // The order becomes C, A, B, so A and B each move up by one index.
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(parent->transform()->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(parent->transform()->GetChild(2), b->transform());
    // An index past the last child gives null instead of failing.
    EXPECT_EQ(parent->transform()->GetChild(3), nullptr);
    GameObject::Create("Grandchild", b->transform());
    EXPECT_NE(parent->transform()->Find("B/Grandchild"), nullptr);
    EXPECT_EQ(parent->transform()->Find("A/Grandchild"), nullptr);
}

TEST_F(TransformTest, RotateAndLookAt) {
    GameObject* object = GameObject::Create("Turner");
    object->transform()->Rotate(Vector3(0, 90, 0));
    ExpectNear(object->transform()->forward(), Vector3(1, 0, 0));
    // The object is still at the origin, so it looks straight along -z.
    object->transform()->LookAt(Vector3(0, 0, -5));
    ExpectNear(object->transform()->forward(), Vector3(0, 0, -1));
    object->transform()->SetPosition(Vector3(1, 0, 0));
    // The turn that takes +z to +x takes +x to -z.
    object->transform()->RotateAround(Vector3::zero(), Vector3::up(), 90);
    ExpectNear(object->transform()->position(), Vector3(0, 0, -1));
}

}  // namespace
