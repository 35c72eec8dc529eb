/*
 * Draws small scenes through the engine and checks the pixels that come out. A test places
 * primitives with Add, adjusts cameras, lights or materials, and calls ShowsAt, which projects a
 * world point to a pixel, draws a frame and compares the colour there. Where whole areas matter,
 * Frame gives the picture to count in. Hooks and Sheet let a test run its own code inside the
 * engine's callbacks and batch drawing. Objects stay in the scene between the probes of a test, so
 * later steps build on earlier ones.
 */
#include "platform/render/camera.h"
#include "platform/render/generated_renderer.h"
#include "platform/render/graphics.h"
#include "platform/render/lighting.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/painter.h"
#include "platform/render/primitives.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"
#include "platform/render/shader.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/scene_object.h"
#include "support/client_test.h"
#include "support/picture.h"

namespace {

using namespace Engine;
using Testing::Picture;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kMagenta{1, 0, 1};
constexpr int kSide = 64, kMiddle = kSide / 2;

/// The camera stands at the origin and sees 10 x 10 units at z = 5.
struct DrawingTest : Testing::ClientTest {
    DrawingTest() : ClientTest(Bindings::Platform, Testing::ScreenOf(kSide, kSide)) {}

    // With a field of view of 90 degrees the view reaches as far up and down as the distance: at z
    // = 5 it spans -5 to 5, and a unit takes 6.4 of the 64 pixels.
    static Camera& AddCamera() {
        Camera& added = SceneObject::New("Camera").AddComponent<Camera>();
        added.fieldOfView = 90;
        added.backgroundColor = Color::black;
        return added;
    }

    // Gives the object a material of its own, so that a test can change the colour, texture or
    // queue of one object without touching the others. The colour is set after the material,
    // because it is written to whatever material the renderer then holds.
    static MeshRenderer& Add(Primitive shape, Vector3 position, Color color, const char* shader = "Unlit") {
        SceneObject& object = CreatePrimitive(shape);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(Vector3::one * 2);
        MeshRenderer& renderer = *object.GetComponent<MeshRenderer>();
        renderer.SetSharedMaterial(&Create<Material>(shader));
        renderer.SharedMaterial()->SetMainColor(color);
        return renderer;
    }

    Picture Frame() {
        RunFrames();
        return Picture();
    }

    /// Draws a frame and probes the pixel that covers a point of the world.
    testing::AssertionResult ShowsAt(Vector3 world, Color color) {
        // The projection goes through the fixture's own camera, even where another camera draws
        // the point, and before the frame runs, so the camera must already be in place. Rounding
        // down gives the pixel that contains the point, and the tolerance of 0.03 is under 8 steps
        // of 255.
        const Vector3 pixel = camera.WorldToScreenPoint(world);
        return Frame().Shows(Math::FloorToInt(pixel.x), Math::FloorToInt(pixel.y), color, 0.03f);
    }

    // Initialised after the base class, whose constructor must have run before a scene object can
    // be made.
    Camera& camera = AddCamera();
};

// Turns callbacks into functions that a test can set. Without an effect the source is copied on
// unchanged, and without a gui function nothing is drawn, but willRender has no such default:
// calling an empty std::function throws, so it must be set on an object that will be rendered.
struct Hooks : Component, ImageEffect, WillRenderListener {
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        effect ? effect(source, destination) : Graphics::Blit(source, &destination);
    }
    void OnWillRenderObject(Camera& camera) override { willRender(camera); }
    void OnGUI() override {
        if (gui) gui();
    }

    std::function<void(RenderTexture&, RenderTexture&)> effect;
    std::function<void(Camera&)> willRender;
    std::function<void()> gui;
};

// Adds one quad of a single colour, its corners running from (x, highest y) to the right, down and
// back to the left. Each call takes six indices in the buffer, which tests rely on when they pick
// quads by index.
void AppendRect(BatchBuffer& buffer, Rect area, Color color, float z = 0) {
    const auto corner = [&](float x, float y) { return BatchVertex{{x, y, z}, ToColor32(color)}; };
    buffer.AppendQuad(corner(area.x, area.Max().y), corner(area.Max().x, area.Max().y), corner(area.Max().x, area.y),
                      corner(area.x, area.y));
}

// A batch source whose placement, geometry and batches a test can change between frames, as they
// are read again when drawing. It starts with one default batch, so a test that needs no stencil
// just fills the buffer.
struct Sheet : BatchSource {
    BatchPlacement Placement() const override { return placement; }
    void DrawBatches(Painter& painter) override {
        for (const Batch& batch : batches) painter.Draw(buffer, batch);
    }

    BatchPlacement placement;
    BatchBuffer buffer;
    std::vector<Batch> batches{{}};
};

TEST_F(DrawingTest, EveryBuiltInShaderCompiles) {
    for (const std::string& name : ShaderSource::BuiltInNames())
        EXPECT_TRUE(Shader::Require(name).IsSupported()) << name;
}

TEST_F(DrawingTest, AnEmptyViewNeedsNoGpu) {
    camera.backgroundColor = kBlue;
    // The cube lies behind the camera, so clearing is all the frame has to do: all 4096 pixels are
    // blue and the target has not moved to the GPU.
    Add(Primitive::Cube, {0, 0, -5}, kRed);
    EXPECT_EQ(Frame().Count(kBlue), kSide * kSide);
    EXPECT_FALSE(Screen::Target().IsOnGpu());
}

TEST_F(DrawingTest, ObjectsAppearWhereTheCameraSaysAndHideEachOther) {
    camera.GetTransform().SetPosition({1, 3, -2});
    camera.GetTransform().LookAt({0, 0, 5});
    Add(Primitive::Cube, {3, 1, 5}, kRed);
    // The line from the camera through this sphere's centre goes on to (-2.5, -0.5, 5), just in
    // front of the blue cube's centre, so the sphere must hide the cube by depth, although the
    // cube was added later.
    MeshRenderer& near = Add(Primitive::Sphere, {-2, 0, 4}, kGreen);
    Add(Primitive::Cube, {-2.5f, -0.5f, 6}, kBlue);
    EXPECT_TRUE(ShowsAt({3, 1, 5}, kRed));
    EXPECT_TRUE(ShowsAt({-2, 0, 4}, kGreen));
    EXPECT_EQ(Graphics::DrawCalls(), 3);

    // Once the camera draws layer 0 alone, the sphere vanishes and the cube behind it shows at the
    // same point.
    near.GetSceneObject().SetLayer(kEffectsLayer);
    camera.cullingMask = LayerMask::Of(0);
    EXPECT_TRUE(ShowsAt({-2, 0, 4}, kBlue));
}

TEST_F(DrawingTest, PrimitivesFaceOutwardsUnderLight) {
    Lighting::Get().ambientLight = {0.2f, 0.2f, 0.2f};
    Light& light = SceneObject::New().AddComponent<Light>();
    camera.orthographic = true;
    for (const Primitive shape :
         {Primitive::Cube, Primitive::Quad, Primitive::Sphere, Primitive::Capsule, Primitive::Cylinder}) {
        MeshRenderer& renderer = Add(shape, {0, 0, 5}, {0.5f, 0, 0}, "Lit");
        // The light adds its full 1 to the ambient 0.2 where a surface faces the camera: 0.5 * 1.2
        // = 0.6. A face with its normal reversed would get the ambient part alone, 0.1.
        EXPECT_TRUE(ShowsAt({0, 0, 5}, {0.6f, 0, 0})) << static_cast<int>(shape);
        // A negative scale turns the winding of the triangles round, so culling and normals must
        // allow for it or the near side disappears.
        renderer.GetTransform().SetLocalScale({-2, 2, 2});
        EXPECT_TRUE(ShowsAt({0, 0, 5}, {0.6f, 0, 0})) << "mirrored " << static_cast<int>(shape);
        // Out of the way before the next shape is drawn at the same place.
        renderer.SetEnabled(false);
    }

    Add(Primitive::Quad, {0, 0, 5}, Color::white, "Lit");
    light.kind = LightType::Point;
    light.color = kGreen;
    // The point light stands 5 units away and adds 0.25 of green to the ambient 0.2. With the
    // range cut to 4 below, the quad is out of reach and keeps the ambient light alone.
    EXPECT_TRUE(ShowsAt({0, 0, 5}, {0.2f, 0.45f, 0.2f}));
    light.range = 4;
    EXPECT_TRUE(ShowsAt({0, 0, 5}, {0.2f, 0.2f, 0.2f}));
}

TEST_F(DrawingTest, TransparentObjectsGoByOrderThenQueueThenDistance) {
    MeshRenderer& near = Add(Primitive::Quad, {0, 0, 4}, kRed.WithAlpha(0.5f), "Unlit/Transparent");
    MeshRenderer& far = Add(Primitive::Quad, {0, 0, 6}, kBlue.WithAlpha(0.5f), "Unlit/Transparent");
    // Whichever is drawn last keeps half its colour and halves what is under it: blue over black
    // gives 0.5 blue, then red over that gives 0.5 red and 0.25 blue.
    const Color nearLast{0.5f, 0, 0.25f}, farLast{0.25f, 0, 0.5f};
    // Equal in order and queue, so the farther quad goes first. Next a higher queue brings the far
    // one last despite its distance, and then a higher sorting order brings the near one last
    // despite the queue.
    EXPECT_TRUE(ShowsAt({0, 0, 5}, nearLast));
    far.OwnMaterial()->SetRenderQueue(3001);
    EXPECT_TRUE(ShowsAt({0, 0, 5}, farLast));
    near.sortingOrder = 1;
    EXPECT_TRUE(ShowsAt({0, 0, 5}, nearLast));
}

TEST_F(DrawingTest, TexturesStartBottomLeftAndFollowTilingAndApply) {
    auto& texture = Create<Texture2D>(2, 2);
    texture.filterMode = FilterMode::Point;
    // Rows run from the bottom up: red and green below, blue and white above.
    texture.SetPixels({kRed, kGreen, kBlue, Color::white});
    Material& material = *Add(Primitive::Quad, {0, 0, 2}, Color::white).SharedMaterial();
    material.SetMainTexture(&texture);
    EXPECT_TRUE(ShowsAt({-0.5f, -0.5f, 2}, kRed));
    EXPECT_TRUE(ShowsAt({-0.5f, 0.5f, 2}, kBlue));

    // Half a texture is one texel here, so the point that showed the left texel now shows the
    // right one.
    material.SetTextureOffset("_MainTex", {0.5f, 0});
    // The change stays out of the picture until Apply, so the next probe still finds green.
    texture.SetPixel(1, 0, kMagenta);
    EXPECT_TRUE(ShowsAt({-0.5f, -0.5f, 2}, kGreen));
    texture.Apply(true, true);
    EXPECT_TRUE(ShowsAt({-0.5f, -0.5f, 2}, kMagenta));
    // The material still refers to the destroyed texture and must draw as if it had none, in its
    // plain white.
    DestroyImmediate(&texture);
    EXPECT_TRUE(ShowsAt({-0.5f, -0.5f, 2}, Color::white));

    auto& levels = Create<Texture2D>(32, 32, PixelFormat::Rgb24, true);
    for (int mip = 0; mip < levels.MipCount(); ++mip) levels.Pixels(mip).Fill(ToColor32(mip == 2 ? kGreen : kRed));
    // Passing false keeps the levels as filled by hand, with green in level 2 alone.
    levels.Apply(false);
    material.SetMainTexture(&levels);
    // The quad is 32 pixels wide and now shows 4 * 32 = 128 texels across, so 4 texels fall on a
    // pixel and level 2 is the one to sample.
    material.SetTextureScale("_MainTex", {4, 4});
    EXPECT_TRUE(ShowsAt({0, 0, 2}, kGreen));
}

TEST_F(DrawingTest, FogAndLightmaps) {
    MeshRenderer& quad = Add(Primitive::Quad, {0, 0, 10}, Color::white, "Lit");
    Lighting& lighting = Lighting::Get();
    lighting = {.ambientLight = kRed, .fog = true, .fogColor = kBlue, .fogStart = 5, .fogEnd = 25, .fogDensity = 0.05f};
    // Clarity at distance 10: linear (25 - 10) / (25 - 5) = 0.75, exponential e^-0.5 = 0.61,
    // squared e^-0.25 = 0.78. The rest is the blue of the fog.
    for (const auto& [mode, clarity] :
         {std::pair{FogMode::Linear, 0.75f}, {FogMode::Exponential, 0.61f}, {FogMode::ExponentialSquared, 0.78f}}) {
        lighting.fogMode = mode;
        EXPECT_TRUE(ShowsAt({0, 0, 10}, {clarity, 0, 1 - clarity}));
    }

    auto& lightmap = Create<Texture2D>(2, 1);
    lightmap.SetPixels({kBlue, kGreen});
    // Assigning the whole structure also drops the fog settings from above.
    lighting = {.ambientLight = kRed, .lightmaps = {lightmap}};
    quad.lightmapIndex = 0;
    // A scale of zero sends the whole quad to the point (0.75, 0.5), the middle of the green
    // texel. The lightmap takes the place of the red ambient light, which returns below when the
    // index has no lightmap behind it.
    quad.lightmapScaleOffset = {0, 0, 0.75f, 0.5f};
    EXPECT_TRUE(ShowsAt({0, 0, 10}, kGreen));
    quad.lightmapIndex = 1;
    EXPECT_TRUE(ShowsAt({0, 0, 10}, kRed));
}

// Read where it was drawn, the lightmap gave the colour that the camera cleared its target to.
TEST_F(DrawingTest, ALightmapThatIsTheTargetBeingDrawnIntoCountsAsNone) {
    Add(Primitive::Quad, {0, 0, 5}, Color::white, "Lit").GetSceneObject().SetName("Quad");
    // Lightmap 0 is the very target that the camera clears to green and draws into. The quad must
    // come out in the red ambient light, as it would without a lightmap.
    Lua(R"(
        local target = Engine.RenderTexture(8, 8, 16)
        local camera = Engine.SceneObject.Find("Camera"):GetComponent(Engine.Camera)
        camera.targetTexture, camera.backgroundColor = target, Engine.Color(0, 1, 0, 1)
        Engine.SceneObject.Find("Quad"):GetComponent(Engine.MeshRenderer).lightmapIndex = 0
        Engine.Lighting.ambientLight, Engine.Lighting.lightmaps = Engine.Color(1, 0, 0, 1), {target}
        camera:Render()
        Engine.Graphics.activeTarget = target
        local copy = Engine.Texture2D(8, 8)
        copy:ReadPixels(Engine.Rect(0, 0, 8, 8))
        near(copy:GetPixel(4, 4), Engine.Color(1, 0, 0, 1))
    )");
}

TEST_F(DrawingTest, CombinedSkinsFollowTheirOwnBonesInOneDraw) {
    // Each part brings a single bind pose, so combining has to give the second part a bone of its
    // own for the two to follow different entries of skin.bones.
    const auto part = [](Color color) {
        MeshData data = PrimitiveMesh(Primitive::Quad).Data();
        data.colors.assign(4, ToColor32(color));
        data.boneWeights.assign(4, {{0, 99}, {1, 0}});
        data.bindPoses.resize(1);
        return data;
    };
    const MeshData red = part(kRed), blue = part(kBlue);
    SceneObject& body = SceneObject::New();
    // Far behind the camera, so the skin is seen only if it is placed and culled by its bones and
    // not by its own transform.
    body.GetTransform().SetPosition({0, 0, -50});
    auto& skin = body.AddComponent<SkinnedMeshRenderer>();
    skin.sharedMesh = Create<Mesh>(CombineMeshes(std::vector<CombineEntry>{{&red}, {&blue}}, true));
    skin.SetSharedMaterial(&Create<Material>("Unlit"));
    for (const float x : {-2, 3}) {
        skin.bones.push_back(SceneObject::New().GetTransform());
        skin.bones.back()->SetPosition({x, 1, 5});
    }
    EXPECT_TRUE(ShowsAt({-2, 1, 5}, kRed));
    EXPECT_TRUE(ShowsAt({3, 1, 5}, kBlue));
    EXPECT_EQ(Graphics::DrawCalls(), 1);

    // With one bone for two bind poses the skin is drawn at the body's own transform instead. Both
    // quads then coincide, and the later, blue one shows.
    skin.bones.pop_back();
    body.GetTransform().SetPosition({0, -3, 5});
    EXPECT_TRUE(ShowsAt({0, -3, 5}, kBlue));
}

TEST_F(DrawingTest, SubMeshesBeyondSixteenBitsTakeTheirOwnMaterials) {
    // The 70000 vertices without triangles push those of both quads past 65535, the highest that a
    // 16-bit index can reach.
    MeshData filler{.positions = std::vector<Vector3>(70000), .subMeshes = {{}}};
    const MeshData* quad = &PrimitiveMesh(Primitive::Quad).Data();
    // A scale of -1 mirrors the quad, which must still face the camera after combining. The
    // renderer's scale of 2 takes x = -1 and 1 to -2 and 2 in the world.
    const auto at = [](float x, float scale) { return Matrix4x4::TRS({x, 0, 0}, {}, {scale, 1, 1}); };
    auto& mesh = Create<Mesh>(
        CombineMeshes(std::vector<CombineEntry>{{&filler}, {quad, 0, at(-1, 1)}, {quad, 0, at(1, -1)}}, false));
    mesh.MakeUnreadable();
    MeshRenderer& renderer = Add(Primitive::Quad, {0, 0, 5}, kRed);
    renderer.GetComponent<MeshFilter>()->SetSharedMesh(&mesh);
    // One material for each sub-mesh, the first being the empty filler's. The last quad has none
    // and shows in magenta.
    renderer.SetSharedMaterials({nullptr, renderer.SharedMaterial(), nullptr});
    EXPECT_TRUE(ShowsAt({-2, 0, 5}, kRed));
    EXPECT_TRUE(ShowsAt({2, 0, 5}, kMagenta));
}

TEST_F(DrawingTest, CamerasStackByDepthAndDrawIntoTargets) {
    Add(Primitive::Quad, {0, 0, 2}, kRed);
    Add(Primitive::Quad, {0, 0, 8}, kGreen).GetSceneObject().SetLayer(kUiLayer);
    Camera& second = AddCamera();
    second.cullingMask = LayerMask::Of(kUiLayer);
    second.clearMode = ClearMode::Depth;
    second.depth = 1;
    // The second camera clears depth alone, so its green quad covers the nearer red one. At z = 8
    // that quad reaches 1 of 8 units from the centre, or 0.25 at z = 2, so 0.8 still shows red.
    EXPECT_TRUE(ShowsAt({0, 0, 2}, kGreen));
    EXPECT_TRUE(ShowsAt({0.8f, 0, 2}, kRed));
    // Now it draws first, and the fixture's camera clears away what it drew.
    second.depth = -1;
    EXPECT_TRUE(ShowsAt({0, 0, 2}, kRed));

    second.SetEnabled(false);
    second.clearMode = ClearMode::SolidColor;
    second.backgroundColor = Color::clear;
    // Drawn by hand while disabled, once with a single sample and once with two, which must give
    // the same picture when read back.
    for (const int samples : {1, 2}) {
        second.targetTexture = Create<RenderTexture>(32, 16, 16, PixelFormat::Rgba32, samples);
        second.Render();
        const Picture photo(*second.targetTexture);
        EXPECT_TRUE(photo.Shows(16, 8, kGreen));
        EXPECT_TRUE(photo.Shows(2, 2, Color::clear));
    }
    Graphics::SetActiveTarget(second.targetTexture.Get());
    auto& copy = Create<Texture2D>(4, 4, PixelFormat::Rgb24);
    // Reads from the active target. The area reaches beyond both the 32 x 16 target and the copy,
    // so it has to be clipped, and the copy's pixel (0, 0), before the destination (1, 1), stays
    // black.
    copy.ReadPixels({16, 8, 100, 100}, 1, 1);
    EXPECT_EQ(copy.GetPixel(1, 1), kGreen);
    EXPECT_EQ(copy.GetPixel(0, 0), Color::black);
}

// Compared as it was, a depth that is not a number put the cameras enabled after it out of order.
TEST_F(DrawingTest, ACameraWhoseDepthIsNoNumberDrawsFirstAndTheOthersKeepTheirOrder) {
    // Every ordering comparison with 0 / 0 is false, so it gives a sort no usable order. The red
    // camera has the highest depth and must draw last, whatever place the green one takes.
    Lua(R"(
        local function AddCamera(depth, colour)
            local camera = Engine.SceneObject.New("Camera"):AddComponent(Engine.Camera)
            camera.depth, camera.backgroundColor = depth, colour
        end
        AddCamera(2, Engine.Color(1, 0, 0, 1))
        AddCamera(0 / 0, Engine.Color(0, 1, 0, 1))
        AddCamera(1, Engine.Color(0, 0, 1, 1))
        wait(1)
        near(Engine.Screen.Capture():GetPixel(1, 1), Engine.Color(1, 0, 0, 1))
    )");
}

TEST_F(DrawingTest, AMirrorRendersInsideTheCameraThatSeesIt) {
    Add(Primitive::Quad, {-3, 0, 5}, kRed);
    Camera& mirror = AddCamera();
    mirror.SetEnabled(false);
    mirror.targetTexture = Create<RenderTexture>(kSide, kSide, 16);
    mirror.viewOverride = camera.WorldToCamera() * Matrix4x4::TRS({}, {}, {-1, 1, 1});
    // Mirroring the view turns the winding round, so without inverted culling the mirror would
    // drop the sides that face it.
    mirror.invertCulling = true;
    MeshRenderer& panel = Add(Primitive::Quad, {0, 3, 5}, Color::white);
    panel.SharedMaterial()->SetMainTexture(mirror.targetTexture.Get());
    // Runs while a camera is drawing the panel, and renders the mirror inside that. The mirror
    // sees the panel too, so the callback comes again and asks it to render within itself, which
    // must end in the error taken below and not in endless recursion.
    panel.GetSceneObject().AddComponent<Hooks>().willRender = [&](Camera& seeing) {
        EXPECT_EQ(Camera::Current(), &seeing);
        mirror.Render();
    };
    // The panel spans x from -1 to 1, so 0.6 is 0.8 across its texture, which is x = 3 in the
    // mirrored view: the red quad at -3, flipped.
    EXPECT_TRUE(ShowsAt({0.6f, 3, 5}, kRed));
    EXPECT_TRUE(ShowsAt({-3, 0, 5}, kRed));
    EXPECT_TRUE(TakeError("cannot render while it is rendering"));
    EXPECT_EQ(Camera::Current(), nullptr);
}

TEST_F(DrawingTest, AnImageEffectRebuildsTheWorldFromDepthAndAFailingOneChangesNothing) {
    auto& material = Create<Material>(Shader::Load(R"(
        #pragma name Probe
        #pragma matrix _Rows
        #define OWN_VERTEX_STAGE
        #include "screen.glsl"
        VARYING vec4 vRow;
        #ifdef VERTEX
        void main() { vUv = aUv; vRow = transpose(_Rows)[int(aPosition.z)]; gl_Position = ClipPosition(); }
        #else
        void main() { fragColor = vec4(texture(_MainTex, vUv).r, SceneDepth(vUv) / 10.0, vRow.x, 1.0); }
        #endif)"));
    Matrix4x4 rows{{}};
    // The shader picks the row by the vertex's z, which is 3 for the quad below, so blue comes out
    // as 1 only if the matrix arrives with rows and columns the right way round.
    rows.SetRow(3, {1, 0, 0, 0});
    material.SetMatrix("_Rows", rows);
    Add(Primitive::Quad, {0, 2, 4}, kRed);
    camera.rendersDepthTexture = true;
    camera.GetSceneObject().AddComponent<Hooks>().effect = [&](RenderTexture& source, RenderTexture&) {
        material.SetMainTexture(&source);
        Graphics::DrawQuad(
            material,
            {{{{0, 0, 3}, {}, {0, 0}}, {{1, 0, 3}, {}, {1, 0}}, {{1, 1, 3}, {}, {1, 1}}, {{0, 1, 3}, {}, {0, 1}}}});
    };
    // Clears its destination before it throws, so the green would show if the half-finished result
    // were kept.
    camera.GetSceneObject().AddComponent<Hooks>().effect = [](RenderTexture&, RenderTexture& destination) {
        destination.Clear(kGreen);
        throw Error("broken effect");
    };
    // Red comes from the source, green is the depth over ten, 4 / 10, and blue is the matrix row.
    // Where nothing was drawn the depth is at least 10, so green is full.
    EXPECT_TRUE(ShowsAt({0, 2, 4}, {1, 0.4f, 1}));
    EXPECT_TRUE(ShowsAt({0, -2, 4}, {0, 1, 1}));
    EXPECT_TRUE(TakeError("broken effect"));
}

TEST_F(DrawingTest, AReplacementShaderDrawsWhatMatchesItsTagAndSeesGlobals) {
    Add(Primitive::Quad, {-2, 0, 5}, kRed);
    Add(Primitive::Quad, {2, 0, 5}, kRed, "Unlit/Transparent");
    auto& global = Create<Texture2D>(1, 1);
    global.SetPixel(0, 0, kGreen);
    // Set on no material: the replacement shader must find it among the globals.
    Shader::SetGlobalTexture("_Shared", &global);
    camera.SetReplacementShader(&Shader::Load(R"(
        #pragma name Flat
        #include "surface.glsl"
        #ifdef FRAGMENT
        uniform sampler2D _Shared;
        void main() { fragColor = texture(_Shared, vUv); }
        #endif)"),
                                "RenderType");
    EXPECT_TRUE(ShowsAt({-2, 0, 5}, kGreen));
    // The transparent quad's shader does not match the replacement's RenderType, so it is left out
    // altogether and the background shows. It returns once the replacement is removed.
    EXPECT_TRUE(ShowsAt({2, 0, 5}, Color::black));
    camera.SetReplacementShader(nullptr);
    EXPECT_TRUE(ShowsAt({2, 0, 5}, kRed));
}

TEST_F(DrawingTest, AShaderThatDoesNotCompileIsNamedOnceAndDrawnInTheErrorColour) {
    Add(Primitive::Quad, {0, 0, 5}, kRed).SharedMaterial()->SetShader(Shader::Load("#pragma name Faulty\nnonsense"));
    EXPECT_TRUE(ShowsAt({0, 0, 5}, kMagenta));
    EXPECT_TRUE(TakeError("\"Faulty\" does not compile"));
    // Draws with the faulty shader again after its error was taken, as the report should come once
    // and not with each frame.
    RunFrames();
}

TEST_F(DrawingTest, BatchesMaskEachOtherAndLieInTheirSpace) {
    // At z = 1 the view reaches 1 unit each way, so this quad fills the screen. It hides the sheet
    // at z = 5 in world space, but not once the sheet is placed in the camera's space.
    Add(Primitive::Quad, {0, 0, 1}, kBlue);
    Sheet sheet;
    AppendRect(sheet.buffer, {-4, -4, 8, 8}, kGreen, 5);
    sheet.placement.space = BatchPlacement::Space::World;
    sheet.StartDrawing();
    EXPECT_TRUE(ShowsAt({0, 0, 5}, kBlue));
    sheet.placement = {BatchPlacement::Space::Camera, &camera};
    EXPECT_TRUE(ShowsAt({0, 0, 5}, kGreen));

    Sheet overlay;
    AppendRect(overlay.buffer, {10, 20, 8, 4}, Color::white);
    AppendRect(overlay.buffer, {0, 0, kSide, kSide}, kRed);
    // The first batch marks the small rectangle in the stencil without writing colour, the second
    // draws the full-screen red where the mark is 1, and the third draws the rectangle again to
    // take the mark away. Index 6 is where the second quad starts.
    overlay.batches = {{.indexCount = 6, .stencil = StencilState::PushMask(0), .colorWrite = false},
                       {.firstIndex = 6, .stencil = StencilState::Inside(1)},
                       {.indexCount = 6, .stencil = StencilState::PopMask(0), .colorWrite = false}};
    overlay.StartDrawing();
    const Picture picture = Frame();
    // The rectangle is 8 x 4 = 32 pixels. Equal counts over the whole picture and within it prove
    // that no red lies outside.
    EXPECT_EQ(picture.Count(kRed), 32);
    EXPECT_EQ(picture.Count(kRed, PixelRect{10, 20, 8, 4}), 32);
}

TEST_F(DrawingTest, GeneratedGeometryAndTheGuiPass) {
    struct Patch : GeneratedRenderer {
        void Generate(BatchBuffer& buffer, const Camera&) override { AppendRect(buffer, {-1, -1, 2, 2}, kRed, 5); }
    };
    SceneObject::New().AddComponent<Patch>().SetSharedMaterial(&Create<Material>("Unlit/Additive"));
    int passes = 0;
    SceneObject::New().AddComponent<Hooks>().gui = [&] {
        ++passes;
        Gui::DrawTexture({0, 0, 4, 4}, Texture2D::White());
        // Applies to what follows, so the small texture stays white. It must not last into the
        // next pass, or the corner would be tinted in the second frame.
        Gui::SetTint(kBlue.WithAlpha(0.5f));
        Gui::DrawTexture(Screen::Area(), Texture2D::White());
    };
    RunFrames(2);
    EXPECT_EQ(passes, 2) << "one GUI pass a frame, which timing by passes relies on";
    const Picture picture(Bitmap::Decode(Screen::CapturePng()));
    // Half-transparent blue lies over the red patch in the middle and over the white texture in
    // the corner, halving each and adding 0.5 blue.
    EXPECT_TRUE(picture.Shows(kMiddle, kMiddle, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(picture.Shows(1, 1, {0.5f, 0.5f, 1}));
    // Called outside a GUI pass, and with an empty area.
    EXPECT_THROW(Gui::DrawTexture({}, Texture2D::White()), Error);
}

}  // namespace
