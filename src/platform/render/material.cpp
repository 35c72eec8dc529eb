/*
 * Resolves material properties in layers: a value set on the material wins, then the shader's
 * initial value, then a fallback from the caller. Floats and colours are stored as vectors, and a
 * texture's scale and offset share one vector under a name derived from the texture's. The shader
 * is held by a handle that can become null, so lookups check it first.
 */
#include "platform/render/material.h"

#include "platform/render/shader.h"

namespace Engine {

namespace {

PropertyId TilingOf(PropertyId texture) {
    return texture.Name().append(kTilingSuffix);
}

}  // namespace

Material::Material(Shader& shader) : shader_(shader) {
    SetName(shader.Name());
}

Material::Material(std::string_view shaderName) : Material(Shader::Require(shaderName)) {}

Material& Material::Copy() const {
    // A material whose shader is gone is copied with the error shader, as the constructor needs a
    // live one.
    Material& copy = Create<Material>(shader_ ? *shader_ : Shader::Require("Hidden/Error"));
    copy.SetName(Name());
    // Copies the raw field, not GetRenderQueue(), so that a negative queue keeps following the
    // shader in the copy.
    copy.queue_ = queue_;
    copy.values_ = values_;
    return copy;
}

Shader* Material::GetShader() const {
    return shader_.Get();
}

void Material::SetShader(Shader& shader) {
    shader_ = shader;
}

int Material::GetRenderQueue() const {
    // Zero counts as a queue that has been set; the opaque queue serves only when neither the
    // material nor a shader gives one.
    return queue_ >= 0 ? queue_ : shader_ ? shader_->Source().queue : RenderQueue::kOpaque;
}

bool Material::HasProperty(PropertyId id) const {
    return shader_ && shader_->InitialValue(id);
}

template <class T>
T Material::Get(PropertyId id, T fallback) const {
    // A value of another type gives null here just as a missing one does, so the search moves on
    // to the shader.
    const T* value = std::get_if<T>(values_.Find(id));
    if (!value && shader_) value = std::get_if<T>(shader_->InitialValue(id));
    return value ? *value : fallback;
}

Vector4 Material::GetVector(PropertyId id) const {
    return Get<Vector4>(id, {});
}

Color Material::GetColor(PropertyId id) const {
    const auto [r, g, b, a] = GetVector(id);
    return {r, g, b, a};
}

Matrix4x4 Material::GetMatrix(PropertyId id) const {
    return Get<Matrix4x4>(id, {});
}

Texture* Material::GetTexture(PropertyId id) const {
    return Get<Handle<Texture>>(id, {}).Get();
}

void Material::SetVector(PropertyId id, Vector4 value) {
    values_.Set(id, value);
}

void Material::SetMatrix(PropertyId id, const Matrix4x4& matrix) {
    values_.Set(id, matrix);
}

void Material::SetTexture(PropertyId id, Texture* texture) {
    values_.Set(id, Handle<Texture>(texture));
}

Vector4 Material::Tiling(PropertyId texture) const {
    // The default draws the texture once without shifting it: scale in x and y, offset in z and w.
    return Get<Vector4>(TilingOf(texture), {1, 1, 0, 0});
}

Vector2 Material::GetTextureScale(PropertyId texture) const {
    const Vector4 tiling = Tiling(texture);
    return {tiling.x, tiling.y};
}

Vector2 Material::GetTextureOffset(PropertyId texture) const {
    const Vector4 tiling = Tiling(texture);
    return {tiling.z, tiling.w};
}

void Material::SetTextureScale(PropertyId texture, Vector2 scale) {
    // The offset is read back because the vector is replaced whole: {1, 1, 0.5, 0} with scale {2,
    // 3} becomes {2, 3, 0.5, 0}.
    const Vector2 offset = GetTextureOffset(texture);
    SetVector(TilingOf(texture), {scale.x, scale.y, offset.x, offset.y});
}

void Material::SetTextureOffset(PropertyId texture, Vector2 offset) {
    const Vector2 scale = GetTextureScale(texture);
    SetVector(TilingOf(texture), {scale.x, scale.y, offset.x, offset.y});
}

}  // namespace Engine
