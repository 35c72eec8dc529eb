/*
 * Describes the math types to the registry, so that scripts can build them, read their members and
 * use operators on them. BindMath is the entry point and runs one function for each family of
 * types, then adds the random numbers itself. Double-underscore names are Lua metamethods, which
 * stand behind the operators and text conversion. Lambdas appear where a C++ operator or one of
 * several overloads has to be picked, since the bare address of an overloaded function is
 * ambiguous.
 */
#include "platform/math/bindings.h"

#include "platform/binding/registry.h"
#include "platform/math/animation_curve.h"
#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/math/random.h"
#include "platform/math/shapes.h"

namespace Engine {

namespace {

// Declares what the vector types have in common; BindVectors passes it to With for each of them.
// Only x and y are declared here, and the wider types add z and w themselves, so whatever is added
// here must compile for Vector2 as well.
template <Vector V>
void DeclareVectorAlgebra(ClassBuilder<V>& vector) {
    // The product is declared twice so that the number may stand on either side: v * 2 and 2 * v
    // both compute v * k. Division has only the form with the vector on the left. Equality goes
    // through Near, not through a comparison written here.
    vector.Constant("zero", V{})
        .ReadOnly("magnitude", &Length<V>)
        .ReadOnly("sqrMagnitude", &SqrLength<V>)
        .ReadOnly("normalized", &Normalized<V>)
        .Static("Dot", [](V a, V b) { return Dot(a, b); })
        .Static("Distance", &Distance<V>)
        .Static("Angle", &Angle<V>)
        .Static("Lerp", &Lerp<V>)
        .Static("MoveTowards", &MoveTowards<V>)
        .Method("__add", [](V a, V b) { return a + b; })
        .Method("__sub", [](V a, V b) { return a - b; })
        .Method("__mul", [](V v, float k) { return v * k; })
        .Method("__mul", [](float k, V v) { return v * k; })
        .Method("__div", [](V v, float k) { return v / k; })
        .Method("__unm", [](V v) { return -v; })
        .Method("__eq", &Near<V>)
        .Field("x", &V::x, kScriptsAndContent)
        .Field("y", &V::y, kScriptsAndContent);
}

void BindVectors(Registry& registry) {
    registry.Class<Vector2>("Engine.Vector2")
        .Constructor<float, float>(Defaults(0, 0))
        .With(DeclareVectorAlgebra<Vector2>)
        .Constant("one", Vector2{1, 1})
        .Method("__tostring", [](Vector2 v) { return fmt::format("({}, {})", v.x, v.y); });

    // The named directions come from the C++ constants, so scripts and engine code agree on which
    // way is up and forward. Cross is declared here because it belongs to three dimensions and is
    // not part of the shared algebra.
    registry.Class<Vector3>("Engine.Vector3")
        .Constructor<float, float, float>(Defaults(0, 0, 0))
        .With(DeclareVectorAlgebra<Vector3>)
        .Field("z", &Vector3::z, kScriptsAndContent)
        .Constant("one", Vector3::one)
        .Constant("right", Vector3::right)
        .Constant("up", Vector3::up)
        .Constant("forward", Vector3::forward)
        .Static("Cross", &Cross)
        .Method("__tostring", [](Vector3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); });

    registry.Class<Vector4>("Engine.Vector4")
        .Constructor<float, float, float, float>(Defaults(0, 0, 0, 0))
        .With(DeclareVectorAlgebra<Vector4>)
        .Field("z", &Vector4::z, kScriptsAndContent)
        .Field("w", &Vector4::w, kScriptsAndContent)
        .Method("__tostring", [](Vector4 v) { return fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w); });
}

void BindRotations(Registry& registry) {
    // The defaults 0, 0, 0, 1 make a quaternion built without arguments the identity. Euler takes
    // either three angles or one vector of them, and the product either joins two rotations or
    // turns a vector. Two rotations are equal when the angle between them is exactly 0; their
    // components are not compared.
    registry.Class<Quaternion>("Engine.Quaternion")
        .Constructor<float, float, float, float>(Defaults(0, 0, 0, 1))
        .Field("x", &Quaternion::x, kScriptsAndContent)
        .Field("y", &Quaternion::y, kScriptsAndContent)
        .Field("z", &Quaternion::z, kScriptsAndContent)
        .Field("w", &Quaternion::w, kScriptsAndContent)
        .Constant("identity", Quaternion{})
        .ReadOnly("eulerAngles", &Quaternion::EulerAngles)
        .Static("Euler", [](float pitch, float yaw, float roll) { return Quaternion::Euler(pitch, yaw, roll); })
        .Static("Euler", [](Vector3 angles) { return Quaternion::Euler(angles); })
        .Static("AngleAxis", &Quaternion::AngleAxis)
        .Static("LookRotation", &Quaternion::LookRotation, Defaults(Vector3::up))
        .Static("FromToRotation", &Quaternion::FromToRotation)
        .Static("Inverse", [](Quaternion q) { return Inverse(q); })
        .Static("Angle", [](Quaternion a, Quaternion b) { return Angle(a, b); })
        .Static("Lerp", [](Quaternion from, Quaternion to, float t) { return Lerp(from, to, t); })
        .Static("Slerp", [](Quaternion from, Quaternion to, float t) { return Slerp(from, to, t); })
        .Static("RotateTowards", &RotateTowards)
        .Method("__mul", [](Quaternion a, Quaternion b) { return a * b; })
        .Method("__mul", [](Quaternion q, Vector3 v) { return q * v; })
        .Method("__eq", [](Quaternion a, Quaternion b) { return Angle(a, b) == 0; })
        .Method("__tostring", [](Quaternion q) { return fmt::format("({}, {}, {}, {})", q.x, q.y, q.z, q.w); });

    // MultiplyPoint is the script name of ProjectPoint, so a search for the C++ name alone misses
    // its use in scripts. The inverse is computed by a function but read like a field.
    registry.Class<Matrix4x4>("Engine.Matrix4x4")
        .Constant("identity", Matrix4x4{})
        .Static("TRS", &Matrix4x4::TRS)
        .ReadOnly("inverse", [](const Matrix4x4& m) { return Inverse(m); })
        .Method("MultiplyPoint", &Matrix4x4::ProjectPoint)
        .Method("MultiplyVector", &Matrix4x4::MultiplyVector)
        .Method("__mul", [](const Matrix4x4& a, const Matrix4x4& b) { return a * b; });
}

void BindShapes(Registry& registry) {
    // All four numbers have to be given, as there are no defaults. The corners, size and center
    // can be read but not assigned; a script moves or resizes the rectangle through the four
    // fields.
    registry.Class<Rect>("Engine.Rect")
        .Constructor<float, float, float, float>()
        .Field("x", &Rect::x, kScriptsAndContent)
        .Field("y", &Rect::y, kScriptsAndContent)
        .Field("width", &Rect::width, kScriptsAndContent)
        .Field("height", &Rect::height, kScriptsAndContent)
        .ReadOnly("min", &Rect::Min)
        .ReadOnly("max", &Rect::Max)
        .ReadOnly("size", &Rect::Size)
        .ReadOnly("center", &Rect::Center)
        .Method("Contains", &Rect::Contains);

    registry.Class<Bounds>("Engine.Bounds")
        .Constructor<Vector3, Vector3>()
        .Field("center", &Bounds::center, kScriptsAndContent)
        .Field("size", &Bounds::size, kScriptsAndContent)
        .ReadOnly("min", &Bounds::Min)
        .ReadOnly("max", &Bounds::Max)
        .ReadOnly("extents", &Bounds::Extents)
        .Method("Contains", &Bounds::Contains);

    // Made by a static New instead of a declared constructor, because the direction has to be
    // normalized on the way in. Both parts are read-only, so a script cannot later put in a
    // direction of another length.
    registry.Class<Ray>("Engine.Ray")
        .Static("New",
                [](Vector3 origin, Vector3 direction) {
                    // A direction of (0, 0, 5) is kept as (0, 0, 1).
                    return Ray{origin, Normalized(direction)};
                })
        .ReadOnly("origin", &Ray::origin)
        .ReadOnly("direction", &Ray::direction)
        .Method("GetPoint", &Ray::GetPoint);
}

void BindColor(Registry& registry) {
    // The single default is for the last parameter, alpha, so a color given as three numbers is
    // opaque. A number may only stand to the right of a color in a product, unlike with vectors.
    registry.Class<Color>("Engine.Color")
        .Constructor<float, float, float, float>(Defaults(1))
        .Field("r", &Color::r, kScriptsAndContent)
        .Field("g", &Color::g, kScriptsAndContent)
        .Field("b", &Color::b, kScriptsAndContent)
        .Field("a", &Color::a, kScriptsAndContent)
        .Constant("white", Color::white)
        .Constant("black", Color::black)
        .Constant("clear", Color::clear)
        .Static("Parse", &Color::ParseHtml)
        .Static("Lerp", [](Color from, Color to, float t) { return Lerp(from, to, t); })
        .Method("__mul", [](Color p, Color q) { return p * q; })
        .Method("__mul", [](Color color, float k) { return color * k; })
        .Method("__eq", [](Color p, Color q) { return p == q; })
        .Method("__tostring", [](Color c) { return fmt::format("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a); });
}

void BindCurves(Registry& registry) {
    // A value added to CurveWrap needs an entry here too, or it has no name in scripts.
    registry.Enum<CurveWrap>(
        "Engine.CurveWrap",
        {{"Clamp", CurveWrap::Clamp}, {"Loop", CurveWrap::Loop}, {"PingPong", CurveWrap::PingPong}});

    // The two defaults are for the tangents: a key given only a time and a value is flat on both
    // sides, as in EaseInOut.
    registry.Class<Keyframe>("Engine.Keyframe")
        .Constructor<float, float, float, float>(Defaults(0, 0))
        .Field("time", &Keyframe::time, kScriptsAndContent)
        .Field("value", &Keyframe::value, kScriptsAndContent)
        .Field("inTangent", &Keyframe::inTangent, kScriptsAndContent)
        .Field("outTangent", &Keyframe::outTangent, kScriptsAndContent);

    // Assigning keys runs SetKeys, which drops keys whose time is not finite and sorts the others,
    // so the list read back can differ from the one assigned. This is why keys is a property and
    // not a plain field.
    registry.Class<AnimationCurve>("Engine.AnimationCurve")
        .Static("New", [](std::vector<Keyframe> keys) { return AnimationCurve(std::move(keys)); })
        .Static("Linear", &AnimationCurve::Linear)
        .Static("EaseInOut", &AnimationCurve::EaseInOut)
        .Property("keys", &AnimationCurve::Keys, &AnimationCurve::SetKeys, kScriptsAndContent)
        .Field("preWrapMode", &AnimationCurve::preWrapMode, kScriptsAndContent)
        .Field("postWrapMode", &AnimationCurve::postWrapMode, kScriptsAndContent)
        .Method("Evaluate", &AnimationCurve::Evaluate);
}

}  // namespace

void BindMath(Registry& registry) {
    BindVectors(registry);
    BindRotations(registry);
    BindShapes(registry);
    BindColor(registry);
    BindCurves(registry);

    // The lambda fixes both bounds of Range as floats, so whole numbers from a script are passed
    // as floats too.
    registry.StaticClass("Engine.Random")
        .Static("Seed", &Random::Seed)
        .StaticProperty("value", &Random::Value)
        .StaticProperty("insideUnitSphere", &Random::InsideUnitSphere)
        .Static("Range", [](float min, float max) { return Random::Range(min, max); });
}

}  // namespace Engine
