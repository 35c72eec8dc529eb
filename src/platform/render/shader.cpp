/*
 * Keeps the shaders by name, with the global property values beside them, and compiles each one
 * when its program is first asked for. Load and Find both enter new shaders through the same
 * helper, so a built-in one is made on its first lookup and found in the map afterwards.
 */
#include "platform/render/shader.h"

#include "platform/diagnostics/debug.h"
#include "platform/render/shader_program.h"
#include "platform/runtime/local.h"

namespace Engine {

namespace {

struct ShaderLibrary {
    std::map<std::string, Handle<Shader>, std::less<>> byName;
    PropertyBlock globals;
};

Shader& Enter(ShaderSource source) {
    Shader& shader = Create<Shader>(std::move(source));
    // Replaces an earlier entry of the same name, so a loaded shader can stand in for a built-in
    // one.
    Local<ShaderLibrary>().byName[shader.Name()] = shader;
    return shader;
}

}  // namespace

Shader::Shader(ShaderSource source) : source_(std::move(source)) {
    // Read from the member, since the parameter has been moved from.
    SetName(source_.name);
    for (const auto& [name, kind, initial] : source_.properties) {
        if (kind == ShaderSource::Property::Kind::Matrix) {
            initialValues_.Set(name, Matrix4x4{});
        } else {
            initialValues_.Set(name, Vector4{initial[0], initial[1], initial[2], initial[3]});
        }
    }
}

Shader::~Shader() = default;

Shader& Shader::Load(std::string_view text) {
    return Enter(ShaderSource::Parse(text));
}

Shader* Shader::Find(std::string_view name) {
    const auto& byName = Local<ShaderLibrary>().byName;
    // An entry whose handle has become null counts as unknown, and the built-in shader may then
    // take its place.
    if (const auto known = byName.find(name); known != byName.end() && known->second) return known->second.Get();
    std::optional<ShaderSource> builtIn = ShaderSource::FindBuiltIn(name);
    return builtIn ? &Enter(std::move(*builtIn)) : nullptr;
}

Shader& Shader::Require(std::string_view name) {
    Shader* shader = Find(name);
    if (!shader) throw Error("there is no shader named \"{}\"", name);
    return *shader;
}

PropertyBlock& Shader::Globals() {
    return Local<ShaderLibrary>().globals;
}

std::string_view Shader::Tag(std::string_view key) const {
    const auto tag = source_.tags.find(key);
    return tag == source_.tags.end() ? std::string_view() : tag->second;
}

const ShaderProgram* Shader::Program() {
    // The flag is set before compiling, so a failure is not tried or logged again: later calls
    // return null at once.
    if (std::exchange(compiled_, true)) return program_.get();
    try {
        program_ = std::make_unique<ShaderProgram>(source_);
    } catch (const Error& error) {
        Debug::LogError(fmt::format("The shader \"{}\" does not compile: {}", Name(), error.what()));
    }
    return program_.get();
}

}  // namespace Engine
