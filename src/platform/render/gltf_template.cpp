/*
 * Turns a glTF model into a template object with meshes, materials, textures and animation clips
 * as parts of the asset. TemplateBuilder parses the file on construction, then builds in a fixed
 * order: the node tree first, renderers next and clips last, because skins and animations refer to
 * nodes anywhere in the tree. Meshes, materials and embedded images are made on first use and then
 * shared. The free functions convert values to the mirrored world and charge the model's budget
 * for the lists they build.
 */
#include "platform/render/gltf_template.h"

#include <array>
#include <numeric>

#include "platform/animation/animation_clip.h"
#include "platform/assets/asset_input.h"
#include "platform/assets/text_asset.h"
#include "platform/files/paths.h"
#include "platform/render/gltf_model.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/texture_2d.h"

// glTF is right-handed, its fronts wind anticlockwise and its images start at the top. Mirroring x, flipping the
// winding and turning v over make a model look the same in our world, still facing +z.
namespace Engine {

namespace {

using Numbers = std::span<const double>;

// A double beyond float's range has no defined conversion, so 1e40 becomes 1e30, which is still
// finite.
float Narrow(double number) {
    return static_cast<float>(Math::Clamp(number, -1e30, 1e30));
}

Vector3 ToPoint(Numbers n) {
    return {-Narrow(n[0]), Narrow(n[1]), Narrow(n[2])};
}

// Unlike a point, a scale keeps its x: mirroring the space before and after a scale along the axes
// cancels out.
Vector3 ToScale(Numbers n) {
    return {Narrow(n[0]), Narrow(n[1]), Narrow(n[2])};
}

// Mirroring x keeps the turn about x and reverses those about y and z. ToPoint negates x, and the
// outer minus turns (-x, y, z) into (x, -y, -z).
Quaternion ToRotation(Numbers n) {
    const Vector3 axis = -ToPoint(n);
    return {axis.x, axis.y, axis.z, Narrow(n[3])};
}

Vector2 ToUv(Numbers n) {
    return {Narrow(n[0]), 1 - Narrow(n[1])};
}

Color ToTint(Numbers n) {
    return {Narrow(n[0]), Narrow(n[1]), Narrow(n[2]), Narrow(n[3])};
}

Matrix4x4 ToMatrix(Numbers n) {
    Matrix4x4 matrix;
    // Mirrors x on both sides of the matrix, so exactly the elements in either row 0 or column 0,
    // but not both, change sign. Element 12, the x of the translation, is negated, while element 0
    // lies in both and stays.
    for (int i = 0; i < 16; ++i) matrix.elements[i] = Narrow((i < 4) != (i % 4 == 0) ? -n[i] : n[i]);
    return matrix;
}

// Reads an accessor in groups of `width` numbers and converts each group. A negative accessor
// stands for an absent attribute and gives an empty list.
template <class Convert>
auto ReadElements(const GltfModel& model, int accessor, int width, Convert convert) {
    // The filler of 1 makes a colour of three components opaque.
    const std::vector<double> numbers = accessor < 0 ? std::vector<double>() : model.Numbers(accessor, width, 1);
    std::vector<decltype(convert(numbers))> elements;
    // Numbers has charged for the doubles only. The converted list exists beside them and is
    // charged separately.
    model.SpendOn<decltype(convert(numbers))>(numbers.size() / width, fmt::format("accessor {}", accessor));
    elements.reserve(numbers.size() / width);
    for (std::size_t i = 0; i < numbers.size(); i += width) elements.push_back(convert(Numbers(&numbers[i], width)));
    return elements;
}

int AccessorOf(const tinygltf::Primitive& primitive, const char* attribute) {
    const auto found = primitive.attributes.find(attribute);
    return found == primitive.attributes.end() ? -1 : found->second;
}

std::vector<BoneWeight> ReadBoneWeights(const GltfModel& model, const tinygltf::Primitive& primitive) {
    const int joints = AccessorOf(primitive, "JOINTS_0");
    if (joints < 0) return {};
    const std::vector<double> bones = model.Numbers(joints, 4);
    // Joints without weights end in an error, since Numbers refuses the index -1. Elements with
    // fewer than four components are padded with 0, a weight without influence.
    const std::vector<double> weights = model.Numbers(AccessorOf(primitive, "WEIGHTS_0"), 4);
    if (bones.size() != weights.size()) throw Error("a mesh has not as many weights as joints");
    model.SpendOn<BoneWeight>(bones.size() / 4, fmt::format("accessor {}", joints));
    std::vector<BoneWeight> result(bones.size() / 4);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // The numbers lie flat, four for each vertex: number 6 belongs to vertex 1, slot 2.
        result[i / 4].bones[i % 4] = Math::TruncateToInt(bones[i]);
        result[i / 4].weights[i % 4] = Narrow(weights[i]);
    }
    return result;
}

// Has to name each attribute that ReadVertices uses. Were one left out, two primitives that differ
// only in it would wrongly share vertices.
constexpr const char* kVertexAttributes[] = {"POSITION",   "NORMAL",   "COLOR_0",  "TEXCOORD_0",
                                             "TEXCOORD_1", "JOINTS_0", "WEIGHTS_0"};

/// The accessors that a primitive's vertices come from.
std::array<int, std::size(kVertexAttributes)> VertexSourceOf(const tinygltf::Primitive& primitive) {
    // An absent attribute counts as -1, so primitives match only if they also lack the same ones.
    std::array<int, std::size(kVertexAttributes)> source{};
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = AccessorOf(primitive, kVertexAttributes[i]);
    return source;
}

MeshData ReadVertices(const GltfModel& model, const tinygltf::Primitive& primitive) {
    const auto read = [&](const char* attribute, int width, auto convert) {
        return ReadElements(model, AccessorOf(primitive, attribute), width, convert);
    };
    return {.positions = read("POSITION", 3, ToPoint),
            .normals = read("NORMAL", 3, ToPoint),
            .colors = read("COLOR_0", 4, [](Numbers n) { return ToColor32(ToTint(n)); }),
            .uv = read("TEXCOORD_0", 2, ToUv),
            .uv2 = read("TEXCOORD_1", 2, ToUv),
            .boneWeights = ReadBoneWeights(model, primitive)};
}

/// Without indices, the primitive's triangles are its vertices in order.
std::vector<std::uint32_t> ReadIndices(const GltfModel& model, const tinygltf::Primitive& primitive,
                                       std::size_t vertexCount) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("a mesh is not made of plain triangles");
    if (primitive.indices >= 0) {
        // A double holds any 32-bit index exactly, so the detour through doubles loses nothing.
        return ReadElements(model, primitive.indices, 1,
                            [](Numbers n) { return Math::TruncateToInt<std::uint32_t>(n[0]); });
    }
    model.SpendOn<std::uint32_t>(vertexCount, "a primitive without indices");
    std::vector<std::uint32_t> indices(vertexCount);
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

/// Each primitive is a sub-mesh. Primitives that read their vertices from the same accessors, as exporters write a
/// mesh of many materials, share one copy of those vertices.
MeshData ReadMeshData(const GltfModel& model, const tinygltf::Mesh& mesh) {
    std::vector<MeshData> groups;
    std::map<std::array<int, std::size(kVertexAttributes)>, std::size_t> groupBySource;
    std::vector<std::pair<std::size_t, std::size_t>> places;  ///< Each primitive's group and sub-mesh in it.
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        // The current size is the position that a new group takes in the push_back below.
        const auto [found, isNew] = groupBySource.try_emplace(VertexSourceOf(primitive), groups.size());
        if (isNew) groups.push_back(ReadVertices(model, primitive));
        MeshData& group = groups[found->second];
        group.subMeshes.push_back(ReadIndices(model, primitive, group.positions.size()));
        places.emplace_back(found->second, group.subMeshes.size() - 1);
    }
    for (MeshData& group : groups) {
        // Validation comes before the steps that walk the triangles. The flip precedes
        // ComputeNormals, so that normals are computed from the final winding.
        group.Validate();
        group.FlipWinding();
        if (!group.normals.empty()) continue;
        model.SpendOn<Vector3>(group.positions.size(), "a mesh's normals");
        group.ComputeNormals();
    }
    // A single group already has its sub-meshes in the order of the primitives, so it needs no
    // joining and no further copy.
    if (groups.size() == 1) return std::move(groups[0]);

    MeshData data;
    std::vector<std::uint32_t> firstVertices;
    for (const MeshData& group : groups) {
        // Charges each vertex for the full set of attributes, whether or not its group has them
        // all.
        constexpr std::size_t kVertexBytes =
            2 * sizeof(Vector3) + sizeof(Color32) + 2 * sizeof(Vector2) + sizeof(BoneWeight);
        model.SpendOn<std::byte>(group.positions.size() * kVertexBytes, "a mesh's vertices");
        // Taken before the append. With groups of 100 and 50 vertices the second starts at 100,
        // and its index 3 becomes 103 below.
        firstVertices.push_back(static_cast<std::uint32_t>(data.positions.size()));
        data.AppendVertices(group);
    }
    // Going by primitive and not by group keeps sub-meshes in line with the material list in
    // AddRenderer. If primitives 0 and 2 share vertices and 1 does not, the places are (0, 0), (1,
    // 0) and (0, 1).
    for (const auto& [group, subMesh] : places) {
        std::vector<std::uint32_t>& indices = data.subMeshes.emplace_back(std::move(groups[group].subMeshes[subMesh]));
        for (std::uint32_t& index : indices) index += firstVertices[group];
    }
    return data;
}

void PlaceByMatrix(Transform& transform, const Matrix4x4& matrix) {
    const Vector3 right = XYZ(matrix.Column(0)), up = XYZ(matrix.Column(1)), forward = XYZ(matrix.Column(2));
    transform.SetLocalPosition(XYZ(matrix.Column(3)));
    transform.SetLocalRotation(Quaternion::LookRotation(forward, up));
    // Lengths lose the sign, and a rotation cannot mirror, so a negative determinant is put on x.
    // Columns of length 2, 1 and 1 with determinant -2 give the scale (-2, 1, 1).
    transform.SetLocalScale({Length(right) * Math::Sign(Determinant(matrix)), Length(up), Length(forward)});
}

void Place(Transform& transform, const tinygltf::Node& node) {
    // A full matrix takes precedence over the separate parts. Parts that the node leaves out keep
    // the transform's initial values.
    if (node.matrix.size() == 16) return PlaceByMatrix(transform, ToMatrix(node.matrix));
    if (node.translation.size() == 3) transform.SetLocalPosition(ToPoint(node.translation));
    if (node.scale.size() == 3) transform.SetLocalScale(ToScale(node.scale));
    if (node.rotation.size() == 4) transform.SetLocalRotation(ToRotation(node.rotation));
}

/// A time and a rotation.
constexpr std::size_t kMaxKeyNumbers = 5;

// Puts the time in front of the converted value. `n` has four numbers for each property, and
// scales and positions ignore the last.
std::vector<float> ToKey(float time, const std::string& property, Numbers n) {
    if (property == "localRotation") {
        const Quaternion rotation = ToRotation(n);
        return {time, rotation.x, rotation.y, rotation.z, rotation.w};
    }
    const Vector3 value = property == "localScale" ? ToScale(n) : ToPoint(n);
    return {time, value.x, value.y, value.z};
}

AnimationTrack ReadTrack(const GltfModel& model, const tinygltf::AnimationSampler& sampler, const std::string& target) {
    AnimationTrack track;
    // Anything but rotation and scale is taken as a position, which holds because AddClip has
    // skipped "weights".
    track.property = target == "rotation" ? "localRotation" : target == "scale" ? "localScale" : "localPosition";
    if (sampler.interpolation == "STEP") track.interpolation = Interpolation::Step;

    // A spline has each value between its two tangents, which are left out.
    const std::size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const std::vector<double> times = model.Numbers(sampler.input, 1), values = model.Numbers(sampler.output, 4);
    // Outputs are padded to four numbers each, so 5 spline keys need 5 * 3 * 4 = 60. The check
    // also keeps the indexing in the loop within range.
    if (values.size() != times.size() * stride * 4) throw Error("an animation has not as many values as times");
    // Each key is a list of its own, and the track keeps its numbers once more.
    model.SpendOn<std::vector<float>>(times.size(), fmt::format("accessor {}", sampler.input));
    model.SpendOn<float>(times.size() * 2 * kMaxKeyNumbers, fmt::format("accessor {}", sampler.input));
    std::vector<std::vector<float>> keys;
    for (std::size_t i = 0; i < times.size(); ++i) {
        // stride / 2 is 1 for a spline, which skips the tangent before the value, and 0 otherwise.
        // Key 2 of a spline starts at number (2 * 3 + 1) * 4 = 28.
        keys.push_back(ToKey(Narrow(times[i]), track.property, Numbers(&values[(i * stride + stride / 2) * 4], 4)));
    }
    track.SetKeys(keys);
    return track;
}

/// The length of the transform's path from its root, without making it.
std::size_t PathLength(const Transform& transform) {
    std::size_t length = 0;
    // The extra 1 is for a separator: the names "Car" and "Wheel" count as 4 + 6 = 10.
    for (const Transform* step = &transform; step; step = step->Parent()) length += step->Name().size() + 1;
    return length;
}

std::string NameOr(const std::string& name, std::string_view kind, int index) {
    return name.empty() ? fmt::format("{}{}", kind, index) : name;
}

const char* ShaderNameFor(const tinygltf::Material& material) {
    const bool blended = material.alphaMode == "BLEND";
    // Unlit takes precedence over the alpha mode, and only blending is told apart there: an unlit
    // "MASK" material gets plain "Unlit".
    if (material.extensions.contains("KHR_materials_unlit")) return blended ? "Unlit/Transparent" : "Unlit";
    return blended ? "Lit/Transparent" : material.alphaMode == "MASK" ? "Lit/Cutout" : "Lit";
}

// Holds what one read needs. The maps and objects_ point to what has been made so far, so that
// repeated references in the model lead to the same object.
class TemplateBuilder {
public:
    explicit TemplateBuilder(AssetInput& file)
        : file_(file), model_(file.Bytes(), [this](const std::string& uri) { return ReadBeside(uri); }) {}

    void Build(SceneObject& root) {
        // One slot for each node, so that a node's index finds its object. Slots of nodes outside
        // the chosen scene stay null.
        objects_.resize(model_.nodes.size());
        AddNodes(root);
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            if (objects_[i] && model_.nodes[i].mesh >= 0) AddRenderer(*objects_[i], model_.nodes[i], i);
        }
        for (int i = 0; i < std::ssize(model_.animations); ++i) AddClip(i, root);
    }

private:
    std::string PathOf(const std::string& uri) const {
        // Names are relative to the model's folder. Normalizing makes different spellings of one
        // path lead to the same asset.
        return Paths::Normalized(Paths::FolderOf(file_.Path()) + "/" + uri);
    }

    /// Only buffers are read this way; an image beside the model is an asset of its own.
    const std::string* ReadBeside(const std::string& uri) const {
        if (!uri.ends_with(".bin")) return nullptr;
        return &file_.Require<TextAsset>(PathOf(uri)).Bytes();
    }

    // Walks the scene breadth first with a queue instead of recursion, so a deep chain of nodes
    // cannot exhaust the stack. A parent is made before its children are queued.
    void AddNodes(SceneObject& root) {
        std::vector<std::pair<int, SceneObject*>> queue;
        // A file that names no default scene has -1 here and gets scene 0.
        const tinygltf::Scene& scene = GltfModel::At(model_.scenes, std::max(model_.defaultScene, 0), "scene");
        for (const int node : scene.nodes) queue.emplace_back(node, &root);
        for (std::size_t next = 0; next < queue.size(); ++next) {
            // A copy and not a reference, because adding children may move the queue's storage.
            const auto [index, parent] = queue[next];
            const tinygltf::Node& node = GltfModel::At(model_.nodes, index, "node");
            // Besides shared children this stops cycles, which would otherwise keep the queue
            // growing.
            if (objects_[index]) throw Error("node {} has more than one parent", index);
            model_.SpendOn<std::byte>(sizeof(SceneObject) + sizeof(Transform) + node.name.size(),
                                      fmt::format("node {}", index));
            objects_[index] = &SceneObject::New(NameOr(node.name, "Node", index), &parent->GetTransform());
            Place(objects_[index]->GetTransform(), node);
            for (const int child : node.children) queue.emplace_back(child, objects_[index]);
        }
    }

    // Each node that shows a mesh holds a material for each of its primitives, and a bone for each joint of its skin.
    void AddRenderer(SceneObject& object, const tinygltf::Node& node, std::size_t index) {
        // Has to come first: MeshOf checks the mesh and skin indices that are used directly from
        // here on.
        Mesh& mesh = MeshOf(node);
        const auto& primitives = model_.meshes[node.mesh].primitives;
        // The list and the renderer's copy of it.
        model_.SpendOn<Handle<Material>>(2 * primitives.size(), fmt::format("node {}", index));
        std::vector<Handle<Material>> materials;
        for (const auto& primitive : primitives) materials.push_back(MaterialAt(primitive.material));
        if (node.skin < 0) {
            object.AddComponent<MeshFilter>().SetSharedMesh(&mesh);
            return object.AddComponent<MeshRenderer>().SetSharedMaterials(materials);
        }
        auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
        renderer.sharedMesh = mesh;
        renderer.SetSharedMaterials(materials);
        model_.SpendOn<Handle<Transform>>(model_.skins[node.skin].joints.size(), fmt::format("node {}", index));
        for (const int joint : model_.skins[node.skin].joints) {
            // A joint outside the scene gives a null bone instead of being skipped, so that bones
            // and bind poses keep matching by position.
            SceneObject* bone = GltfModel::At(objects_, joint, "node");
            renderer.bones.push_back(bone ? &bone->GetTransform() : nullptr);
        }
    }

    template <class T>
    T& AsPart(T& part, std::string name) {
        part.SetName(std::move(name));
        file_.AddPart(part);
        return part;
    }

    void AddClip(int index, const SceneObject& root) {
        const tinygltf::Animation& source = model_.animations[index];
        AnimationClip& clip = AsPart(Create<AnimationClip>(), NameOr(source.name, "Animation", index));
        for (const tinygltf::AnimationChannel& channel : source.channels) {
            // Channels without a target node, and those that animate blend shape weights, are left
            // out.
            if (channel.target_node < 0 || channel.target_path == "weights") continue;
            const SceneObject* target = GltfModel::At(objects_, channel.target_node, "node");
            if (!target) continue;
            const auto& sampler = GltfModel::At(source.samplers, channel.sampler, "animation sampler");
            // The path, made whole and then cut, is as long as the names above the target.
            model_.SpendOn<char>(2 * PathLength(target->GetTransform()), fmt::format("animation {}", index));
            model_.SpendOn<AnimationTrack>(1, fmt::format("animation {}", index));
            clip.tracks.push_back(ReadTrack(model_, sampler, channel.target_path));
            // Clip paths start below the root. With a root named "Car", "Car/Wheel" loses 3 + 1
            // characters and becomes "Wheel".
            clip.tracks.back().path = target->GetTransform().Path().substr(root.Name().size() + 1);
        }
        clip.Finish();
    }

    Mesh& MeshOf(const tinygltf::Node& node) {
        // The key includes the skin because bind poses are stored in the mesh: one glTF mesh under
        // two skins becomes two meshes. The reference into the map stays valid while other entries
        // are added.
        Mesh*& mesh = meshes_[{node.mesh, node.skin}];
        if (mesh) return *mesh;
        const tinygltf::Mesh& source = GltfModel::At(model_.meshes, node.mesh, "mesh");
        MeshData data = ReadMeshData(model_, source);
        if (node.skin >= 0) {
            const tinygltf::Skin& skin = GltfModel::At(model_.skins, node.skin, "skin");
            data.bindPoses = ReadElements(model_, skin.inverseBindMatrices, 16, ToMatrix);
            model_.SpendOn<Matrix4x4>(skin.joints.size(), fmt::format("skin {}", node.skin));
            // Gives exactly one bind pose for each joint: surplus matrices are dropped, and
            // missing ones, as in a skin without any, get the default Matrix4x4.
            data.bindPoses.resize(skin.joints.size());
        }
        mesh = &AsPart(Create<Mesh>(std::move(data)), NameOr(source.name, "Mesh", node.mesh));
        // Takes the number of morph targets from the first primitive. Their shapes are not read.
        if (!source.primitives.empty()) mesh->blendShapeCount = static_cast<int>(source.primitives[0].targets.size());
        return *mesh;
    }

    Material& MaterialAt(int index) {
        // A primitive without a material shares the default one, which is not added to the file's
        // parts.
        if (index < 0) return DefaultMaterial();
        Material*& material = materials_[index];
        if (material) return *material;
        const tinygltf::Material& source = GltfModel::At(model_.materials, index, "material");
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        model_.SpendOn<Material>(1, fmt::format("material {}", index));
        material = &AsPart(Create<Material>(ShaderNameFor(source)), NameOr(source.name, "Material", index));
        material->SetFloat("_Cutoff", Narrow(source.alphaCutoff));
        if (surface.baseColorFactor.size() == 4) material->SetMainColor(ToTint(surface.baseColorFactor));
        if (const int texture = surface.baseColorTexture.index; texture >= 0) {
            material->SetMainTexture(&ImageAt(GltfModel::At(model_.textures, texture, "texture").source));
        }
        return *material;
    }

    Texture2D& ImageAt(int index) {
        const tinygltf::Image& source = GltfModel::At(model_.images, index, "image");
        const std::string_view bytes = model_.EmbeddedImage(source);
        if (bytes.empty()) return file_.Require<Texture2D>(PathOf(source.uri));
        // Images that begin at the same byte are one picture, decoded once however many images name it.
        Texture2D*& image = images_[bytes.data()];
        if (image) return *image;
        // The memory for the decoded picture is charged before decoding, since a few compressed
        // bytes can unfold into a large image.
        model_.Spend(Bitmap::DecodingBytes(bytes), fmt::format("image {}", index));
        image = &AsPart(Create<Texture2D>(Bitmap::Decode(bytes), true), NameOr(source.name, "Image", index));
        return *image;
    }

    // Must stay declared before model_, whose construction already uses file_ to read the model's
    // bytes and its buffers.
    AssetInput& file_;
    const GltfModel model_;
    std::vector<SceneObject*> objects_;
    std::map<std::pair<int, int>, Mesh*> meshes_;
    std::map<int, Material*> materials_;
    std::map<const char*, Texture2D*> images_;  ///< By where their bytes begin.
};

}  // namespace

SceneObject& ReadGltfTemplate(AssetInput& file) {
    // Parsing happens here, so a malformed file throws before there is a root to clean up.
    TemplateBuilder builder(file);
    SceneObject& root = SceneObject::NewTemplate("");
    try {
        builder.Build(root);
    } catch (const std::exception&) {
        // A failure halfway leaves a partly built tree, which is destroyed from its root before
        // the error goes on to the caller.
        DestroyImmediate(&root);
        throw;
    }
    return root;
}

}  // namespace Engine
