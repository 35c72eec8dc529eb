#include "platform/render/shader_source.h"

#include <algorithm>
#include <set>

#include "platform/diagnostics/error.h"
#include "platform/render/shader_macros.h"
#include "platform/runtime/embedded_files.h"
#include "platform/text/numbers.h"

namespace Engine {

namespace {

using Kind = ShaderSource::Property::Kind;
using Rgba = std::array<float, 4>;

// The carriage return counts as a blank because lines are split at `\n` alone and may still end in
// one.
constexpr std::string_view kBlanks = " \t\r";
// Far more uniforms than any device holds. Each declaration is looked for among those before it, and so is each value
// that a material sets, so that a file of a hundred thousand declarations would take minutes to read.
constexpr std::size_t kMostProperties = 1024;

std::string_view IncludeText(std::string_view name) {
    const std::string path = "include/" + std::string(name);
    for (const EmbeddedFile& file : BuiltInShaderFiles()) {
        if (file.path == path) return file.text;
    }
    throw Error("there is no include file \"{}\"", name);
}

/// Reads one line word by word. A word in double quotes may hold blanks.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    std::string_view Next() {
        // With only blanks left the search gives npos, which min turns into the length of the
        // rest, so that the word comes out empty.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
        // A comment counts only where a word would start, so `a//b` is one word. Nothing is taken
        // off the rest here, so later calls return an empty word as well.
        if (rest_.starts_with("//")) return {};
        const bool quoted = rest_.starts_with('"');
        if (quoted) rest_.remove_prefix(1);
        const std::string_view word = rest_.substr(0, quoted ? rest_.find('"') : rest_.find_first_of(kBlanks));
        // The extra character is the closing quote or the blank after the word. There is none when
        // the word ends the line, hence the min.
        rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
        return word;
    }

    std::string Name() {
        const std::string_view word = Next();
        if (word.empty()) throw Error("a name is missing");
        return std::string(word);
    }

    template <class T>
    T Number() {
        return Numbers::Parse<T>(Next());
    }

    template <class T>
    T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string_view word = Next();
        std::string names;
        for (const auto& [name, value] : choices) {
            if (name == word) return value;
            names += fmt::format("{}{}", names.empty() ? "" : ", ", name);
        }
        throw Error("\"{}\" is not one of: {}", word, names);
    }

    bool Switch() { return Choice<bool>({{"on", true}, {"off", false}}); }

private:
    std::string_view rest_;
};

// Good for one text only, since Parse moves the result out and `included_` is not cleared.
class Parser {
public:
    ShaderSource Parse(std::string_view text) {
        ReadFile(text);
        if (source_.name.empty()) throw Error("\"#pragma name\" is missing");
        CheckMacroExpansion(source_.body);
        return std::move(source_);
    }

private:
    void ReadFile(std::string_view text) {
        // Numbering starts afresh in each file, included ones too, so that the GLSL compiler's
        // messages count lines as the file does.
        source_.body += "#line 1\n";
        for (int number = 1; !text.empty(); ++number) {
            const std::string_view line = text.substr(0, text.find('\n'));
            text.remove_prefix(std::min(line.size() + 1, text.size()));
            try {
                ReadLine(line, number);
            } catch (const Error& error) {
                throw Error("line {}: {}", number, error.what());
            }
        }
    }

    void ReadLine(std::string_view line, int number) {
        Words words(line);
        const std::string_view directive = words.Next();
        if (directive == "#include") {
            const std::string name = words.Name();
            // The name is noted before the file is read, so that files which include themselves or
            // each other do not recurse for ever.
            if (included_.insert(name).second) ReadFile(IncludeText(name));
            source_.body += fmt::format("#line {}", number + 1);
        } else if (directive == "#pragma") {
            ReadPragma(words.Next(), words);
        } else {
            source_.body += line;
        }
        source_.body += '\n';
    }

    void ReadPragma(std::string_view pragma, Words& words) {
        if (pragma == "name") {
            source_.name = words.Name();
        } else if (pragma == "queue") {
            source_.queue = words.Number<int>();
        } else if (pragma == "tag") {
            // Read in a statement of its own: an assignment evaluates its right side first, which
            // would take the value for the key.
            const std::string key = words.Name();
            source_.tags[key] = words.Name();
        } else if (!ReadState(pragma, words) && !ReadProperty(pragma, words)) {
            throw Error("unknown pragma \"{}\"", pragma);
        }
    }

    bool ReadState(std::string_view pragma, Words& words) {
        RenderState& state = source_.state;
        if (pragma == "blend") {
            state.blend = words.Choice<BlendMode>({{"off", BlendMode::Off},
                                                   {"alpha", BlendMode::Alpha},
                                                   {"premultiplied", BlendMode::Premultiplied},
                                                   {"additive", BlendMode::Additive},
                                                   {"multiply", BlendMode::Multiply}});
        } else if (pragma == "cull") {
            state.cull =
                words.Choice<CullMode>({{"off", CullMode::Off}, {"back", CullMode::Back}, {"front", CullMode::Front}});
        } else if (pragma == "depth_test") {
            state.depthTest = words.Switch();
        } else if (pragma == "depth_write") {
            state.depthWrite = words.Switch();
        } else {
            return false;
        }
        return true;
    }

    bool ReadProperty(std::string_view pragma, Words& words) {
        if (pragma == "float") {
            // A braced list is evaluated from left to right, so the name is read before the
            // number.
            Declare({words.Name(), Kind::Float, {words.Number<float>()}});
        } else if (pragma == "vector" || pragma == "color") {
            ShaderSource::Property property{words.Name(), pragma == "color" ? Kind::Color : Kind::Vector};
            for (float& part : property.initial) part = words.Number<float>();
            Declare(std::move(property));
        } else if (pragma == "matrix") {
            Declare({words.Name(), Kind::Matrix});
        } else if (pragma == "texture") {
            const std::string name = words.Name();
            const auto standIn =
                words.Choice<Rgba>({{"white", {1, 1, 1, 1}}, {"black", {0, 0, 0, 1}}, {"clear", {0, 0, 0, 0}}});
            Declare({name, Kind::Texture, standIn});
            // Scale 1 and offset 0. A shader that wants another default must declare the tiling
            // vector after the texture, since this line replaces an earlier one.
            Declare({name + std::string(kTilingSuffix), Kind::Vector, {1, 1, 0, 0}});
        } else {
            return false;
        }
        return true;
    }

    /// A later declaration replaces an earlier one, so that a shader can change what an include file declares.
    void Declare(ShaderSource::Property property) {
        // Done before the count is checked, so that a shader with the full 1024 properties can
        // still replace one. The replacement moves to the end of the list.
        std::erase_if(source_.properties, [&](const auto& other) { return other.name == property.name; });
        if (source_.properties.size() == kMostProperties) {
            throw Error("a shader declares at most {} properties", kMostProperties);
        }
        source_.properties.push_back(std::move(property));
    }

    ShaderSource source_;
    std::set<std::string> included_;
};

std::string_view GlslType(Kind kind) {
    switch (kind) {
        case Kind::Float: return "float";
        case Kind::Vector:
        case Kind::Color: return "vec4";
        case Kind::Matrix: return "mat4";
        case Kind::Texture: break;
    }
    return "sampler2D";
}

std::string_view DeclaredName(std::string_view text) {
    constexpr std::string_view kDirective = "#pragma name";
    const std::size_t start = text.find(kDirective);
    if (start == text.npos) return {};
    text.remove_prefix(start + kDirective.size());
    return Words(text.substr(0, text.find('\n'))).Next();
}

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text) {
    return Parser().Parse(text);
}

std::vector<std::string> ShaderSource::BuiltInNames() {
    std::vector<std::string> names;
    for (const EmbeddedFile& file : BuiltInShaderFiles()) {
        if (const std::string_view name = DeclaredName(file.text); !name.empty()) names.emplace_back(name);
    }
    return names;
}

std::optional<ShaderSource> ShaderSource::FindBuiltIn(std::string_view name) {
    // Files that declare no name give an empty one, so an empty `name` would match the first of
    // them.
    if (name.empty()) return std::nullopt;
    for (const EmbeddedFile& file : BuiltInShaderFiles()) {
        if (DeclaredName(file.text) == name) return Parse(file.text);
    }
    return std::nullopt;
}

std::string ShaderSource::Code(std::string_view stage) const {
    std::string code = fmt::format("#version 300 es\n#define {}\n{}", stage, IncludeText("prelude.glsl"));
    for (const Property& property : properties) {
        code += fmt::format("uniform {} {};\n", GlslType(property.kind), property.name);
    }
    return code + body;
}

}  // namespace Engine
