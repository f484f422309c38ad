/*
 * Declares an object's placement in a tree of objects: three local values held as public fields,
 * and methods that read or write the same placement in world terms. Callers may write the local
 * fields directly, as MaintainDistance and PitchYaw do, or go through the world methods. The tree
 * is kept as links in both directions, parent_ upward and children_ downward, so a change of
 * parent has to touch both sides.
 */
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/maths/Quaternion.h"
#include "platform/maths/Vector3.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of an object relative to its parent, and its place
// in the hierarchy. World values are composed through the parents.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);

    // No world value is stored beside these three, so there is none to refresh after a direct
    // write.
    Vector3 localPosition = Vector3::zero();
    Quaternion localRotation = Quaternion::identity();
    Vector3 localScale = Vector3::one();

    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& value);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& value);
    // There is no setter for this one; size is changed through localScale.
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;

    void Translate(const Vector3& offset, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up());

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless told otherwise.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A live view of the list: adding or removing children during a loop over it can invalidate
    // the iterators, so loop over a copy when children may move.
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names separated by "/".
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Scene;
    // Null for an object without a parent.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
