/*
 * Parses a glTF model from text or binary form and hands out its numbers and image bytes after
 * range checks. The constructor first sets a memory budget from the file's size, weighs the JSON
 * description against it, and only then lets tinygltf build its structures, with buffer files
 * supplied through callbacks. Later reads draw on the same budget and check indices, offsets and
 * lengths against the parsed data before they touch it.
 */
#include "platform/render/gltf_model.h"

#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/json/json.h"

namespace Engine {

namespace {

// The file header takes 12 bytes, with the total length at byte 8, and the JSON chunk's length and
// type take 8 more.
constexpr std::size_t kBinaryHeaderSize = 20;

// Copying allows for values at unaligned addresses. The caller must have made sure that sizeof(T)
// bytes can be read.
template <class T>
T Load(const char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <class T>
double LoadInteger(const char* bytes, bool normalized) {
    const double value = Load<T>(bytes);
    // A signed byte runs from -128 to 127, so -128 / 127 would fall just below -1 and is raised to
    // it. An unsigned 255 gives 1.
    return normalized ? std::max(value / std::numeric_limits<T>::max(), -1.0) : value;
}

double LoadComponent(const char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return LoadInteger<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return LoadInteger<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return LoadInteger<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return LoadInteger<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<std::uint32_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(bytes);
        default: throw Error("the model uses the unknown component type {}", accessor.componentType);
    }
}

/// The JSON of the binary form, after checking that both chunks lie within the file.
std::string_view JsonChunk(std::string_view file) {
    // The size is tested first, so that the reads at bytes 8 and 12 stay inside the file.
    if (file.size() < kBinaryHeaderSize || Load<std::uint32_t>(&file[8]) != file.size()) {
        throw Error("the model's length is not the one that it declares");
    }
    const std::uint32_t jsonSize = Load<std::uint32_t>(&file[12]);
    // Subtracting from the known size cannot wrap, while adding a huge declared size to the
    // header's could on a narrow size_t.
    if (jsonSize > file.size() - kBinaryHeaderSize) throw Error("the model is cut short");
    const std::string_view rest = file.substr(kBinaryHeaderSize + jsonSize);
    // A second chunk is optional, but if present it needs its own 8-byte header. In a file of 100
    // bytes with 40 of JSON, 40 bytes remain, so that chunk may declare 32 at most.
    if (!rest.empty() && (rest.size() < 8 || Load<std::uint32_t>(rest.data()) > rest.size() - 8)) {
        throw Error("the model is cut short");
    }
    return file.substr(kBinaryHeaderSize, jsonSize);
}

/// Decodes nothing. The bytes of an image in a buffer view are not even touched, since the parser has not checked
/// that view.
bool KeepEncodedImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                      int size, void*) {
    // Without a buffer view no other part of the model holds these bytes, so they are copied.
    // EmbeddedImage later looks in either place.
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

/// The member `key` of an object; null where there is none.
const nlohmann::json& MemberOf(const nlohmann::json& object, const char* key) {
    // Static, so that the returned reference outlives the call, and null, so that lookups can be
    // chained through absent members.
    static const nlohmann::json kNull;
    const auto found = object.find(key);  // Finds nothing in what is not an object.
    return found == object.end() ? kNull : *found;
}

std::uint64_t CountOf(const nlohmann::json& object, const char* key) {
    const nlohmann::json& member = MemberOf(object, key);
    // A member of the wrong type counts as none, so weighing a malformed description does not fail
    // here.
    return member.is_array() ? member.size() : 0;
}

/// The elements of the array `key` of an object; none where there is no such array.
const nlohmann::json& ElementsOf(const nlohmann::json& object, const char* key) {
    static const nlohmann::json kNone = nlohmann::json::array();
    return CountOf(object, key) ? MemberOf(object, key) : kNone;
}

/// How many values a JSON value holds, itself among them.
std::uint64_t ValueCount(const nlohmann::json& value) {
    // For {"a": [1, 2]} this gives 4: the object, the array and two numbers.
    std::uint64_t count = 1;
    if (value.is_structured()) {
        for (const nlohmann::json& element : value) count += ValueCount(element);
    }
    return count;
}

/// The parser keeps whatever lies in "extras" and "extensions" as values of its own, in lists and maps.
std::uint64_t LooseValueBytes(const nlohmann::json& value) {
    constexpr std::uint64_t kBytesPerValue = 2 * sizeof(tinygltf::Value);
    std::uint64_t bytes = 0;
    if (value.is_object()) {
        for (const auto& member : value.items()) {
            // A loose member is counted whole and not searched again, so "extras" nested within
            // "extras" are not counted twice.
            const bool isLoose = member.key() == "extras" || member.key() == "extensions";
            bytes += isLoose ? ValueCount(member.value()) * kBytesPerValue : LooseValueBytes(member.value());
        }
    } else if (value.is_array()) {
        for (const nlohmann::json& element : value) bytes += LooseValueBytes(element);
    }
    return bytes;
}

/// What the parser's structures for a description take: each is far larger than the text that it can stand for.
std::uint64_t StructureBytes(const nlohmann::json& description) {
    std::uint64_t bytes = CountOf(description, "accessors") * sizeof(tinygltf::Accessor) +
                          CountOf(description, "animations") * sizeof(tinygltf::Animation) +
                          CountOf(description, "buffers") * sizeof(tinygltf::Buffer) +
                          CountOf(description, "bufferViews") * sizeof(tinygltf::BufferView) +
                          CountOf(description, "cameras") * sizeof(tinygltf::Camera) +
                          CountOf(description, "images") * sizeof(tinygltf::Image) +
                          CountOf(description, "materials") * sizeof(tinygltf::Material) +
                          CountOf(description, "meshes") * sizeof(tinygltf::Mesh) +
                          CountOf(description, "nodes") * sizeof(tinygltf::Node) +
                          CountOf(description, "samplers") * sizeof(tinygltf::Sampler) +
                          CountOf(description, "scenes") * sizeof(tinygltf::Scene) +
                          CountOf(description, "skins") * sizeof(tinygltf::Skin) +
                          CountOf(description, "textures") * sizeof(tinygltf::Texture);
    for (const nlohmann::json& mesh : ElementsOf(description, "meshes"))
        bytes += CountOf(mesh, "primitives") * sizeof(tinygltf::Primitive);
    for (const nlohmann::json& animation : ElementsOf(description, "animations")) {
        bytes += CountOf(animation, "channels") * sizeof(tinygltf::AnimationChannel) +
                 CountOf(animation, "samplers") * sizeof(tinygltf::AnimationSampler);
    }
    // The lights are weighed both as structures here and as loose values below, since they lie
    // under "extensions".
    const nlohmann::json& lights = MemberOf(MemberOf(description, "extensions"), "KHR_lights_punctual");
    return bytes + CountOf(lights, "lights") * sizeof(tinygltf::Light) + LooseValueBytes(description);
}

}  // namespace

/// Reads the files that buffers name, for the parser, and keeps it away from the disk. Each file adds to what the model
/// may take, once however many buffers name it, and each buffer's copy of it takes from that.
struct GltfModel::BufferFiles {
    GltfModel& model;
    const FileReader& read;
    // Files are told apart by the address of their contents, which FileReader keeps the same
    // however the name is spelt.
    std::set<const std::string*> named;

    bool Read(std::vector<unsigned char>& bytes, std::string& error, const std::string& uri) {
        const std::string* file = read(uri);
        if (!file) return false;
        // A file of 100 bytes named by two buffers adds 3200 to the budget once and takes 100 from
        // it twice.
        if (named.insert(file).second) model.bytesLeft_ += file->size() * kBytesPerByte;
        try {
            model.Spend(file->size(), fmt::format("the buffer \"{}\"", uri));
        } catch (const Error& refused) {
            // The parser expects failure as a return value with a text, so the refusal is passed
            // on that way and reaches the constructor's Error.
            error = refused.what();
            return false;
        }
        bytes.assign(file->begin(), file->end());
        return true;
    }

    // The callbacks reach this object through the user data pointer, so it must stay alive until
    // parsing ends. Each path is reported as existing and passed on unchanged, which leaves the
    // decision to Read.
    tinygltf::FsCallbacks Callbacks() {
        const auto readFor = [](std::vector<unsigned char>* bytes, std::string* error, const std::string& uri,
                                void* files) { return static_cast<BufferFiles*>(files)->Read(*bytes, *error, uri); };
        return {[](const std::string&, void*) { return true; }, [](const std::string& uri, void*) { return uri; },
                readFor, nullptr, this};
    }
};

GltfModel::GltfModel(std::string_view file, FileReader readFile) {
    const bool isBinary = file.starts_with("glTF");
    // The parser recurses once for each level, without a limit of its own.
    bytesLeft_ = kBaseBytes + file.size() * kBytesPerByte;
    // The description is parsed once here just to weigh it, before the parser allocates anything.
    // A file of 1000 bytes starts with 1048576 + 32000 bytes to spend.
    Spend(StructureBytes(ParseJson(isBinary ? JsonChunk(file) : file)), "its description");

    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepEncodedImage, nullptr);
    // Holds references to this model and to the constructor's argument, so it serves only during
    // the parse below.
    BufferFiles files{*this, readFile};
    parser.SetFsCallbacks(files.Callbacks());
    std::string error, warning;
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    const bool parsed = isBinary ? parser.LoadBinaryFromMemory(this, &error, &warning, bytes, file.size())
                                 : parser.LoadASCIIFromString(this, &error, &warning, file.data(), file.size(), "");
    if (!parsed) throw Error("not a valid glTF model: {}", error);
}

// The result points into the model's own buffer and is valid only as long as that is.
std::string_view GltfModel::ViewBytes(int index) const {
    const tinygltf::BufferView& view = At(bufferViews, index, "buffer view");
    const std::vector<unsigned char>& data = At(buffers, view.buffer, "buffer").data;
    // Comparing with what is left after the offset avoids a sum that could wrap. With 100 bytes of
    // data, offset 90 and length 20, 20 exceeds 10 and is refused.
    if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset) {
        throw Error("buffer view {} reaches beyond its buffer", index);
    }
    return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
}

// Each element is cut or padded to `width` numbers. Three components read with width 4 and filler
// 1 give x, y, z, 1, and with width 2 just x, y.
std::vector<double> GltfModel::Numbers(int index, int width, double filler) const {
    const tinygltf::Accessor& accessor = At(accessors, index, "accessor");
    if (accessor.sparse.isSparse) throw Error("accessor {} is sparse, which is not supported", index);
    const std::string_view bytes = ViewBytes(accessor.bufferView);
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // ViewBytes has already thrown for a bad view index, so indexing directly is valid only after
    // that call.
    const int stride = accessor.ByteStride(bufferViews[accessor.bufferView]);
    if (components <= 0 || componentSize <= 0 || stride <= 0) throw Error("accessor {} has no valid layout", index);
    // Must come before the range check, where count - 1 would wrap around for zero.
    if (accessor.count == 0) return {};

    const std::size_t elementSize = components * componentSize;
    const std::size_t room = bytes.size() - std::min(accessor.byteOffset, bytes.size());
    // The last element needs only its own size, not a full stride. With 100 bytes of room,
    // elements of 12 and a stride of 16, (100 - 12) / 16 = 5, so 6 elements fit and the last ends
    // at byte 92.
    if (room < elementSize || (room - elementSize) / stride < accessor.count - 1) {
        throw Error("accessor {} reaches beyond its buffer view", index);
    }
    // The count is bounded by the view's bytes, so the product cannot overflow.
    const std::uint64_t given = std::uint64_t{accessor.count} * static_cast<std::uint64_t>(width);
    // The budget is charged before the reserve, so a refused accessor allocates no numbers.
    SpendOn<double>(given, fmt::format("accessor {}", index));
    std::vector<double> numbers;
    numbers.reserve(given);
    for (std::size_t i = 0; i < accessor.count; ++i) {
        const char* element = &bytes[accessor.byteOffset + i * stride];
        for (int part = 0; part < width; ++part) {
            numbers.push_back(part < components ? LoadComponent(element + part * componentSize, accessor) : filler);
        }
    }
    return numbers;
}

// Const because the budget is mutable, so that const readers can charge it. Nothing is ever given
// back, even when the memory is freed.
void GltfModel::Spend(std::uint64_t bytes, std::string_view what) const {
    // Testing before subtracting keeps the unsigned budget from wrapping. A request for exactly
    // what is left still succeeds.
    if (bytes > bytesLeft_) {
        throw Error("{} asks for more memory than a model of this size may take: {} bytes for each of its bytes", what,
                    kBytesPerByte);
    }
    bytesLeft_ -= bytes;
}

// Bytes in a buffer view are range checked at this point, as the loader skipped them. Both results
// point into the model.
std::string_view GltfModel::EmbeddedImage(const tinygltf::Image& image) const {
    if (image.bufferView >= 0) return ViewBytes(image.bufferView);
    return {reinterpret_cast<const char*>(image.image.data()), image.image.size()};
}

}  // namespace Engine
