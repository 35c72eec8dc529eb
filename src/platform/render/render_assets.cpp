/*
 * Registers with AssetDecoders how image, shader, material and model files and the built-in names
 * become engine objects. JSON assets are read through Fields, which can reject unknown members and
 * puts the member's name in front of an error. A material gets its shader first, because its
 * properties are then checked against what that shader declares.
 */
#include "platform/render/render_assets.h"

#include <nlohmann/json.hpp>

#include "platform/assets/asset_decoders.h"
#include "platform/render/gltf_template.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/primitives.h"
#include "platform/render/shader.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_2d.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

/// Reads the members of a JSON asset; an error names the member.
class Fields {
public:
    // Accepts any members; ReadProperties uses it because the permitted names come from the
    // shader. Both arguments are held by reference and must outlive the reader.
    Fields(AssetInput& file, const Json& object) : file_(file), object_(object) {}
    Fields(AssetInput& file, std::initializer_list<std::string_view> known) : Fields(file, file.Json()) {
        // A misspelt optional member would otherwise go unnoticed and leave its default in place.
        for (const auto& member : object_.items()) {
            if (std::ranges::find(known, member.key()) == known.end()) throw Error("{}: no such field", member.key());
        }
    }

    template <class T>
    T Required(const std::string& name) const {
        if (!object_.contains(name)) throw Error("{}: the field is missing", name);
        try {
            return FromValue<T>(ReadValue(object_[name], kTypeOf<T>, file_.Resolver()));
        } catch (const Error& error) {
            throw Error("{}: {}", name, error.what());
        }
    }

    template <class T>
    T Optional(const std::string& name, T fallback) const {
        // The fallback stands in only for an absent member; one that is present with an unreadable
        // value still raises.
        return object_.contains(name) ? Required<T>(name) : fallback;
    }

private:
    AssetInput& file_;
    const Json& object_;
};

Object& ReadTextureSettings(AssetInput& file) {
    const Fields fields(file, {"image", "mips", "wrapMode", "filterMode"});
    auto& texture = Create<Texture2D>(fields.Required<Texture2D&>("image"), fields.Optional("mips", false));
    texture.wrapMode = fields.Optional("wrapMode", texture.wrapMode);
    texture.filterMode = fields.Optional("filterMode", texture.filterMode);
    return texture;
}

Object& ReadSprite(AssetInput& file) {
    const Fields fields(file, {"texture", "rect", "pivot", "pixelsPerUnit", "border"});
    Texture2D& texture = fields.Required<Texture2D&>("texture");
    // The default rectangle covers the texture: one of 64 x 32 pixels gives {0, 0, 64, 32}.
    const Rect whole{0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    return Create<Sprite>(texture, fields.Optional("rect", whole), fields.Optional("pivot", Vector2{0.5f, 0.5f}),
                          fields.Optional("pixelsPerUnit", Sprite::kDefaultPixelsPerUnit),
                          fields.Optional("border", Vector4{}));
}

void ReadProperties(AssetInput& file, const Json& properties, Material& material) {
    using Kind = ShaderSource::Property::Kind;
    if (!properties.is_object()) throw Error("properties: expected an object");
    const Fields values(file, properties);
    const auto& declared = material.GetShader()->Source().properties;
    for (const auto& member : properties.items()) {
        const std::string& name = member.key();
        const auto property = std::ranges::find(declared, name, &ShaderSource::Property::name);
        if (property == declared.end()) throw Error("{}: the shader has no such property", name);
        // The shader's declaration, not the form of the JSON value, decides the type that is read
        // and the setter that is called.
        switch (property->kind) {
            case Kind::Float: material.SetFloat(name, values.Required<float>(name)); break;
            case Kind::Vector: material.SetVector(name, values.Required<Vector4>(name)); break;
            case Kind::Color: material.SetColor(name, values.Required<Color>(name)); break;
            case Kind::Texture: material.SetTexture(name, values.Required<Texture2D*>(name)); break;
            case Kind::Matrix: throw Error("{}: a matrix can be set only at run time", name);
        }
    }
}

Object& ReadMaterial(AssetInput& file) {
    const Fields fields(file, {"shader", "renderQueue", "properties"});
    const Json& json = file.Json();
    // A string is taken as a shader's name, anything else as a reference to a shader asset. When
    // the member is missing the second path is taken, and Required reports it.
    const bool byName = json.contains("shader") && json["shader"].is_string();
    auto& material = Create<Material>(byName ? Shader::Require(fields.Required<std::string>("shader"))
                                             : fields.Required<Shader&>("shader"));
    material.SetName({});
    material.SetRenderQueue(fields.Optional("renderQueue", -1));
    if (json.contains("properties")) ReadProperties(file, json["properties"], material);
    return material;
}

void AddBuiltIns(AssetDecoders& decoders) {
    for (int index = 0; const std::string_view name : kPrimitiveNames) {
        // Casting the position works only while kPrimitiveNames keeps the order of Primitive:
        // index 2, "Plane", becomes Primitive::Plane. The mesh is not built until this function is
        // called.
        decoders.AddBuiltIn(name, [shape = Primitive{index++}]() -> Object& { return PrimitiveMesh(shape); });
    }
    for (const std::string& name : ShaderSource::BuiltInNames()) {
        // The name is copied into the function, which may run after this loop and its list are
        // gone.
        decoders.AddBuiltIn(name, [name]() -> Object& { return Shader::Require(name); });
    }
    decoders.AddBuiltIn("DefaultMaterial", DefaultMaterial);
    decoders.AddBuiltIn("White", Texture2D::White);
}

}  // namespace

void AddRenderAssets(AssetDecoders& decoders) {
    const std::vector<std::string> images{".png", ".jpg", ".jpeg", ".tga"};
    decoders.Add<Texture2D>(
        images, [](AssetInput& file) -> Object& { return Create<Texture2D>(Bitmap::Decode(file.Bytes())); });
    // The same extensions serve two types, so one image can be loaded as a texture or as a sprite.
    // The sprite asks for the Texture2D of its file instead of decoding the bytes here again.
    decoders.Add<Sprite>(images,
                         [](AssetInput& file) -> Object& { return Create<Sprite>(file.SameFileAs<Texture2D>()); });
    decoders.AddJson<Texture2D>({".texture"}, ReadTextureSettings);
    decoders.AddJson<Sprite>({".sprite"}, ReadSprite);
    decoders.Add<Shader>({".shader"}, [](AssetInput& file) -> Object& { return Shader::Load(file.Bytes()); });
    decoders.AddJson<Material>({".mat"}, ReadMaterial);
    decoders.AddContainer<SceneObject>({".gltf", ".glb"}, ReadGltfTemplate);
    AddBuiltIns(decoders);
}

}  // namespace Engine
