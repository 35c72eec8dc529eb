/*
 * Fills a Registry with the render types, so that scripts and content can reach them by names such
 * as "Engine.Texture". BindRender is the entry point and runs the Declare functions one after
 * another. Each of those declares enums and classes through chained builder calls that pair a
 * public name with a member pointer, a free function or a small lambda. The flags kScripts,
 * kContent and kScriptsAndContent mark whom a field or property is declared for. Lambdas stand
 * where the C++ signature does not suit the caller, or where a write has to pass through another
 * call. The public names are plain strings, independent of the C++ names, so renaming a C++ member
 * leaves the exposed name as it was.
 */
#include "platform/render/bindings.h"

#include "platform/assets/asset_decoders.h"
#include "platform/binding/registry.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/image_effects.h"
#include "platform/render/lighting.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/post_process_profile.h"
#include "platform/render/primitives.h"
#include "platform/render/render_assets.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"
#include "platform/render/shader.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/scene_object.h"

namespace Engine {

namespace {

// Enums come first and the base class Texture before the three classes that name it as their base,
// so a type is declared before the declarations that build on it.
void DeclareTextures(Registry& registry) {
    registry.Enum<PixelFormat>(
        "Engine.PixelFormat",
        {{"Rgba32", PixelFormat::Rgba32}, {"Rgb24", PixelFormat::Rgb24}, {"Alpha8", PixelFormat::Alpha8}});
    // The public name differs from the C++ one here: WrapMode is exposed as TextureWrapMode.
    registry.Enum<WrapMode>("Engine.TextureWrapMode",
                            {{"Repeat", WrapMode::Repeat}, {"Clamp", WrapMode::Clamp}, {"Mirror", WrapMode::Mirror}});
    registry.Enum<FilterMode>(
        "Engine.FilterMode",
        {{"Point", FilterMode::Point}, {"Bilinear", FilterMode::Bilinear}, {"Trilinear", FilterMode::Trilinear}});

    // The size has no setter, while the wrap and filter modes are plain fields that are written
    // directly, without a call into Texture.
    registry.Class<Texture, Object>("Engine.Texture")
        .ReadOnly("width", &Texture::Width)
        .ReadOnly("height", &Texture::Height)
        .Field("wrapMode", &Texture::wrapMode, kScripts)
        .Field("filterMode", &Texture::filterMode, kScripts);

    // Defaults supplies the last parameters of a signature. The constructor takes four and has two
    // defaults, so a call with 64 and 32 alone gives a 64 x 32 texture in Rgba32 with false as its
    // last argument. When a parameter is added to one of these methods, its Defaults list must
    // still line up with the end of the signature. ReadPixels goes through a lambda because
    // callers pass a Rect, which ToPixelRect turns into the pixel area that the C++ method takes.
    registry.Class<Texture2D, Texture>("Engine.Texture2D")
        .Constructor<int, int, PixelFormat, bool>(Defaults(PixelFormat::Rgba32, false))
        .StaticProperty("white", &Texture2D::White)
        .ReadOnly("format", &Texture2D::Format)
        .ReadOnly("mipCount", &Texture2D::MipCount)
        .ReadOnly("isReadable", &Texture2D::IsReadable)
        .Method("GetPixel", &Texture2D::GetPixel)
        .Method("GetPixelBilinear", &Texture2D::GetPixelBilinear)
        .Method("SetPixel", &Texture2D::SetPixel)
        .Method("GetPixels", &Texture2D::GetPixels, Defaults(0))
        .Method("SetPixels", &Texture2D::SetPixels, Defaults(0))
        .Method(
            "ReadPixels", [](Texture2D& self, Rect area, int x, int y) { self.ReadPixels(ToPixelRect(area), x, y); },
            Defaults(0, 0))
        .Method("Apply", &Texture2D::Apply, Defaults(true, false))
        .Method("LoadImage", &Texture2D::LoadImage)
        .Method("EncodeToPng", &Texture2D::EncodeToPng)
        .Method("EncodeToJpeg", &Texture2D::EncodeToJpeg, Defaults(Texture2D::kDefaultJpegQuality));

    // Width and height are required; the constructor's other three arguments fall back to 0,
    // Rgba32 and 1. GetTemporary has defaults for two only, ending with the format.
    registry.Class<RenderTexture, Texture>("Engine.RenderTexture")
        .Constructor<int, int, int, PixelFormat, int>(Defaults(0, PixelFormat::Rgba32, 1))
        .Static("GetTemporary", &RenderTexture::GetTemporary, Defaults(0, PixelFormat::Rgba32))
        .Static("ReleaseTemporary", &RenderTexture::ReleaseTemporary)
        .ReadOnly("depthBits", &RenderTexture::DepthBits)
        .ReadOnly("format", &RenderTexture::Format)
        .ReadOnly("samples", &RenderTexture::Samples)
        .Method("Clear", &RenderTexture::Clear)
        .Method("Release", &RenderTexture::Release);

    // A sprite is made from a texture alone, or from a texture and a rect. In the second form the
    // rect must be given, while the pivot falls back to (0.5, 0.5), followed by the default pixels
    // per unit and an empty border.
    registry.Class<Sprite, Object>("Engine.Sprite")
        .Constructor<Texture&>()
        .Constructor<Texture&, Rect, Vector2, float, Vector4>(
            Defaults(Vector2{0.5f, 0.5f}, Sprite::kDefaultPixelsPerUnit, Vector4{}))
        .ReadOnly("texture", &Sprite::GetTexture)
        .ReadOnly("rect", &Sprite::GetRect)
        .ReadOnly("pivot", &Sprite::Pivot)
        .ReadOnly("border", &Sprite::Border)
        .ReadOnly("pixelsPerUnit", &Sprite::PixelsPerUnit);
}

// Wraps a Material method in a lambda whose key parameter has exactly the type Key, and leaves the
// conversion to the method's own parameter type to the call inside. One C++ method can thus be
// declared once for each kind of key. As kMethod is an auto parameter, the method named must not
// be overloaded: its address could not be deduced.
template <class Key, auto kMethod>
constexpr auto kGetter = [](Material& self, Key key) { return (self.*kMethod)(key); };
// The same for methods that take a value. Type is spelled out by the user of the template, since
// it sets the signature that is exposed; the value is taken by value, whatever form the method's
// own parameter has.
template <class Key, class Type, auto kMethod>
constexpr auto kSetter = [](Material& self, Key key, Type value) { (self.*kMethod)(key, value); };

/// Scripts give a property by name or by id.
template <class Key>
void PropertiesBy(ClassBuilder<Material>& material) {
    // DeclareMaterials runs this once for int and once for std::string_view, so each name below is
    // declared twice and the overloads differ in the type of their first argument. An accessor
    // added here gets both forms at once.
    material.Method("HasProperty", kGetter<Key, &Material::HasProperty>)
        .Method("GetFloat", kGetter<Key, &Material::GetFloat>)
        .Method("GetVector", kGetter<Key, &Material::GetVector>)
        .Method("GetColor", kGetter<Key, &Material::GetColor>)
        .Method("GetMatrix", kGetter<Key, &Material::GetMatrix>)
        .Method("GetTexture", kGetter<Key, &Material::GetTexture>)
        .Method("GetTextureScale", kGetter<Key, &Material::GetTextureScale>)
        .Method("GetTextureOffset", kGetter<Key, &Material::GetTextureOffset>)
        .Method("SetFloat", kSetter<Key, float, &Material::SetFloat>)
        .Method("SetVector", kSetter<Key, Vector4, &Material::SetVector>)
        .Method("SetColor", kSetter<Key, Color, &Material::SetColor>)
        .Method("SetMatrix", kSetter<Key, Matrix4x4, &Material::SetMatrix>)
        .Method("SetTexture", kSetter<Key, Texture*, &Material::SetTexture>)
        .Method("SetTextureScale", kSetter<Key, Vector2, &Material::SetTextureScale>)
        .Method("SetTextureOffset", kSetter<Key, Vector2, &Material::SetTextureOffset>);
}

// Declares shaders, post-process profiles and materials. Material comes last and takes its
// property accessors from PropertiesBy.
void DeclareMaterials(Registry& registry) {
    // PropertyToId returns the number behind a name, which callers can keep and hand to the int
    // overloads of Material's accessors instead of the name. The global setters take names only.
    // SetGlobalFloat wraps its float in a Vector4 and writes to the same Globals() as
    // SetGlobalVector, so a float and a vector set under one name share an entry; textures go
    // through a function of their own.
    registry.Class<Shader, Object>("Engine.Shader")
        .Static("Find", &Shader::Find)
        .Static("PropertyToId", [](std::string_view name) { return PropertyId(name).Number(); })
        .Static("SetGlobalFloat",
                [](std::string_view name, float value) { Shader::Globals().Set(name, Vector4{value}); })
        .Static("SetGlobalVector", [](std::string_view name, Vector4 value) { Shader::Globals().Set(name, value); })
        .Static("SetGlobalTexture",
                [](std::string_view name, Texture* value) { Shader::SetGlobalTexture(name, value); })
        .ReadOnly("isSupported", &Shader::IsSupported);

    registry.Class<PostProcessProfile, Object>("Engine.PostProcessProfile")
        .Field("settings", &PostProcessProfile::settings, kScriptsAndContent);

    // A material starts from a Shader or from a string, and New makes one from another material by
    // returning what Copy() gives. The four properties are declared for scripts and not for
    // content.
    registry.Class<Material, Object>("Engine.Material")
        .Constructor<Shader&>()
        .Constructor<std::string_view>()
        .Static("New", [](Material& original) -> Material& { return original.Copy(); })
        .Property("shader", &Material::GetShader, &Material::SetShader, kScripts)
        .Property("renderQueue", &Material::GetRenderQueue, &Material::SetRenderQueue, kScripts)
        .Property("color", &Material::MainColor, &Material::SetMainColor, kScripts)
        .Property("mainTexture", &Material::MainTexture, &Material::SetMainTexture, kScripts)
        .With(PropertiesBy<int>)
        .With(PropertiesBy<std::string_view>);
}

// Changes part of a mesh's data by taking all of it, applying the change and handing the whole
// back through SetData. The property setters made by Channel and ComputeNormals rely on it. The
// price is per call: assigning vertices, normals and uv one after another runs SetData three
// times, each time with all the channels.
template <class Change>
void Edit(Mesh& mesh, Change change) {
    // A separate object, not a reference into the mesh: if the change throws, SetData is not
    // reached and the mesh keeps its data.
    MeshData data = mesh.Data();
    change(data);
    // Moved, so that handing the data over does not copy its lists a second time.
    mesh.SetData(std::move(data));
}

// Makes a step for With() that declares one member of MeshData as a property of Mesh. List is the
// type of that member with the reference stripped, so one template serves channels with different
// element types.
template <auto kChannel>
auto Channel(std::string_view name) {
    using List = std::remove_reference_t<decltype(MeshData().*kChannel)>;
    // The getter returns the list by value, so changing what was read does not touch the mesh
    // until the list is assigned back. The setter moves the new list into its channel inside Edit,
    // which leaves the other channels as they were. The name is captured as a view, so it must
    // outlive the returned step; the string literals passed below do.
    return [name](ClassBuilder<Mesh>& mesh) {
        mesh.Property(
            name, [](Mesh& self) { return self.Data().*kChannel; },
            [](Mesh& self, List list) { Edit(self, [&](MeshData& data) { data.*kChannel = std::move(list); }); },
            kScripts);
    };
}

void DeclareMeshes(Registry& registry) {
    using enum Primitive;
    registry.Enum<Primitive>("Engine.Primitive", {{"Cube", Cube},
                                                  {"Quad", Quad},
                                                  {"Plane", Plane},
                                                  {"Sphere", Sphere},
                                                  {"Capsule", Capsule},
                                                  {"Cylinder", Cylinder}});
    // Extend adds to SceneObject in place of declaring it anew. CreatePrimitive therefore sits on
    // the scene object, while Mesh has its own static Primitive for the mesh alone.
    registry.Extend<SceneObject>().Static("CreatePrimitive", CreatePrimitive);

    // Channel properties are written through SetData, whereas bounds is a plain field and is
    // written directly. Clear replaces the data with an empty MeshData and skips Edit, as there is
    // nothing to keep.
    registry.Class<Mesh, Object>("Engine.Mesh")
        .Constructor<>()
        .Static("Primitive", PrimitiveMesh)
        .With(Channel<&MeshData::positions>("vertices"))
        .With(Channel<&MeshData::normals>("normals"))
        .With(Channel<&MeshData::uv>("uv"))
        .With(Channel<&MeshData::uv2>("uv2"))
        .With(Channel<&MeshData::subMeshes>("subMeshes"))
        .Field("bounds", &Mesh::bounds, kScripts)
        .ReadOnly("vertexCount", &Mesh::VertexCount)
        .ReadOnly("subMeshCount", &Mesh::SubMeshCount)
        .ReadOnly("blendShapeCount", &Mesh::blendShapeCount)
        .ReadOnly("isReadable", &Mesh::IsReadable)
        .Method("MakeUnreadable", &Mesh::MakeUnreadable)
        .Method("Clear", [](Mesh& self) { self.SetData({}); })
        .Method("ComputeNormals", [](Mesh& self) { Edit(self, std::mem_fn(&MeshData::ComputeNormals)); });
}

void DeclareRenderers(Registry& registry) {
    // Materials are exposed in two pairs, shared and own, each as a list and as a single material.
    // The shared pair is declared for scripts and content, the own pair for scripts only. The
    // single getters are lambdas that call the C++ method without arguments, which gives them the
    // plain shape of a property getter.
    registry.Class<Renderer, Component>("Engine.Renderer")
        .Property("sharedMaterials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials, kScriptsAndContent)
        .Property(
            "sharedMaterial", [](Renderer& self) { return self.SharedMaterial(); }, &Renderer::SetSharedMaterial,
            kScriptsAndContent)
        .Property("materials", &Renderer::OwnMaterials, &Renderer::SetOwnMaterials, kScripts)
        .Property(
            "material", [](Renderer& self) { return self.OwnMaterial(); }, &Renderer::SetOwnMaterial, kScripts)
        .Field("sortingOrder", &Renderer::sortingOrder, kScriptsAndContent)
        .Field("lightmapIndex", &Renderer::lightmapIndex, kScriptsAndContent)
        .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset, kScriptsAndContent)
        .ReadOnly("bounds", &Renderer::WorldBounds);

    // Follows the split in Renderer: the shared mesh is for scripts and content, the filter's own
    // mesh for scripts only.
    registry.Class<MeshFilter, Component>("Engine.MeshFilter")
        .Property("sharedMesh", &MeshFilter::SharedMesh, &MeshFilter::SetSharedMesh, kScriptsAndContent)
        .Property("mesh", &MeshFilter::OwnMesh, &MeshFilter::SetOwnMesh, kScripts);
    // Adds no members; what it offers comes from its base Renderer, which has to stay declared
    // above it.
    registry.Class<MeshRenderer, Renderer>("Engine.MeshRenderer");
    // Holds its mesh in a field of its own, not through a MeshFilter. The writable bounds are
    // localBoundsOverride; localBounds can only be read.
    registry.Class<SkinnedMeshRenderer, Renderer>("Engine.SkinnedMeshRenderer")
        .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh, kScriptsAndContent)
        .Field("bones", &SkinnedMeshRenderer::bones, kScriptsAndContent)
        .Field("localBoundsOverride", &SkinnedMeshRenderer::localBoundsOverride, kScriptsAndContent)
        .ReadOnly("localBounds", &SkinnedMeshRenderer::LocalBounds);
}

void DeclareLighting(Registry& registry) {
    registry.Enum<LightType>("Engine.LightType",
                             {{"Directional", LightType::Directional}, {"Point", LightType::Point}});
    registry.Enum<FogMode>("Engine.FogMode", {{"Linear", FogMode::Linear},
                                              {"Exponential", FogMode::Exponential},
                                              {"ExponentialSquared", FogMode::ExponentialSquared}});

    registry.Class<Light, Component>("Engine.Light")
        .Field("kind", &Light::kind, kScriptsAndContent)
        .Field("color", &Light::color, kScriptsAndContent)
        .Field("intensity", &Light::intensity, kScriptsAndContent)
        .Field("range", &Light::range, kScriptsAndContent)
        .Field("cullingMask", &Light::cullingMask, kScriptsAndContent);

    // Both builders are kept in variables because declare, below, adds to the two of them in turn.
    auto inForce = registry.StaticClass("Engine.Lighting");
    auto ofScene = registry.Class<SceneLighting, Component>("Engine.SceneLighting", kContent);
    // Takes a pointer to a member of Lighting and declares it under one name in both places, so
    // the two lists cannot drift apart. The member's type is deduced, which lets colours, numbers,
    // the fog mode and the lightmaps share one lambda.
    const auto declare = [&]<class Member>(std::string_view name, Member Lighting::*field) {
        inForce.StaticField(name, field);
        ofScene.Field(name, field, kContent);
    };
    // A new lighting setting needs one more line here: "fogStart", for instance, becomes both a
    // static field of Engine.Lighting and a content field of Engine.SceneLighting.
    declare("ambientLight", &Lighting::ambientLight);
    declare("fog", &Lighting::fog);
    declare("fogMode", &Lighting::fogMode);
    declare("fogColor", &Lighting::fogColor);
    declare("fogStart", &Lighting::fogStart);
    declare("fogEnd", &Lighting::fogEnd);
    declare("fogDensity", &Lighting::fogDensity);
    declare("lightmaps", &Lighting::lightmaps);
}

// Aspect and the two matrices read and write different things: the getter calls the Camera method,
// while the setter stores a std::optional in the matching override field. They are declared for
// scripts only, unlike the plain fields. ScreenPointToRay is declared twice, and the Vector3 form
// passes XY(point) on to the same C++ method.
void DeclareCamera(Registry& registry) {
    registry.Enum<ClearMode>(
        "Engine.ClearMode",
        {{"SolidColor", ClearMode::SolidColor}, {"Depth", ClearMode::Depth}, {"Nothing", ClearMode::Nothing}});

    // Assigning nil to the aspect or to a matrix ends its override.
    registry.Class<Camera, Component>("Engine.Camera")
        .StaticProperty("main", &Camera::Main)
        .StaticProperty("current", &Camera::Current)
        .StaticProperty("all", &Camera::All)
        .Field("clearMode", &Camera::clearMode, kScriptsAndContent)
        .Field("backgroundColor", &Camera::backgroundColor, kScriptsAndContent)
        .Field("cullingMask", &Camera::cullingMask, kScriptsAndContent)
        .Field("depth", &Camera::depth, kScriptsAndContent)
        .Field("fieldOfView", &Camera::fieldOfView, kScriptsAndContent)
        .Field("nearClipPlane", &Camera::nearClipPlane, kScriptsAndContent)
        .Field("farClipPlane", &Camera::farClipPlane, kScriptsAndContent)
        .Field("orthographic", &Camera::orthographic, kScriptsAndContent)
        .Field("orthographicSize", &Camera::orthographicSize, kScriptsAndContent)
        .Field("rendersDepthTexture", &Camera::rendersDepthTexture, kScriptsAndContent)
        .Field("invertCulling", &Camera::invertCulling, kScriptsAndContent)
        .Field("targetTexture", &Camera::targetTexture, kScriptsAndContent)
        .Property(
            "aspect", &Camera::Aspect, [](Camera& self, std::optional<float> aspect) { self.aspectOverride = aspect; },
            kScripts)
        .Property(
            "worldToCameraMatrix", &Camera::WorldToCamera,
            [](Camera& self, std::optional<Matrix4x4> view) { self.viewOverride = view; }, kScripts)
        .Property(
            "projectionMatrix", &Camera::Projection,
            [](Camera& self, std::optional<Matrix4x4> lens) { self.projectionOverride = lens; }, kScripts)
        .ReadOnly("cameraToWorldMatrix", &Camera::CameraToWorld)
        .ReadOnly("pixelWidth", &Camera::PixelWidth)
        .ReadOnly("pixelHeight", &Camera::PixelHeight)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
        .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint)
        .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
        .Method("ScreenPointToRay", [](Camera& self, Vector3 point) { return self.ScreenPointToRay(XY(point)); })
        .Method("ViewportPointToRay", &Camera::ViewportPointToRay)
        .Method("SetReplacementShader", &Camera::SetReplacementShader, Defaults(""))
        .Method("CopyFrom", &Camera::CopyFrom)
        .Method("Render", &Camera::Render);
}

// Both effects are declared for content alone, the classes as well as their fields.
void DeclareImageEffects(Registry& registry) {
    registry.Class<RadialBlur, Component>("Engine.RadialBlur", kContent)
        .Field("center", &RadialBlur::center, kContent)
        .Field("strength", &RadialBlur::strength, kContent)
        .Field("enableVignette", &RadialBlur::enableVignette, kContent)
        .Field("sharpness", &RadialBlur::sharpness, kContent)
        .Field("darkness", &RadialBlur::darkness, kContent);

    using enum ScreenBlendMode;
    // The enumerators are in scope unqualified from the using enum above, so for the rest of this
    // function Screen means the blend mode and hides the Screen class that DeclareDrawing uses.
    registry.Enum<ScreenBlendMode>("Engine.ScreenBlendMode", {{"Normal", Normal},
                                                              {"Add", Add},
                                                              {"Subtract", Subtract},
                                                              {"Multiply", Multiply},
                                                              {"Screen", Screen},
                                                              {"Overlay", Overlay},
                                                              {"Darken", Darken},
                                                              {"Lighten", Lighten},
                                                              {"Difference", Difference}});
    registry.Class<ScreenBlend, Component>("Engine.ScreenBlend", kContent)
        .Field("mode", &ScreenBlend::mode, kContent)
        .Field("texture", &ScreenBlend::texture, kContent)
        .Field("amount", &ScreenBlend::amount, kContent);
}

// Declares static classes, which have no instances: their members are free-standing or static
// functions called without an object.
void DeclareDrawing(Registry& registry) {
    // Capture passes the captured picture to Create, so each call makes another Texture2D. The
    // return type is written out because a deduced one would drop the reference and return a
    // texture by value.
    registry.StaticClass("Engine.Screen")
        .StaticProperty("width", Screen::Width)
        .StaticProperty("height", Screen::Height)
        .Static("Capture", []() -> Texture2D& { return Create<Texture2D>(Screen::Capture()); });
    // A static property with one function can only be read, as drawCalls; activeTarget has a
    // setter as well.
    registry.StaticClass("Engine.Graphics")
        .StaticProperty("activeTarget", Graphics::ActiveTarget, Graphics::SetActiveTarget)
        .StaticProperty("drawCalls", Graphics::DrawCalls)
        .Static("Blit", Graphics::Blit);
    registry.StaticClass("Engine.Gui")
        .StaticProperty("tint", Gui::Tint, Gui::SetTint)
        .Static("DrawTexture", Gui::DrawTexture);
}

}  // namespace

// The order runs from types that are used to types that use them: textures before the materials
// that hold them, materials and meshes before the renderers that show them. A new Declare function
// belongs after those whose types it names.
void BindRender(Registry& registry) {
    DeclareTextures(registry);
    DeclareMaterials(registry);
    DeclareMeshes(registry);
    DeclareRenderers(registry);
    DeclareLighting(registry);
    DeclareCamera(registry);
    DeclareImageEffects(registry);
    DeclareDrawing(registry);
    // Unlike the calls above, this does not touch the registry passed in: it adds to the decoders
    // that AssetDecoders::Get() returns.
    AddRenderAssets(AssetDecoders::Get());
}

}  // namespace Engine
