#include <nlohmann/json.hpp>

#include "platform/animation/simple_animation.h"
#include "platform/assets/asset_collection.h"
#include "platform/binding/registry.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/scene_object.h"
#include "support/client_test.h"
#include "support/gltf.h"
#include "support/heap.h"
#include "support/jpegs.h"
#include "support/mutations.h"
#include "support/picture.h"

namespace {

using namespace Engine;
using Json = nlohmann::json;
using Testing::Picture;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};

template <class T>
std::string BytesOf(std::initializer_list<T> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

/// Green above red.
std::string TwoRowPng() {
    Bitmap image(4, 2, PixelFormat::Rgb24);
    image.Fill(ToColor32(kRed));
    for (int x = 0; x < 4; ++x) image.Set(x, 1, ToColor32(kGreen));
    return image.EncodePng();
}

/// 2 x 2, run-length coded, from the bottom row up: a run of two green pixels, then a raw packet of a half-transparent
/// red pixel and an opaque one.
std::string RunLengthTga() {
    using namespace std::literals;
    std::string file(18, '\0');
    file[2] = 10;             // run-length true colour
    file[12] = file[14] = 2;  // width and height
    file[16] = 32;            // bits per pixel,
    file[17] = 8;             // 8 of them alpha
    return file.append("\x81\x00\xFF\x00\xFF\x01\x00\x00\xFF\x80\x00\x00\xFF\xFF"sv);
}

/// A textured square of side 2 that faces +z and hangs on one bone, which rests at x = 1 and stands at x = 3.
struct Model {
    std::string Binary() const { return Testing::GlbOf(json.dump(), buffer); }

    Model() {
        json["buffers"][0]["byteLength"] = buffer.size();
        json["bufferViews"][1]["byteLength"] = buffer.size() - 188;
    }

    std::string buffer = BytesOf<float>({-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0}) +
                         BytesOf<float>({0, 1, 1, 1, 1, 0, 0, 0}) + std::string(16, '\0') +
                         BytesOf<std::uint32_t>({255, 255, 255, 255}) +
                         BytesOf<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1}) +
                         BytesOf<std::uint16_t>({0, 1, 2, 2, 3, 0}) + TwoRowPng();
    Json json = Json::parse(R"({
        "asset": {"version": "2.0"}, "extensionsUsed": ["KHR_materials_unlit"],
        "scenes": [{"nodes": [0, 1]}],
        "nodes": [{"name": "Body", "mesh": 0, "skin": 0}, {"name": "Hips", "children": [2]}, {"name": "Arm", "translation": [3, 0, 0]}],
        "skins": [{"joints": [2], "inverseBindMatrices": 4}],
        "meshes": [{"name": "Square", "primitives": [
            {"attributes": {"POSITION": 0, "TEXCOORD_0": 1, "JOINTS_0": 2, "WEIGHTS_0": 3}, "indices": 5, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}, "extensions": {"KHR_materials_unlit": {}}}],
        "textures": [{"source": 0}], "images": [{"bufferView": 1, "mimeType": "image/png"}],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
            {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 4, "type": "VEC2"},
            {"bufferView": 0, "byteOffset": 80, "componentType": 5121, "count": 4, "type": "VEC4"},
            {"bufferView": 0, "byteOffset": 96, "componentType": 5121, "normalized": true, "count": 4, "type": "VEC4"},
            {"bufferView": 0, "byteOffset": 112, "componentType": 5126, "count": 1, "type": "MAT4"},
            {"bufferView": 0, "byteOffset": 176, "componentType": 5123, "count": 6, "type": "SCALAR"}],
        "bufferViews": [{"buffer": 0, "byteLength": 188}, {"buffer": 0, "byteOffset": 188}],
        "buffers": [{}]})");
};

struct RenderAssetsTest : Testing::ClientTest {
    RenderAssetsTest() : ClientTest(Bindings::Platform, Testing::ScreenOf(64, 64)) {
        Write("art/rows.png", TwoRowPng());
    }

    void Write(const std::string& name, std::string_view bytes) { folder.Write("assets/" + name, bytes); }

    template <class T = Object>
    T* Load(std::string_view name) {
        AssetCollection assets(AssetCollection::FolderSource("", folder / "assets"));
        return static_cast<T*>(assets.Load(name, &Registry::Get().Require(typeid(T))));
    }

    void ExpectRefused(const std::string& name, std::string_view bytes, const std::string& reason) {
        Write(name, bytes);
        log.clear();
        EXPECT_EQ(Load(name), nullptr) << reason;
        EXPECT_TRUE(Logged(reason)) << reason;
        EXPECT_TRUE(TakeError(name)) << reason;
    }
};

TEST_F(RenderAssetsTest, AModelLooksAsItsFileSaysAndItsCopyFollowsItsOwnBones) {
    Model model;
    Write("art/whole.glb", model.Binary());
    model.json["buffers"][0]["uri"] = "split.bin";
    model.json["images"][0] = {{"uri", "rows.png"}};
    Write("art/split.gltf", model.json.dump());
    Write("art/split.bin", model.buffer);

    Camera& camera = SceneObject::New().AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 4;
    camera.GetTransform().SetPosition({0, 0, 5});
    camera.GetTransform().LookAt({});
    for (const char* name : {"art/whole.glb", "art/split.gltf"}) {
        SceneObject* loaded = Load<SceneObject>(name);
        ASSERT_NE(loaded, nullptr);
        SceneObject& copy = Instantiate(*loaded);
        RunFrames();
        EXPECT_TRUE(Picture().Shows(48, 36, kGreen, 0.1f));
        EXPECT_TRUE(Picture().Shows(48, 27, kRed, 0.1f));
        copy.GetTransform().Find("Hips/Arm")->SetLocalPosition({1, 2, 0});
        RunFrames();
        EXPECT_TRUE(Picture().Shows(16, 52, kGreen, 0.1f));
        DestroyImmediate(&copy);
    }
    EXPECT_EQ(Load<Mesh>("art/whole.glb#Square")->bounds.size, (Vector3{2, 2, 0}));
}

TEST_F(RenderAssetsTest, AModelsAnimationIsAClipThatAnotherCanBuildOn) {
    Model model;
    model.json.merge_patch(Json::parse(R"({"animations": [{"name": "Reach", "samplers": [{"input": 6, "output": 7}],
        "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]}]})"));
    // The square's own numbers serve: the times 0 and 1, and the corners (-1, -1, 0) and (1, -1, 0).
    model.json["accessors"] +=
        {{"bufferView", 0}, {"byteOffset", 8}, {"componentType", 5126}, {"count", 2}, {"type", "SCALAR"}};
    model.json["accessors"] += {{"bufferView", 0}, {"componentType", 5126}, {"count", 2}, {"type", "VEC3"}};
    Write("hero.glb", model.Binary());
    Write("reach.anim", R"({"tracksOf": {"asset": "hero.glb#Reach"}, "loop": true})");

    auto& player = Instantiate(*Load<SceneObject>("hero.glb")).AddComponent<SimpleAnimation>();
    player.clip = Load<AnimationClip>("reach.anim");
    ASSERT_TRUE(player.Play());
    player.Advance(1.25f);
    EXPECT_EQ(player.GetTransform().Find("Hips/Arm")->LocalPosition(), (Vector3{0.5f, -1, 0}));

    model.json["accessors"][7]["count"] = 1;
    ExpectRefused("bad.glb", model.Binary(), "as many values as times");
}

TEST_F(RenderAssetsTest, ADamagedModelIsALoggedError) {
    const std::tuple<const char*, Json, const char*> faults[] = {
        {"/accessors/0/count", SIZE_MAX / 4 + 1, "beyond its buffer view"},
        {"/accessors/0/byteOffset", 1000, "beyond its buffer view"},
        {"/accessors/0/bufferView", 7, "no buffer view 7"},
        {"/accessors/1/count", 3, "4 vertices but 3 uv"},
        {"/accessors/5/byteOffset", 0, "no vertex"},
        {"/bufferViews/1/byteLength", 1 << 30, "beyond its buffer"},
        {"/bufferViews/1/byteOffset", 0, "not a PNG"},
        {"/nodes/2/children", {1}, "more than one parent"},
        {"/nodes/0/skin", 4, "no skin 4"},
        {"/skins/0/joints", {9}, "no node 9"},
        {"/meshes/0/primitives/0/material", 3, "no material 3"},
        {"/buffers/0/uri", "/etc/passwd", "not a valid glTF"},
    };
    for (const auto& [path, value, reason] : faults) {
        Model model;
        model.json[Json::json_pointer(path)] = value;
        ExpectRefused("bad.glb", model.Binary(), reason);
    }
    ExpectRefused("bad.glb", Model().Binary().substr(0, 900), "length");
    ExpectRefused("bad.gltf", "{\"extras\":" + std::string(100000, '[') + std::string(100000, ']') + "}", "bad.gltf");
}

/// The square with `bytes` more in its buffer, after its own, in buffer view 2.
Model WithMoreBytes(const std::string& bytes) {
    Model model;
    model.buffer.resize((model.buffer.size() + 3) / 4 * 4);
    model.json["bufferViews"][2] = {{"buffer", 0}, {"byteOffset", model.buffer.size()}, {"byteLength", bytes.size()}};
    model.buffer += bytes;
    model.json["buffers"][0]["byteLength"] = model.buffer.size();
    return model;
}

Model WithMoreBytes(std::size_t zeros) {
    return WithMoreBytes(std::string(zeros, '\0'));
}

TEST_F(RenderAssetsTest, AModelCostsInProportionToItsSize) {
    // 200 primitives, as many materials, each with its own triangle of one buffer of 3,000 vertices, which they share.
    constexpr int kVertices = 3000, kPrimitives = 200;
    Model shared = WithMoreBytes(kVertices * 12 + kPrimitives * 6);
    shared.json["accessors"][6] = {{"bufferView", 2}, {"componentType", 5126}, {"count", kVertices}, {"type", "VEC3"}};
    shared.json["nodes"][3] = {{"name", "Shared"}, {"mesh", 1}};
    shared.json["scenes"][0]["nodes"].push_back(3);
    for (int i = 0; i < kPrimitives; ++i) {
        shared.json["accessors"][7 + i] = {{"bufferView", 2},
                                           {"byteOffset", kVertices * 12 + i * 6},
                                           {"componentType", 5123},
                                           {"count", 3},
                                           {"type", "SCALAR"}};
        shared.json["materials"][1 + i] = {{"name", fmt::format("M{}", i)}};
        shared.json["meshes"][1]["primitives"][i] = {
            {"attributes", {{"POSITION", 6}}}, {"indices", 7 + i}, {"material", 1 + i}};
    }
    Write("shared.glb", shared.Binary());
    const SceneObject* root = Load<SceneObject>("shared.glb");
    ASSERT_NE(root, nullptr);
    const SceneObject& node = root->GetTransform().Find("Shared")->GetSceneObject();
    EXPECT_EQ(node.GetComponent<MeshFilter>()->SharedMesh()->VertexCount(), kVertices);
    EXPECT_EQ(node.GetComponent<Renderer>()->SharedMaterials().size(), kPrimitives);

    // Each road by which a few bytes would take far more. A model of 64 KiB may take 3 MiB.
    const std::string refused = "asks for more memory than a model of this size may take";
    Model wide = WithMoreBytes(1 << 16);
    wide.json["accessors"][6] = {{"bufferView", 2}, {"componentType", 5121}, {"count", 1 << 16}, {"type", "SCALAR"}};
    wide.json["skins"][0]["inverseBindMatrices"] = 6;  // 16 numbers of 8 bytes for each byte
    Model unindexed = WithMoreBytes(8192);
    unindexed.json["accessors"][6] = {{"bufferView", 2}, {"componentType", 5126}, {"count", 681}, {"type", "VEC3"}};
    std::string times;
    for (int i = 0; i < 2048; ++i) times += BytesOf({static_cast<float>(i)});
    Model channels = WithMoreBytes(times);
    channels.json["accessors"][6] = {{"bufferView", 2}, {"componentType", 5126}, {"count", 2048}, {"type", "SCALAR"}};
    channels.json["animations"][0]["samplers"][0] = {{"input", 6}, {"output", 6}};
    Model nodes, described, loose;
    loose.json["nodes"][2]["extras"] = Json(100'000, Json::array());
    for (int i = 0; i < 1500; ++i) {
        unindexed.json["meshes"][1]["primitives"][i] = {{"attributes", {{"POSITION", 6}}}};
        nodes.json["meshes"][1]["primitives"][i] = {{"attributes", {{"POSITION", 0}}}, {"indices", 5}};
        nodes.json["nodes"][3 + i] = {{"mesh", 1}};
        nodes.json["scenes"][0]["nodes"].push_back(3 + i);
        described.json["materials"][i] = Json::object();
        channels.json["animations"][0]["channels"][i] = {{"sampler", 0}, {"target", {{"node", 2}, {"path", "scale"}}}};
    }
    unindexed.json["nodes"][0]["mesh"] = 1;
    unindexed.json["nodes"][0].erase("skin");
    Model pictured = WithMoreBytes(Bitmap(2048, 2048, PixelFormat::Rgb24).EncodePng());
    pictured.json["images"][0] = {{"bufferView", 2}, {"mimeType", "image/png"}};
    // A progressive picture of 1024 a side, in a model of 120 KB: its 4 MiB of pixels would fit, but decoding it holds
    // its coefficients too, 6 MiB in all.
    const std::string progressive = Testing::FlatJpeg(true, 1024, 1024, std::string(1024 * 1024 / 64 / 8, '\0'));
    Model coefficients = WithMoreBytes(progressive + std::string(120'000, '\0'));
    coefficients.json["bufferViews"][2]["byteLength"] = progressive.size();
    coefficients.json["images"][0] = {{"bufferView", 2}, {"mimeType", "image/jpeg"}};
    for (const auto& [model, cost] : {std::pair(wide, "16 numbers for each byte"),
                                      {unindexed, "1,500 primitives without indices on 681 vertices"},
                                      {nodes, "1,500 nodes that each show one mesh of 1,500 primitives"},
                                      {described, "1,500 materials of two characters each"},
                                      {loose, "100,000 empty lists among a node's extras"},
                                      {channels, "1,500 channels that share one sampler"},
                                      {pictured, "a picture of 2048 a side in a few kilobytes"},
                                      {coefficients, "a progressive picture whose coefficients outgrow its pixels"}}) {
        SCOPED_TRACE(cost);
        ExpectRefused("bad.glb", model.Binary(), refused);
    }

    // A file beside the model counts once toward what it may take, however many buffers name it and however they spell
    // its name; each buffer's copy of it takes from that.
    Model split = WithMoreBytes(1 << 16);
    Write("art/more.bin", split.buffer);
    std::string name = "more.bin";
    for (int i = 0; i < 100; ++i, name = "./" + name)
        split.json["buffers"][i] = {{"uri", name}, {"byteLength", split.buffer.size()}};
    ExpectRefused("art/split.gltf", split.json.dump(), "the buffer");
}

TEST_F(RenderAssetsTest, APictureThatManyImagesNameIsDecodedOnce) {
    // Each of 50 primitives has a material of its own, whose texture shows an image of its own, and every image
    // names the square's picture: a small picture of 8192 a side would otherwise cost 50 textures of 256 MiB.
    Model model;
    for (int i = 0; i < 50; ++i) {
        model.json["images"][i] = model.json["images"][0];
        model.json["textures"][i] = {{"source", i}};
        model.json["materials"][i] = {{"name", fmt::format("M{}", i)},
                                      {"pbrMetallicRoughness", {{"baseColorTexture", {{"index", i}}}}}};
        model.json["meshes"][0]["primitives"][i] = model.json["meshes"][0]["primitives"][0];
        model.json["meshes"][0]["primitives"][i]["material"] = i;
    }
    Write("many.glb", model.Binary());
    // A picture beside the model is an asset of its own, loaded once however the images spell its name.
    model.json["buffers"][0]["uri"] = "many.bin";
    for (int i = 0; i < 50; ++i) model.json["images"][i] = {{"uri", i % 2 ? "./rows.png" : "rows.png"}};
    Write("art/many.gltf", model.json.dump());
    Write("art/many.bin", model.buffer);
    for (const char* name : {"many.glb", "art/many.gltf"}) {
        SCOPED_TRACE(name);
        const SceneObject* root = Load<SceneObject>(name);
        ASSERT_NE(root, nullptr);
        const auto materials =
            root->GetTransform().Find("Body")->GetSceneObject().GetComponent<Renderer>()->SharedMaterials();
        ASSERT_EQ(materials.size(), 50);
        ASSERT_NE(materials[0]->MainTexture(), nullptr);
        EXPECT_EQ(materials[49]->MainTexture(), materials[0]->MainTexture());
        EXPECT_EQ(materials[48]->MainTexture(), materials[0]->MainTexture());
    }
}

TEST_F(RenderAssetsTest, SpritesShadersAndMaterialsComeFromFiles) {
    Write("ui/frame.sprite", R"({"texture": {"asset": "art/rows.png"}, "rect": [2, 0, 2, 2], "border": [1, 0, 0, 1]})");
    EXPECT_EQ(Load<Sprite>("ui/frame.sprite")->InnerUv(), (Vector4{0.75f, 0, 1, 0.5f}));
    EXPECT_EQ(Load<Sprite>("art/rows.png")->GetRect(), (Rect{0, 0, 4, 2}));
    Write("art/mark.tga", RunLengthTga());
    const auto* mark = Load<Texture2D>("art/mark.tga");
    EXPECT_EQ(mark->GetPixel(1, 0), kGreen);
    EXPECT_NEAR(mark->GetPixel(0, 1).a, 0.5f, 0.01f);
    EXPECT_EQ(mark->GetPixel(1, 1), kRed);

    Write("art/ground.texture", R"({"image": {"asset": "art/rows.png"}, "mips": true, "wrapMode": "Clamp"})");
    Write("glow.shader",
          "#pragma name \"Game/Glow\"\n#include \"ui.glsl\"\n#pragma float _Power 2\n#pragma float _Speed 3");
    Write("glow.mat", R"({"shader": {"asset": "glow.shader"}, "properties": {"_Power": 5, "_Color": "#FF0000",
        "_MainTex": {"asset": "art/ground.texture"}, "_MainTex_Tiling": [4, 4, 0, 0.5]}})");
    SetGlobal("glow", Load<Material>("glow.mat"));
    Lua(R"lua(
        equal({glow.name, glow.renderQueue, glow:GetFloat("_Power"), glow:GetFloat("_Speed")}, {"glow", 3000, 5, 3})
        assert(glow.shader == Engine.Shader.Find("Game/Glow") and glow.color == Engine.Color(1, 0, 0))
        equal({glow.mainTexture.mipCount, glow.mainTexture.wrapMode}, {3, Engine.TextureWrapMode.Clamp})
        near(glow:GetTextureOffset("_MainTex"), Engine.Vector2(0, 0.5))
    )lua");
}

TEST_F(RenderAssetsTest, TexturesOfOnePictureHoldItsPixelsOnceUntilOneChangesThem) {
    // A picture of 3 MiB in a few kilobytes, which 20 texture files and a copy of the first name.
    Bitmap picture(1024, 1024, PixelFormat::Rgb24);
    picture.Fill(ToColor32(kRed));
    Write("art/wide.png", picture.EncodePng());
    for (int i = 0; i < 20; ++i) Write(fmt::format("art/wide{}.texture", i), R"({"image": {"asset": "art/wide.png"}})");
    AssetCollection assets(AssetCollection::FolderSource("", folder / "assets"));
    const auto load = [&](const std::string& name) {
        return static_cast<Texture2D*>(assets.Load(name, &Registry::Get().Require(typeid(Texture2D))));
    };
    ASSERT_NE(load("art/wide.png"), nullptr);
    const std::size_t before = Testing::HeapBytes();
    std::vector<Texture2D*> textures;
    for (int i = 0; i < 20; ++i) textures.push_back(load(fmt::format("art/wide{}.texture", i)));
    ASSERT_NE(textures.back(), nullptr);
    auto& copy = static_cast<Texture2D&>(textures[0]->Clone());
    textures[1]->Apply();
    EXPECT_LT(Testing::HeapBytes() - before, 1u << 20);

    textures[0]->SetPixel(0, 0, kGreen);
    copy.Pixels().Set(1, 0, ToColor32(kGreen));
    EXPECT_EQ(textures[0]->GetPixel(0, 0), kGreen);
    EXPECT_EQ(textures[0]->GetPixel(1, 0), kRed);
    EXPECT_EQ(copy.GetPixel(0, 0), kRed);
    EXPECT_EQ(copy.GetPixel(1, 0), kGreen);
    EXPECT_EQ(textures[1]->GetPixel(0, 0), kRed);
    EXPECT_EQ(load("art/wide.png")->GetPixel(1, 0), kRed);
}

TEST_F(RenderAssetsTest, ABadFileIsALoggedErrorThatNamesIt) {
    std::string huge = TwoRowPng();
    huge[17] = 1;
    ExpectRefused("huge.png", huge, "cannot be 65540 x 2");
    ExpectRefused("cut.png", TwoRowPng().substr(0, 45), "cut.png");
    ExpectRefused("text.jpg", "hello", "not a PNG");
    ExpectRefused("bad.ttf", "OTTO, but nothing after", "not a TrueType or OpenType font");
    ExpectRefused("a.shader", "#pragma name A\n#pragma blend sideways", "line 2: \"sideways\" is not one of");
    ExpectRefused("b.shader", "#include \"../b.shader\"", "no include file");
    // Each declaration is looked for among those before it, so that a file of many would take minutes to read.
    std::string crowded = "#pragma name Crowded\n#pragma texture _P0 white\n";
    for (int i = 1; i < 1023; ++i) crowded += fmt::format("#pragma float _P{} 0\n#pragma float _P1 1\n", i);
    Write("crowded.shader", crowded);
    EXPECT_NE(Load<Shader>("crowded.shader"), nullptr);
    ExpectRefused("c.shader", crowded + "#pragma float _Last 0",
                  "line 2047: a shader declares at most 1024 properties");
    // The driver expands macros without a bound, on the thread that draws: 22 macros that each name the one before
    // twice kept it compiling for 12 s, and a call of a macro that names its argument twice grows alike.
    const auto doubling = [](const char* first, const char* next, const char* use) {
        std::string shader = fmt::format("#pragma name Doubling\n#include \"surface.glsl\"\n#define M0 {}\n", first);
        for (int i = 1; i <= 40; ++i)
            shader += fmt::format(fmt::runtime(std::string("#define M{0} ") + next + "\n"), i, i - 1);
        return shader + "#ifdef FRAGMENT\nvoid main() { fragColor = vec4(" + use + "); }\n#endif\n";
    };
    // A macro that pastes the name of the one before together, which the driver then expands as any other.
    std::string pasted = doubling("1.0", "(P(M, {1}) + P(M, {1}))", "M40");
    pasted.insert(pasted.find('\n') + 1, "#define P(a, b) a##b\n");
    std::string nested = "F(";
    for (int i = 0; i < 30; ++i) nested = "F(" + nested;
    nested += "1.0" + std::string(31, ')');
    // The same chain read where the driver expands it outside code, and hidden from a reader that takes lines apart
    // or ends comments otherwise than the driver does.
    const auto chain = [](std::string_view lineEnd, std::string_view use, std::string_view blank = " ") {
        std::string shader = "#pragma name Chain\n#define M0 1.0";
        for (int i = 1; i <= 40; ++i) {
            shader += fmt::format("{}#define M{}{}(M{} + M{})", lineEnd, i, blank, i - 1, i - 1);
        }
        return shader + "\n" + std::string(use) + "\n";
    };
    // Where a return does not end a line, each macro's definition holds the undefinition of the one before.
    std::string undefined = "#pragma name Undefined\n#define M0 1.0\n";
    for (int i = 1; i <= 40; ++i)
        undefined += fmt::format("#define M{} (M{} + M{})\r#undef M{}\n", i, i - 1, i - 1, i - 1);
    std::string spliced = chain("\n", "float f() { return M40; }");
    spliced.insert(spliced.find('\n') + 1, "/* a comment that ends *\\\n/\n");
    // Macros whose making, rather than what they make, would take time and memory in the square of their number: a
    // chain of thousands that each name the next, and a name pasted onto again and again.
    std::string named = "#pragma name Named\n";
    for (int i = 0; i < 1000; ++i) named += fmt::format("#define N{} N{}\n", i, i + 1);
    std::string pastes = "#pragma name Pastes\n#define P(a) a";
    for (int i = 0; i < 1000; ++i) pastes += "##a";
    // A macro whose body makes 32 copies of its argument.
    const std::string copies = "#define F(x) x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x\n";
    const std::pair<const char*, std::string> bombs[] = {
        {"named.shader", named + "float f() { return N0; }\n"},
        {"pastes.shader", pastes + "\nfloat P(name)() { return 1.0; }\n"},
        {"if.shader", chain("\n", "#if M40 > 0\n#endif")},
        {"elif.shader", chain("\n", "#if 0\n#elif M40 > 0\n#endif")},
        {"line.shader", chain("\n", "#line M40")},
        {"returns.shader", chain("\r", "float f() { return M40; }")},
        {"undefined.shader", undefined + "float f() { return M40; }\n"},
        {"continued.shader", chain("\r\n", "float f() { return M40; }", " \\\r\n")},
        {"spliced.shader", spliced},
        // A comment is one blank, also one over several lines: a directive goes on after it, and a mark after one that
        // follows code on its line starts no directive.
        {"commented.shader", chain("\n", "float f() { return M40; }", " /*\n*/ ")},
        {"unstarted.shader", chain("\n", "float f() { return 0.0; /*\n*/ #undef M40\nreturn M40; }")},
        // A backslash that a join brings before a newline joins nothing more, so the definitions follow the comments.
        {"backslashes.shader", chain(" // \\\\\n\n", "float f() { return M40; }")},
        // The driver may skip the branch that undefines the chain or defines its name otherwise.
        {"skipped.shader", chain("\n", "#if 0\n#undef M40\n#define M40 1.0\n#endif\nfloat f() { return M40; }")},
        {"otherwise.shader", chain("\n", "#ifdef NEVER\n#define M40(x) x\n#endif\nfloat f() { return M40; }")},
        // A call's arguments go on past a definition: their copies are as many as the macro's body makes.
        {"open.shader", chain("\n", copies + "float f() { return F(\n#define AFTER\nM12); }")},
        // A driver that reads directives apart from the code calls a macro whose parenthesis comes after one.
        {"held.shader", chain("\n", copies + "float f() { return F\n#define AFTER\n(M12); }")},
        {"between.shader", chain("\n", copies + "float f() { return F\n#if 1\n(M12)\n#endif\n; }")},
        // The same driver passes over the code of a branch that it skips, and what is left makes the call.
        {"skipping.shader", chain("\n", copies + "float f() { return F\n#if 0\nz\n#endif\n(M12); }")},
        // So does one that skips code in a call's arguments, and one that takes the branch whose name is called.
        {"insideCall.shader",
         chain("\n", copies + "#define G(x) x\nfloat f() { return G(F\n#if 0\nz\n#endif\n(M12)); }")},
        {"insideBranch.shader",
         chain("\n", copies + "#define G(x) x\nfloat f() { return G(G\n#ifdef A\nF\n#else\nz\n#endif\n(M12)); }")},
        // And where it skips the branch that closes a call, the code after the conditional goes on with its arguments.
        {"closedInBranch.shader", chain("\n", copies + "float f() { return F(\n#if 0\n)\n#endif\nM12); }")},
        // A driver that skips a branch skips the commas in it: what comes after one may be an argument before it.
        {"commaInBranch.shader", chain("\n", copies + "float f() { return F(\n#ifdef A\nz,\n#endif\nM12); }")},
        // A branch that closes a call and ends with a name: a driver that takes it calls that name with what follows.
        {"calledAfterBranch.shader",
         chain("\n", copies + "#define G(x) x\nfloat f() { return G(\n#if 0\n) F\n#endif\n(M12)); }")},
        {"elsewise.shader", chain("\n", copies + "float f() { return F\n#ifdef A\nz\n#else\n(M12)\n#endif\n; }")},
        // A name that a skipped branch would have put between them does not take the call from the name before.
        {"shadowed.shader", chain("\n", copies + "#define G(x) x\nfloat f() { return F\n#if 0\nG\n#endif\n(M12); }")},
        {"opened.shader", chain("\n", copies + "#define G(x) x\nfloat f() { return F\n#if 0\nG(\n#endif\n(M12)); }")},
        {"beside.shader",
         chain("\n", copies + "#define H(x) x\nfloat f() { return H\n#ifdef A\nF\n#else\nz\n#endif\n(M12); }")},
        {"inner.shader",
         chain("\n", copies + "#define H(x) x\nfloat f() { return H\n#if A\nF\n#if 0\nz\n#endif\n#endif\n(M12); }")},
        {"taken.shader", chain("\n", copies + "float f() { return 0.0\n#ifdef A\n+ F\n#else\nz\n#endif\n(M12); }")},
        // A call that a branch opens and leaves open takes the code after the conditional, also where a call from
        // before it, which the branch closed, goes on there, and not the code of the branches after it, which a driver
        // that takes the branch skips.
        {"leftOpenInBranch.shader", chain("\n", copies + "#define G(x) x\nfloat f() { return G(\n#ifdef A\nz) + F(\n"
                                                         "#endif\n#ifdef B\n)\n#endif\nM12); }")},
        {"leftOpenBeforeElse.shader",
         chain("\n", copies + "#define G(x) x\nfloat f() { return G(\n#ifdef A\nz) + F(\n#else\nz) + G(\n"
                              "#endif\n#ifdef B\n)\n#endif\nM12); }")},
        // A driver that skips the branch that opens a call, or one of its parentheses, reads its arguments as code,
        // also those that the macro leaves out, has no parameter for or pastes.
        {"openedInBranch.shader",
         chain("\n", copies + "#define D(a)\nfloat f() { return 0.0\n#ifdef A\n+ D(\n#endif\nF(M12)); }")},
        {"parenthesisInBranch.shader",
         chain("\n", copies + "#define D(a)\nfloat f() { return D(z\n#ifdef A\n+ (\n#endif\n) F(M12)); }")},
        {"surplusArgument.shader",
         chain("\n", copies + "#define D(a)\nfloat f() { return 0.0\n#ifdef A\n+ D(z,\n#endif\nF(M12)); }")},
        {"pastedArgument.shader",
         chain("\n", copies + "#define D(a) z##a\nfloat f() { return 0.0\n#ifdef A\n+ D(\n#endif\nF(M12)); }")},
        // A call's arguments are expanded before its body reads them again, where a parenthesis that a macro in them
        // makes calls the name before it.
        {"expandedArgument.shader", chain("\n", copies + "#define G(x) x\nfloat f() { return G(F M12); }")},
        // And a name of the macro itself that its arguments hold calls nothing in the body, where it would take the
        // copies as an argument that the body leaves out.
        {"selfInArgument.shader",
         chain("\n",
               "#define K(a, b) b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b b\n"
               "float f() { return K(, z K M12); }")},
        // A name defined in each branch is one of its definitions alone to a driver, between the code before it and
        // that after it: the name that one ends with takes the parenthesis after, one's parenthesis the name before,
        // and one's open call the code after, however the others close it.
        {"endsOtherwise.shader",
         chain("\n", copies + "#ifdef A\n#define X F\n#else\n#define X 1\n#endif\nfloat f() { return X(M12); }")},
        {"startsOtherwise.shader",
         chain("\n", copies + "#define G(x) x\n#ifdef A\n#define X z\n#else\n#define X (M12)\n"
                              "#endif\nfloat f() { return G(F X); }")},
        {"closesOtherwise.shader",
         chain("\n", copies + "#ifdef A\n#define X F(\n#else\n#define X )\n#endif\nfloat f() { return X M12); }")},
        {"reopensOtherwise.shader",
         chain("\n", copies + "#define G(x) x\n#ifdef A\n#define X ) F(\n#else\n#define X ) G(\n"
                              "#endif\nfloat f() { return (z X M12)); }")},
        {"object.shader", doubling("1.0", "(M{1} + M{1})", "M40")},
        // Two marks apart are two tokens, not the operator that pastes.
        {"apart.shader", doubling("1.0", "M{1} # # M{1}", "M40")},
        // Marks side by side in a call's argument are no operator of the macro's: the driver expands the names apart.
        {"argument.shader", chain("\n", "#define ID(x) x\nfloat f() { return ID(M40##M40); }")},
        // An empty argument beside the operator is pasted as nothing: the names on either side of it stay apart.
        {"emptyLeft.shader", chain("\n", "#define P(a, b) M40 a##b\nfloat f() { return P(, M40); }")},
        {"emptyRight.shader", chain("\n", "#define P(a, b) a##b M40\nfloat f() { return P(M40, ); }")},
        {"empty.shader", doubling("", "M{1} /* twice */ M{1}", "M40 1.0")},
        {"pasted.shader", pasted},
        {"call.shader", "#pragma name Call\n#define F(x) (x + x)\nfloat f() { return " + nested + "; }\n"},
        {"hidden.shader",
         "#pragma name Hidden\n#define F(x) x x\n#define G(f, x) f(x)\nG(F, G(F, G(F, G(F, G(F, G(F, "
         "G(F, G(F, G(F, G(F, G(F, G(F, G(F, G(F, G(F, G(F, G(F, G(F, G(F, G(F, 1))))))))))))))))))))\n"},
    };
    for (const auto& [name, text] : bombs) {
        SCOPED_TRACE(name);
        ExpectRefused(name, text, "macros make more than 262144 tokens");
    }
    // A call that each branch of a conditional with an else closes is not read on into the code after it, which here
    // would make 32 copies of ten thousand tokens.
    Write("macros.shader",
          "#pragma name Macros\n#include \"surface.glsl\"\n#define TWO (1.0 + 1.0) // a pair\n"
          "#define HALF(x) ((x) / TWO)\n#ifdef FRAGMENT\n#define ONE 1.0\n#else\n#define ONE(x) x\n#endif\n"
          "#ifdef FRAGMENT\nvoid main() { fragColor = vec4(HALF(\n#define THREE 3.0\nTWO) * ONE); }\n#endif\n"
          "#define CALL(x) x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x\n"
          "float g() { return CALL(1.0\n#ifdef FRAGMENT\n+ 1.0)\n#else\n)\n#endif\n; }\n" +
              std::string(10000, ';'));
    EXPECT_NE(Load<Shader>("macros.shader"), nullptr);
    ExpectRefused("a.mat", R"({"shader": "Nowhere"})", "no shader named");
    ExpectRefused("b.mat", R"({"shader": "Lit", "properties": {"_Colour": 1}})", "_Colour: the shader has no such");
    ExpectRefused("c.mat", R"({"shader": "Lit", "properties": {"_MainTex": {"asset": "gone.png"}}})", "_MainTex");
    ExpectRefused("a.sprite", R"({"texture": {"asset": "art/rows.png"}, "rect": [3, 0, 2, 2]})", "does not lie inside");
}

// Each kind of file, damaged, decodes or raises. The files lie in memory, so that a case costs no disk.
TEST_F(RenderAssetsTest, DamagedFilesOfEachKindDecodeOrRaise) {
    Bitmap photo(8, 8, PixelFormat::Rgb24);
    photo.Fill(ToColor32(kGreen));
    Model text;
    text.json["buffers"][0]["uri"] = "hero.bin";
    std::map<std::string, std::string> files = {
        {"art/rows.png", TwoRowPng()},
        {"art/photo.jpg", photo.EncodeJpeg(75)},
        {"art/mark.tga", RunLengthTga()},
        {"hero.glb", Model().Binary()},
        {"hero.gltf", text.json.dump()},
        {"hero.bin", Model().buffer},
        {"ui/frame.sprite", R"({"texture": {"asset": "art/rows.png"}, "rect": [2, 0, 2, 2], "border": [1, 0, 0, 1]})"},
        {"art/ground.texture", R"({"image": {"asset": "art/rows.png"}, "mips": true, "wrapMode": "Clamp"})"},
        {"glow.shader", "#pragma name \"Game/Glow\"\n#include \"ui.glsl\"\n#pragma float _Power 2\n"},
        {"glow.mat", R"({"shader": {"asset": "glow.shader"}, "properties": {"_Power": 5, "_Color": "#FF0000",
            "_MainTex": {"asset": "art/ground.texture"}, "_MainTex_Tiling": [4, 4, 0, 0.5]}})"},
        {"wave.anim",
         R"({"tracks": [{"path": "Arm", "property": "localEulerAngles", "keys": [[0, 0, 0, 0], [1, 0, 9, 0]]},
            {"path": "Arm", "property": "active", "interpolation": "Step", "keys": [[0, 1], [0.9, 0]]}]})"},
        {"walker.controller", R"({"parameters": [{"name": "Move"}], "states": [
            {"name": "Idle", "clip": {"asset": "wave.anim"}, "transitions": [{"to": "Run", "when": ["Move > 0.1"]}]},
            {"name": "Run", "transitions": [{"to": "Idle", "when": ["!Move"], "duration": 1}]}]})"},
        {"stage.prefab",
         R"({"name": "Stage", "components": [{"type": "Engine.SceneLighting", "ambientLight": "#FF0000"}],
            "children": [{"components": [{"type": "Engine.Transform", "localPosition": [0, 0, 3]},
            {"type": "Engine.MeshFilter", "sharedMesh": {"asset": "builtin:Cube"}},
            {"type": "Engine.MeshRenderer", "sharedMaterial": {"asset": "glow.mat"}}]}]})"},
    };
    // A damaged buffer is read by its model.
    const auto decode = [&](const std::string& name) {
        return [&files, name](const std::string& bytes) {
            const std::string decoded = name == "hero.bin" ? "hero.gltf" : name;
            std::map<std::string, std::string> damaged = files;
            damaged[name] = bytes;
            AssetCollection::Source source{.read = [&](const std::string& path) { return damaged.at(path); }};
            for (const auto& [path, _] : damaged) source.files.push_back({path, path});
            AssetCollection assets(std::move(source));
            EXPECT_NE(assets.Decode(decoded, nullptr), nullptr);
            assets.DestroyLoaded();
        };
    };
    std::vector<Testing::MutatedReader> readers;
    for (const auto& [name, bytes] : files) readers.push_back({name.c_str(), bytes, decode(name), 0.2});
    Testing::MutateEach(readers, 120);
}

using RenderScriptsTest = RenderAssetsTest;

TEST_F(RenderScriptsTest, TexturesSampleEncodeAndRefuseNonsense) {
    Lua(R"lua(
        local Color, Texture2D = Engine.Color, Engine.Texture2D
        local texture = Texture2D.New(2, 1)
        texture:SetPixels({Color(1, 0, 0), Color(0, 0, 1, 0)})
        near(texture:GetPixelBilinear(0.25, 0.5), Color(1, 0, 0))
        near(texture:GetPixelBilinear(0, 0), Color(0.5, 0, 0.5, 0.5))
        texture.wrapMode = Engine.TextureWrapMode.Clamp
        near(texture:GetPixelBilinear(0, 0), Color(1, 0, 0))
        near(texture:GetPixelBilinear(1e30, 0 / 0), Color(0, 0, 1, 0))
        texture:SetPixel(-1, 2 ^ 30, Color.white)
        texture:ReadPixels(Engine.Rect(-1e30, 1e30, 1e30, 0 / 0), 2 ^ 30, -2 ^ 30)
        fails("SetPixel: argument 2: expected integer from", texture.SetPixel, texture, -1, 2 ^ 40, Color.white)
        fails("ReadPixels: argument 3: expected integer from", texture.ReadPixels, texture, Engine.Rect(0, 0, 1, 1), 0, -2 ^ 40)

        local copy = Texture2D.New(9, 9)
        copy:LoadImage(texture:EncodeToPng())
        equal({copy.width, copy.height, copy.format}, {2, 1, Engine.PixelFormat.Rgba32})
        near(copy:GetPixel(1, 0), Color(0, 0, 1, 0))
        fails("not a PNG", copy.LoadImage, copy, "junk")
        texture:SetPixels({Color(0, 1, 0), Color(0, 1, 0)})
        copy:LoadImage(texture:EncodeToJpeg())
        near(copy:GetPixel(0, 0), Color(0, 1, 0), 0.05)

        for _, side in ipairs({0, -1, 1e9}) do
            fails("cannot be", Texture2D.New, side, 4)
            fails("cannot be", Engine.RenderTexture.New, 4, side)
        end
        fails("argument 1: expected integer from", Texture2D.New, 0 / 0, 4)
        fails("2 colours are needed", texture.SetPixels, texture, {})
        texture:Apply(true, true)
        fails("not readable", texture.GetPixel, texture, 0, 0)
    )lua");
}

TEST_F(RenderScriptsTest, ARendererCopiesItsSharedMaterialOnce) {
    Lua(R"lua(
        local cube = Engine.SceneObject.CreatePrimitive(Engine.Primitive.Cube)
        local renderer = cube:GetComponent(Engine.Renderer)
        local shared = renderer.sharedMaterial
        local own = renderer.material
        own:SetColor(Engine.Shader.PropertyToId("_Color"), Engine.Color.black)
        assert(own ~= shared and renderer.material == own and renderer.sharedMaterial == own)
        assert(own.color == Engine.Color.black and shared.color == Engine.Color.white)
        own:SetFloat(0, 7)
        equal({own:GetFloat(0), own:HasProperty(0), own:HasProperty("_Color")}, {0, false, true})

        local twin = Engine.Object.Instantiate(cube):GetComponent(Engine.Renderer)
        assert(twin.sharedMaterial == own and twin.material ~= own)
    )lua");
}

TEST_F(RenderScriptsTest, CameraConversionsAgreeAndSurviveAnySettings) {
    Lua(R"lua(
        local V = Engine.Vector3
        local camera = Engine.SceneObject.New():AddComponent(Engine.Camera)
        assert(Engine.Camera.main == nil)
        camera.gameObject.tag = "MainCamera"
        assert(Engine.Camera.main == camera)
        camera.fieldOfView = 90
        near(camera:WorldToScreenPoint(V(5, 2.5, 5)), V(64, 48, 5))
        near(camera.worldToCameraMatrix:MultiplyPoint(V(1, 2, 3)), V(1, 2, -3))

        camera.transform.position, camera.transform.eulerAngles = V(3, 8, -4), V(40, 25, 10)
        for _, flat in ipairs({false, true}) do
            camera.orthographic = flat
            local world = V(6, 1, 5)
            local screen = camera:WorldToScreenPoint(world)
            near(camera:ScreenToWorldPoint(screen), world, 1e-3)
            local ray = camera:ScreenPointToRay(screen)
            near(ray:GetPoint(V.Distance(ray.origin, world)), world, 1e-3)
        end

        Engine.SceneObject.CreatePrimitive(Engine.Primitive.Plane)
        camera.orthographic = false
        for _, odd in ipairs({0, -5, 1 / 0, 0 / 0}) do
            camera.fieldOfView, camera.nearClipPlane, camera.farClipPlane, camera.aspect, camera.depth = odd, odd, odd, odd, odd
            local direction = camera:ScreenPointToRay(V(1, 1, 0)).direction
            near(direction.magnitude, 1, 1e-3)
            wait(1)
        end
    )lua");
}

TEST_F(RenderScriptsTest, AScriptBuildsAMeshAndReadsItBackThroughTemporaries) {
    Lua(R"lua(
        local V, RenderTexture = Engine.Vector3, Engine.RenderTexture
        local mesh = Engine.Mesh.New()
        mesh.vertices = {V(-9, 0, 5), V(0, 9, 5), V(9, 0, 5)}
        fails("no vertex 3", function() mesh.subMeshes = {{0, 1, 3}} end)
        mesh.subMeshes = {{0, 1, 2}}
        mesh:ComputeNormals()
        near(mesh.normals[1], V(0, 0, -1))
        local object = Engine.SceneObject.New()
        object:AddComponent(Engine.MeshFilter).sharedMesh = mesh
        object:AddComponent(Engine.MeshRenderer).sharedMaterial = Engine.Material.New("Lit")
        Engine.Lighting.ambientLight = Engine.Color(0, 1, 0)
        Engine.SceneObject.New():AddComponent(Engine.Camera).backgroundColor = Engine.Color(1, 0, 0)
        wait(1)

        local small = RenderTexture.GetTemporary(4, 4)
        assert(RenderTexture.GetTemporary(4, 4) ~= small)
        Engine.Graphics.Blit(Engine.Screen.Capture(), small)
        Engine.Graphics.activeTarget = small
        local result = Engine.Texture2D.New(4, 4)
        result:ReadPixels(Engine.Rect(0, 0, 4, 4))
        near(result:GetPixel(2, 3), Engine.Color(0, 1, 0))
        near(result:GetPixel(2, 0), Engine.Color(1, 0, 0))

        RenderTexture.ReleaseTemporary(small)
        fails("not a temporary", RenderTexture.ReleaseTemporary, small)
        assert(RenderTexture.GetTemporary(4, 4) == small)
        RenderTexture.ReleaseTemporary(small)
        wait(20)
        assert(not small:IsAlive())
    )lua");
}

TEST_F(RenderScriptsTest, ATemplateBringsItsCameraLightingAndShapes) {
    Write("stage.prefab", R"({"components": [{"type": "Engine.SceneLighting", "ambientLight": "#FF0000"}], "children": [
        {"components": [{"type": "Engine.Camera", "clearMode": "SolidColor", "backgroundColor": "#00FF00"}]},
        {"components": [{"type": "Engine.Transform", "localPosition": [0, 0, 3]},
            {"type": "Engine.MeshFilter", "sharedMesh": {"asset": "builtin:Cube"}},
            {"type": "Engine.MeshRenderer", "sharedMaterial": {"asset": "builtin:DefaultMaterial"}}]}]})");
    SceneObject* loaded = Load<SceneObject>("stage.prefab");
    ASSERT_NE(loaded, nullptr);
    SceneObject& stage = Instantiate(*loaded);
    RunFrames();
    EXPECT_TRUE(Picture().Shows(32, 32, kRed));
    EXPECT_TRUE(Picture().Shows(1, 1, kGreen));
    DestroyImmediate(&stage);
    Lua("near(Engine.Lighting.ambientLight, Engine.Color(0.3, 0.3, 0.3))");
}

}  // namespace
