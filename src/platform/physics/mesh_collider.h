#pragma once

#include "platform/physics/collider.h"

namespace Engine {

class Mesh;

/// The triangles of a readable mesh. As a trigger, or on a body that is not kinematic, it is their convex hull.
class MeshCollider : public Collider {
public:
    Mesh* GetMesh() const;
    /// After a mesh's geometry has changed, set it again.
    void SetMesh(Handle<Mesh> mesh);

    ColliderShape ShapeAt(Vector3 scale) const override;

private:
    Handle<Mesh> mesh_;
};

}  // namespace Engine
