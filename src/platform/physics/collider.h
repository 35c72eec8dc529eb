#pragma once

#include "platform/math/quaternion.h"
#include "platform/math/shapes.h"
#include "platform/scene/component.h"

namespace Engine {

class RigidBody;
struct ColliderShape;

/// A volume that rays hit and bodies run into, while it is enabled. Its measures are in its transform's space.
class Collider : public Component {
public:
    /// A trigger stops nothing; it reports what enters and leaves it, to the trigger notices of the components of
    /// both objects (`OnTriggerEnter`, `OnTriggerExit`).
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger) { Change(isTrigger_, isTrigger); }

    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { Change(center_, center); }

    /// The box around it in the world; of size zero while it is not enabled.
    Bounds WorldBounds() const;
    /// The nearest rigid body on its object or above; null for a piece of scenery.
    RigidBody* AttachedBody() const;

    /// Its geometry around its centre, under the world scale `scale`.
    virtual ColliderShape ShapeAt(Vector3 scale) const = 0;
    virtual Quaternion Orientation() const;
    /// Has the shape and the attached body looked at anew before the next query or step.
    void Invalidate();

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { Invalidate(); }

protected:
    template <class T>
    void Change(T& measure, const T& value) {
        if (measure == value) return;
        measure = value;
        Invalidate();
    }

private:
    Vector3 center_;
    bool isTrigger_ = false;
};

/// A box around the collider's centre, `size` across in its transform's space.
class BoxCollider : public Collider {
public:
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size) { Change(size_, size); }

    ColliderShape ShapeAt(Vector3 scale) const override;

private:
    Vector3 size_ = Vector3::one;
};

/// The largest of the transform's scales applies.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }

    ColliderShape ShapeAt(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
};

/// Along the transform's y axis.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }
    /// From tip to tip.
    float Height() const { return height_; }
    void SetHeight(float height) { Change(height_, height); }

    ColliderShape ShapeAt(Vector3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
};

}  // namespace Engine
