/*
 * Compiles and links a shader program and lists its active uniforms with type, location and
 * texture unit. The constructor attaches both stages, links, and only then asks for uniforms,
 * throwing at the first step that fails. Sampler units are assigned once here, so later only
 * textures have to be bound. `Uniform::Set` writes to the program in use, so `Use` has to come
 * first.
 */
#include <GLES3/gl3.h>

#include "platform/diagnostics/error.h"
#include "platform/render/gl/gpu.h"

namespace Engine::Gpu {

namespace {

// Serves shaders and programs alike, as both GL log queries take the same arguments. A log over
// 2047 characters is cut; `length` leaves out the terminator.
template <class Query>
std::string ReadLog(GLuint object, Query query) {
    std::string log(2048, '\0');
    GLsizei length = 0;
    query(object, log.size(), &length, log.data());
    log.resize(length);
    return log;
}

Uniform::Type TypeOf(GLenum type, GLint count, std::string_view name) {
    // An array of one element reports a count of 1 and passes as a single value.
    if (count > 1) throw Error("the uniform {} is an array, which a material cannot set", name);
    switch (type) {
        case GL_FLOAT: return Uniform::Type::Float;
        case GL_FLOAT_VEC2: return Uniform::Type::Vector2;
        case GL_FLOAT_VEC3: return Uniform::Type::Vector3;
        case GL_FLOAT_VEC4: return Uniform::Type::Vector4;
        case GL_FLOAT_MAT4: return Uniform::Type::Matrix;
        case GL_SAMPLER_2D: return Uniform::Type::Sampler;
        default: throw Error("the uniform {} is not a float, vec2, vec3, vec4, mat4 or sampler2D", name);
    }
}

}  // namespace

void Uniform::Set(const float* values) const {
    switch (type) {
        case Type::Float: glUniform1fv(location, 1, values); break;
        case Type::Vector2: glUniform2fv(location, 1, values); break;
        case Type::Vector3: glUniform3fv(location, 1, values); break;
        case Type::Vector4: glUniform4fv(location, 1, values); break;
        // Not transposed: the 16 floats are read column by column.
        case Type::Matrix: glUniformMatrix4fv(location, 1, GL_FALSE, values); break;
        case Type::Sampler: break;
    }
}

Program::Program(const std::string& vertexCode, const std::string& fragmentCode) {
    Attach(GL_VERTEX_SHADER, vertexCode);
    Attach(GL_FRAGMENT_SHADER, fragmentCode);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    // `name_` is already constructed, so its destructor still runs when this throws.
    if (!linked) throw Error(ReadLog(name_, glGetProgramInfoLog));
    ListUniforms();
}

void Program::Attach(unsigned stage, const std::string& code) {
    const GLuint shader = glCreateShader(stage);
    const char* text = code.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(name_, shader);
    glDeleteShader(shader);  // It lives on for as long as the program does.
    GLint compiled = GL_FALSE;
    // The shader can still be queried after `glDeleteShader`, as it is attached. Deleting it first
    // means that the throw below leaves no shader behind.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        throw Error("{} stage: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                    ReadLog(shader, glGetShaderInfoLog));
    }
}

void Program::ListUniforms() {
    // `glUniform1i` below acts on the program in use.
    Use();
    GLint total = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &total);
    int nextUnit = 0;
    for (GLint index = 0; index < total; ++index) {
        char name[256];
        GLint count = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, index, sizeof name, nullptr, &count, &type, name);
        // Every uniform records `nextUnit`, but only samplers advance it: a sampler, a float and a
        // sampler get 0, 1 and 1. The number has a meaning for samplers alone.
        Uniform uniform{name, TypeOf(type, count, name), glGetUniformLocation(name_, name), nextUnit};
        if (uniform.location < 0) throw Error("the uniform {} lies in a block, which a material cannot set", name);
        if (uniform.type == Uniform::Type::Sampler) glUniform1i(uniform.location, nextUnit++);
        uniforms_.push_back(std::move(uniform));
    }
}

void Program::Use() const {
    glUseProgram(name_);
}

}  // namespace Engine::Gpu
