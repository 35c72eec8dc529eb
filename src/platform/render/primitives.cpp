/*
 * Builds the basic shapes in code and hands out one shared mesh per shape, one shared material and
 * ready scene objects. Build assembles flat shapes from square faces and round ones by turning an
 * outline about the y axis. PrimitiveMesh and DefaultMaterial create their object at the first
 * request and keep it in a Local; CreatePrimitive takes both from there.
 */
#include "platform/render/primitives.h"

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/local.h"
#include "platform/scene/scene_object.h"

namespace Engine {

namespace {

constexpr int kSegments = 24;
constexpr int kRingsPerCap = 8;
constexpr float kRadius = 0.5f;

struct SharedPrimitives {
    std::array<Handle<Mesh>, std::size(kPrimitiveNames)> meshes;
    Handle<Material> material;
};

/// Corners in clockwise order.
void AddTriangles(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {a, b, c, c, d, a});
}

/// A square whose `up` is as long as its side.
void AddFace(MeshData& mesh, Vector3 center, Vector3 normal, Vector3 up) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    // Clockwise from the top left as seen from the front. Cross(normal, up) points right and is as
    // long as up, since the normal has length 1; for the quad the first corner is (-0.5, 0.5, 0).
    for (const Vector2 uv : {Vector2{0, 1}, {1, 1}, {1, 0}, {0, 0}}) {
        mesh.positions.push_back(center + Cross(normal, up) * (uv.x - 0.5f) + up * (uv.y - 0.5f));
        mesh.normals.push_back(normal);
        mesh.uv.push_back(uv);
    }
    AddTriangles(mesh, first, first + 1, first + 2, first + 3);
}

/// A point of an outline that is turned about the y axis; x is the distance from that axis.
struct OutlinePoint {
    Vector2 position, normal;
};

/// The outline runs from the bottom to the top, and v grows evenly along it.
void AddTurned(MeshData& mesh, const std::vector<OutlinePoint>& outline) {
    // Distance along the outline from its first point to each ring; the last entry is the whole
    // length. For the cylinder it holds 0, 0.5, 0.5, 2.5, 2.5, 3, so the side takes v from 1/6 to
    // 5/6.
    std::vector<float> along{0};
    for (std::size_t ring = 1; ring < outline.size(); ++ring) {
        along.push_back(along.back() + Distance(outline[ring - 1].position, outline[ring].position));
    }
    for (std::size_t ring = 0; ring < outline.size(); ++ring) {
        const auto& [position, normal] = outline[ring];
        // One vertex more than there are segments: the first and last share a place, but the seam
        // needs u 0 on one and 1 on the other.
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float u = static_cast<float>(segment) / kSegments;
            const Vector3 outward{-std::sin(u * 2 * Math::kPi), 0, std::cos(u * 2 * Math::kPi)};
            const auto index = static_cast<std::uint32_t>(mesh.positions.size());
            mesh.positions.push_back(outward * position.x + Vector3::up * position.y);
            mesh.normals.push_back(outward * normal.x + Vector3::up * normal.y);
            mesh.uv.push_back({u, along[ring] / along.back()});
            // A ring has 25 vertices, so index - 25 is the same segment one ring lower. Vertex 26
            // closes the square 25, 26, 1, 0.
            if (ring > 0 && segment > 0)
                AddTriangles(mesh, index - 1, index, index - kSegments - 1, index - kSegments - 2);
        }
    }
}

/// Two half circles whose centres lie `gap` apart.
std::vector<OutlinePoint> RoundOutline(float gap) {
    std::vector<OutlinePoint> outline;
    for (const int half : {-1, 0}) {
        for (int ring = 0; ring <= kRingsPerCap; ++ring) {
            // The lower half runs from -90 to 0 degrees, the upper from 0 to 90, so the ring at 0
            // degrees occurs twice. With a gap of 1 the two lie at y -0.5 and 0.5 and span the
            // capsule's straight side; with a gap of 0 they coincide.
            const float angle = (half + static_cast<float>(ring) / kRingsPerCap) * Math::kPi / 2;
            const Vector2 normal{std::cos(angle), std::sin(angle)};
            outline.push_back({normal * kRadius + Vector2{0, gap * (half + 0.5f)}, normal});
        }
    }
    return outline;
}

MeshData Build(Primitive shape) {
    MeshData mesh;
    mesh.subMeshes.emplace_back();
    switch (shape) {
        case Primitive::Cube:
            for (const Vector3 axis : {Vector3::right, Vector3::up, Vector3::forward}) {
                // The up vector must not be parallel to the normal, or the cross product in
                // AddFace would be zero and the face would collapse.
                const Vector3 up = axis == Vector3::up ? Vector3::forward : Vector3::up;
                for (const Vector3 normal : {axis, -axis}) AddFace(mesh, normal / 2, normal, up);
            }
            break;
        case Primitive::Quad: AddFace(mesh, {}, -Vector3::forward, Vector3::up); break;
        case Primitive::Plane: AddFace(mesh, {}, Vector3::up, Vector3::forward * 10); break;
        case Primitive::Sphere: AddTurned(mesh, RoundOutline(0)); break;
        case Primitive::Capsule: AddTurned(mesh, RoundOutline(1)); break;
        case Primitive::Cylinder:
            // Points at the rims are listed twice, with the normal of the cap and that of the
            // side, so the shading keeps a hard edge.
            AddTurned(mesh, {{{0, -1}, {0, -1}},
                             {{kRadius, -1}, {0, -1}},
                             {{kRadius, -1}, {1, 0}},
                             {{kRadius, 1}, {1, 0}},
                             {{kRadius, 1}, {0, 1}},
                             {{0, 1}, {0, 1}}});
            break;
    }
    mesh.uv2 = mesh.uv;
    return mesh;
}

}  // namespace

Mesh& PrimitiveMesh(Primitive shape) {
    const auto index = static_cast<std::size_t>(shape);
    Handle<Mesh>& mesh = Local<SharedPrimitives>().meshes.at(index);
    if (!mesh) {
        mesh = Create<Mesh>(Build(shape));
        mesh->SetName(std::string(kPrimitiveNames[index]));
    }
    return *mesh;
}

Material& DefaultMaterial() {
    Handle<Material>& material = Local<SharedPrimitives>().material;
    if (!material) {
        material = Create<Material>("Lit");
        material->SetName("DefaultMaterial");
    }
    return *material;
}

SceneObject& CreatePrimitive(Primitive shape) {
    Mesh& mesh = PrimitiveMesh(shape);
    SceneObject& object = SceneObject::New(std::string(kPrimitiveNames[static_cast<std::size_t>(shape)]));
    object.AddComponent<MeshFilter>().SetSharedMesh(&mesh);
    object.AddComponent<MeshRenderer>().SetSharedMaterial(&DefaultMaterial());
    return object;
}

}  // namespace Engine
