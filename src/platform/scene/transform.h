#pragma once

#include <vector>

#include "platform/math/matrix.h"
#include "platform/scene/component.h"

namespace Engine {

/// A scene object's place, in space and in the hierarchy. Adding a component of a derived class replaces the
/// object's transform; the pose, the hierarchy and the handles carry over.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return localPosition_; }
    Quaternion LocalRotation() const { return localRotation_; }
    Vector3 LocalScale() const { return localScale_; }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    virtual void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// The scale in the world, as near as three numbers can say it.
    Vector3 LossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }

    Vector3 Right() const { return Rotation() * Vector3::right; }
    Vector3 Up() const { return Rotation() * Vector3::up; }
    Vector3 Forward() const { return Rotation() * Vector3::forward; }

    /// Does nothing when the point is the transform's own position.
    void LookAt(Vector3 point, Vector3 up = Vector3::up);
    /// Both along the transform's own axes.
    void Translate(Vector3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vector3 angles) { SetLocalRotation(localRotation_ * Quaternion::Euler(angles)); }
    void RotateAround(Vector3 point, Vector3 axis, float angle);

    const Matrix4x4& LocalToWorld() const;
    Matrix4x4 WorldToLocal() const { return Inverse(LocalToWorld()); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Inverse(Rotation()) * world; }
    /// Differs from its last reading whenever the pose in the world may have changed. Writing a transform the
    /// numbers it already has changes nothing.
    uint32_t PoseVersion() const;
    /// Rises whenever a transform moves whose pose has been read since its last move.
    static uint64_t MoveCount();
    /// Rises whenever a transform joins or leaves a parent's children, or takes another place among them, and
    /// whenever an object is renamed: what a path of names leads to can have changed only when it has risen.
    static uint64_t HierarchyVersion();

    Transform* Parent() const { return parent_; }
    Transform& Root();
    /// Becomes the last child; null makes a root. Raises, changing nothing, for a parent at or below this transform.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    /// Also true for the transform itself.
    bool IsChildOf(const Transform& ancestor) const;

    /// Copy it before doing anything that sends notices.
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Counts from 0; raises when there is no such child.
    Transform& GetChild(int index) const;
    /// The descendant, active or not, at a path of names joined by "/". The empty path is this transform.
    Transform* Find(std::string_view path);
    /// The names from the root down, joined by "/".
    std::string Path() const;
    void DetachChildren();

    int SiblingIndex() const;
    /// The index is clamped; a negative one means last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }

protected:
    bool CanBeDestroyedAlone() const override;

    /// Called after the parent has changed and before any component hears of it, to settle the local pose. Also
    /// called, as keeping the world pose, when this transform has replaced another.
    virtual void OnReparented(bool /*keptWorldPose*/) {}

private:
    friend class Scene;
    friend class SceneObject;

    std::vector<Transform*>& Siblings() const;
    void RequireValidParent(const Transform* parent) const;
    int Height() const;
    void Link(Transform* parent);
    void Unlink();
    void TakeOver(Transform& old);
    void MarkMoved();
    static void NoteHierarchyChanged();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable Matrix4x4 localToWorld_;
    mutable uint32_t poseVersion_ = 0;
    mutable bool moved_ = true;
};

}  // namespace Engine
