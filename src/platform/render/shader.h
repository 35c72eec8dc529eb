#pragma once

#include "platform/render/property_block.h"
#include "platform/render/shader_source.h"

namespace Engine {

class ShaderProgram;

/// A GLSL program with its render state and its properties (docs/rendering.md). It is compiled when first needed.
class Shader : public Object {
public:
    explicit Shader(ShaderSource source);
    ~Shader() override;

    /// Makes a shader from the text of its file; Find knows it from then on. Raises for a fault in its pragmas.
    static Shader& Load(std::string_view text);
    /// The shader of that name that was loaded last, or else the built-in one, or else null.
    static Shader* Find(std::string_view name);
    /// As Find, but raises in place of null.
    static Shader& Require(std::string_view name);

    /// Values for every material that has not set the property itself.
    static PropertyBlock& Globals();
    static void SetGlobalTexture(PropertyId id, Texture* texture) { Globals().Set(id, Handle<Texture>(texture)); }

    const ShaderSource& Source() const { return source_; }
    /// Empty for a tag that the shader does not have.
    std::string_view Tag(std::string_view key) const;
    /// Null for a property that the shader does not declare. For a texture, the colour that stands in for it.
    const PropertyValue* InitialValue(PropertyId id) const { return initialValues_.Find(id); }

    /// Whether it compiles on this device. A failure is logged once, with the shader's name.
    bool IsSupported() { return Program() != nullptr; }
    const ShaderProgram* Program();

private:
    ShaderSource source_;
    PropertyBlock initialValues_;
    std::unique_ptr<ShaderProgram> program_;
    bool compiled_ = false;
};

}  // namespace Engine
