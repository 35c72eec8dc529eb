#pragma once

#include <string_view>

namespace Engine {

class Material;
class Mesh;
class SceneObject;

/// Centred on the origin and one unit across, but the capsule and the cylinder are 2 high and the plane, which faces
/// up, is 10 x 10. The quad faces -z.
enum class Primitive { Cube, Quad, Plane, Sphere, Capsule, Cylinder };

inline constexpr std::string_view kPrimitiveNames[] = {"Cube", "Quad", "Plane", "Sphere", "Capsule", "Cylinder"};

/// These two are shared by everyone.
Mesh& PrimitiveMesh(Primitive shape);
Material& DefaultMaterial();

/// A scene object that draws the shape with the default material. It has no collider.
SceneObject& CreatePrimitive(Primitive shape);

}  // namespace Engine
