#pragma once

#include "platform/math/color.h"
#include "platform/render/property_block.h"

namespace Engine {

class Shader;

/// A shader with values for its properties. A property that has not been set reads as the shader declares it, or else
/// as zero. Values outlast a change of shader.
class Material : public Object {
public:
    explicit Material(Shader& shader);
    /// Raises when there is no shader of that name.
    explicit Material(std::string_view shaderName);

    /// A new material with this one's name, shader and values.
    Material& Copy() const;
    Object& Clone() override { return Copy(); }

    /// Null once the shader has been destroyed.
    Shader* GetShader() const;
    void SetShader(Shader& shader);

    /// The shader's, unless one has been set. A negative queue goes back to the shader's.
    int GetRenderQueue() const;
    void SetRenderQueue(int queue) { queue_ = queue; }

    /// Whether the shader declares it.
    bool HasProperty(PropertyId id) const;

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Vector4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    Matrix4x4 GetMatrix(PropertyId id) const;
    Texture* GetTexture(PropertyId id) const;
    void SetFloat(PropertyId id, float value) { SetVector(id, {value}); }
    void SetVector(PropertyId id, Vector4 value);
    void SetColor(PropertyId id, Color color) { SetVector(id, {color.r, color.g, color.b, color.a}); }
    void SetMatrix(PropertyId id, const Matrix4x4& matrix);
    void SetTexture(PropertyId id, Texture* texture);

    Vector2 GetTextureScale(PropertyId texture) const;
    Vector2 GetTextureOffset(PropertyId texture) const;
    void SetTextureScale(PropertyId texture, Vector2 scale);
    void SetTextureOffset(PropertyId texture, Vector2 offset);

    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }
    Texture* MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* texture) { SetTexture("_MainTex", texture); }

    const PropertyBlock& Values() const { return values_; }

private:
    template <class T>
    T Get(PropertyId id, T fallback) const;
    Vector4 Tiling(PropertyId texture) const;

    Handle<Shader> shader_;
    int queue_ = -1;
    PropertyBlock values_;
};

}  // namespace Engine
