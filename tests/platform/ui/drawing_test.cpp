/*
 * Builds small UI scenes on a test canvas, through C++ or embedded Lua, and checks rectangles,
 * drawn pixels, mesh sizes, rebuild counts and raycast hits against figures worked out beforehand.
 * Pixel checks run frames first and then probe a Picture, so a scene has to be complete before its
 * picture is taken. Some scenes begin with a black image over the whole 640 by 360 canvas, which
 * gives uncovered pixels a known colour. Later siblings are drawn over earlier ones, so the order
 * in which elements are added is part of several expectations.
 */
#include "platform/fonts/font.h"
#include "platform/fonts/font_face.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_2d.h"
#include "platform/text/utf8.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/ui_pass.h"
#include "platform/ui/events/graphic_raycaster.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/outline.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rects/screen_space.h"
#include "support/font.h"
#include "support/picture.h"
#include "support/thread_time.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

using Testing::AddElement;
using Testing::Picture;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class UiDrawingTest : public Testing::UiTest<> {
protected:
    // Tests that put a sprite on the image pass white, which leaves the sprite's own colours to be
    // probed. The returned image can itself be the parent of further elements.
    Image& AddImage(const Component& parent, Rect area, Color color) {
        auto& image = AddElement<Image>(parent, "Image", area);
        image.SetColor(color);
        return image;
    }

    /// 12 pixels square: a border of 4 that is red, around a middle that is green on the left and blue on the right.
    static Sprite& Frame() {
        auto& texture = Create<Texture2D>(12, 12);
        // Point filtering keeps neighbouring texels unmixed when the sprite is enlarged, so a
        // probe finds pure red, green or blue.
        texture.filterMode = FilterMode::Point;
        for (int i = 0; i < 144; ++i) {
            const int x = i % 12, y = i / 12;
            // Texels 0 to 3 and 8 to 11 on either axis are border. In the middle, x 4 and 5 are
            // green, 6 and 7 blue: i = 77 gives x = 5, y = 6, which is green.
            texture.SetPixel(x, y, x < 4 || x > 7 || y < 4 || y > 7 ? kRed : x < 6 ? kGreen : kBlue);
        }
        texture.Apply();
        return Create<Sprite>(texture, Rect{0, 0, 12, 12}, Vector2{}, 100, Vector4{4, 4, 4, 4});
    }

    // Frames run first, so that pending layout, meshes and batches are done before the
    // default-made Picture takes in what was drawn.
    Picture Draw() {
        RunFrames();
        return {};
    }
};

// No wait() stands between a change and its check: a rectangle has to be right as soon as the
// setter returns, without a frame in between.
TEST_F(UiDrawingTest, RectanglesFollowTheirAnchorsAtOnce) {
    // Widening the parent from 200 to 400 about its centre at x 200 moves its left edge to 0. The
    // child spans the left half, so it is 0.5 * 400 - 20 = 180 wide and its corner lies at 0 + 10.
    // A width of 50 then makes sizeDelta.x 50 - 200 = -150. Under the canvas the middle of the
    // anchors is (160, 180), so the kept world position (200, 150) reads as anchored position (40,
    // -30), which the move back with false preserves.
    Lua(R"lua(
        local V = Engine.Vector2
        local parent = element(Engine.RectTransform, 100, 100, 200, 100)
        local child = element(Engine.RectTransform, 0, 0, 0, 0, parent)
        child.anchorMin, child.anchorMax = V(0, 0), V(0.5, 1)
        child:SetOffsets(V(10, 10), V(-10, -10))
        parent:SetSize(0, 400)
        near(child.rect.size, V(180, 80))
        near(child:GetWorldCorners()[1], Engine.Vector3(10, 110, 0))

        child:SetSize(0, 50)
        near(child.sizeDelta, V(-150, -20))
        child.localPosition = Engine.Vector3(0, 0, 0)
        near(child.anchoredPosition, V(100, 0))
        child:SetParent(canvas.transform, true)
        near(child.position, Engine.Vector3(200, 150, 0))
        child:SetParent(parent, false)
        near(child.anchoredPosition, V(40, -30))

        fails("axis", child.SetSize, child, 2, 10)
        fails("finite", function() child.pivot = V(0 / 0, 0) end)

        local plain = Engine.SceneObject.New("Plain")
        plain.transform.position = Engine.Vector3(5, 6, 7)
        local rect = plain:AddComponent(Engine.Image).rectTransform
        near(rect.anchoredPosition, V(5, 6))
        near(rect.rect.size, V(100, 100))
    )lua");
}

TEST_F(UiDrawingTest, TheScalerAndTheFitterSizeRectangles) {
    // Until match is set the width decides the scale: 640 / 320 = 2, so the canvas is 360 / 2 =
    // 180 high. With match 1 the height decides: 360 / 720 = 0.5. The text is still empty when its
    // line height is read. At width 50 its three words wrap into three lines, and at the minimum
    // width of 300 they fit on one, so the fitter has to settle the width before it asks for the
    // height.
    Lua(R"lua(
        local scaler = canvas.gameObject:AddComponent(Engine.CanvasScaler)
        scaler.referenceResolution = Engine.Vector2(320, 720)
        near(canvas.transform.rect.size, Engine.Vector2(320, 180))
        scaler.match = 1
        near(canvas.scaleFactor, 0.5)

        local text = element(Engine.Text, 0, 0, 50, 10)
        local line = text.preferredHeight
        local fitter = text.gameObject:AddComponent(Engine.ContentSizeFitter)
        fitter.verticalFit = Engine.FitMode.PreferredSize
        text.text = "three little words"
        wait()
        equal(text.rectTransform.rect.height, 3 * line)

        fitter.horizontalFit = Engine.FitMode.MinSize
        text.gameObject:AddComponent(Engine.LayoutElement).minSize = Engine.Vector2(300, -1)
        Engine.Layout.RebuildNow(text.rectTransform)
        near(text.rectTransform.rect.size, Engine.Vector2(300, line))
    )lua");
}

TEST_F(UiDrawingTest, ImagesAreStretchedSlicedTiledAndFilled) {
    AddImage(canvas, {0, 0, 640, 360}, Color::black);
    Sprite& frame = Frame();
    // The images are 96 wide and start 100 apart, so a probe's x less the image's start is its
    // offset inside that image.
    const auto add = [&](float x, ImageType type, ImageFill fill = {}) {
        Image& image = AddImage(canvas, {x, 0, 96, 96}, Color::white);
        image.SetSprite(&frame);
        image.SetImageType(type);
        image.SetFill(fill);
    };
    add(0, ImageType::Simple);
    add(100, ImageType::Sliced);
    add(200, ImageType::Tiled);
    // Half a fill from origin 1 leaves the right half and cuts the sprite rather than squeezing
    // it: offset 40 is bare, and offset 55 shows texel 6, which is blue.
    add(300, ImageType::Filled, {FillMethod::Horizontal, 0.5f, 1});
    // The quarter shown is the one where x and y are both past the middle: (490, 90) is red
    // border, while (490, 10) and (410, 90) stay black.
    add(400, ImageType::Filled, {FillMethod::Radial, 0.25f, 2});

    const Picture picture = Draw();
    // Simple enlarges the sprite eightfold, so offset 20 is texel 2 and offset 40 is texel 5.
    // Sliced keeps its border 4 pixels wide and stretches the middle over offsets 4 to 92, so 6 is
    // green and 90 blue. Tiled repeats the 4-pixel middle: offsets 4, 6 and 8 are green, blue and
    // green again.
    const std::tuple<int, int, Color> probes[] = {
        {20, 48, kRed},    {40, 48, kGreen},        {102, 48, kRed},         {106, 48, kGreen},       {190, 48, kBlue},
        {204, 48, kGreen}, {206, 48, kBlue},        {208, 48, kGreen},       {340, 48, Color::black}, {355, 48, kBlue},
        {490, 90, kRed},   {490, 10, Color::black}, {410, 90, Color::black},
    };
    for (const auto& [x, y, color] : probes) EXPECT_TRUE(picture.Shows(x, y, color));
}

TEST_F(UiDrawingTest, MasksNestAndAlphasMultiply) {
    // Positions are relative to the parent: outer covers 100 to 200 on both axes, inner 150 to 250
    // by 100 to 200, and the green panel 50 to 350 by 100 to 150. What both masks let through of
    // the green is 150 to 200 by 100 to 150.
    Lua(R"lua(
        local function panel(r, g, b, ...)
            local image = element(Engine.Image, ...)
            image.color = Engine.Color(r, g, b, 1)
            return image
        end
        panel(0, 0, 0, 0, 0, 640, 360)
        local outer = panel(1, 0, 0, 100, 100, 100, 100)
        outer.gameObject:AddComponent(Engine.Mask)
        local inner = panel(1, 1, 1, 50, 0, 100, 100, outer)
        inner.gameObject:AddComponent(Engine.Mask).showMaskGraphic = false
        panel(0, 1, 0, -100, 0, 300, 50, inner)
        panel(0, 0, 1, 190, 190, 50, 50)

        local group = element(Engine.CanvasGroup, 300, 0, 50, 50)
        group.alpha = 0.5
        panel(1, 1, 1, 0, 0, 50, 50, group).rendererAlpha = 0.5
    )lua");
    const Picture picture = Draw();
    // (125, 125) is outside inner, so outer's red shows. At (175, 175) both masks are open, yet
    // the hidden inner graphic must not cover the red. (225, 125) is inside inner but outside
    // outer, so it stays black. The blue panel belongs to the canvas and is not clipped. White at
    // 0.5 * 0.5 over black gives 0.25.
    const std::tuple<int, int, Color> probes[] = {
        {175, 125, kGreen},       {125, 125, kRed},  {175, 175, kRed},
        {225, 125, Color::black}, {220, 220, kBlue}, {325, 25, {0.25f, 0.25f, 0.25f}},
    };
    for (const auto& [x, y, color] : probes) EXPECT_TRUE(picture.Shows(x, y, color));
}

TEST_F(UiDrawingTest, TextIsDrawnAndOutlivesTheGrowthOfItsFontTexture) {
    AddImage(canvas, {0, 0, 640, 360}, Color::black);
    auto& title = AddElement<Text>(canvas, "Title", {10, 300, 620, 50});
    title.SetFontSize(36);
    // Green marks the coloured run and red the outline, so the two counts below tell glyphs from
    // their effect.
    title.SetText("Hello <b>bold</b> <i>and</i> <color=#00FF00>你好，世界</color> a_b");
    title.GetSceneObject().AddComponent<Outline>().SetEffectColor(kRed);
    const PixelRect titleArea{0, 300, 640, 60};
    const Picture before = Draw();
    EXPECT_GT(before.Count(kGreen, titleArea), 300);
    EXPECT_GT(before.Count(kRed, titleArea), 300);

    std::string many = "The quick brown fox jumps over the lazy dog. ";
    // These 512 further characters make the font's texture grow, after which the coordinates in
    // the title's mesh no longer fit unless the mesh is built anew.
    for (char32_t c = 0x4E00; c < 0x5000; ++c) Utf8::Append(many, c);
    AddElement<Text>(canvas, "Body", {10, 0, 620, 290}).SetText(many);
    // The body ends at y 290, below the title's area, so a different count can come from the title
    // alone.
    EXPECT_EQ(Draw().Count(kGreen, titleArea), before.Count(kGreen, titleArea));
}

// Each outline draws its graphic's triangles five times, so that outlines stacked on one object made meshes that grew
// fivefold with each: nine on one image made twelve million vertices, twelve would need some fifty gigabytes. Once a
// mesh is too large, the effects after it are left out.
TEST_F(UiDrawingTest, EffectsStackedOnAGraphicMakeABoundedMesh) {
    auto& image = AddImage(canvas, {0, 0, 100, 100}, kGreen);
    for (int i = 0; i < 9; ++i) image.GetSceneObject().AddComponent<Outline>().SetEffectColor(kRed);
    // The pass is run directly, as the mesh is wanted here and not a picture.
    UiPass::Get().Run();
    // A quad has 6 indices and 5 to the 7th is 78,125. The eighth outline would exceed the limit,
    // so it and the ninth add nothing, and an error is logged.
    EXPECT_EQ(image.GetRenderer().GetMesh().Indices().size(), 6 * 78'125) << "seven outlines of a quad";
    EXPECT_TRUE(TakeError("too large for its effects"));
}

// A text kept the texture coordinates of a font that was destroyed under it, and drew each glyph as a white box, until
// its content changed.
TEST_F(UiDrawingTest, ATextWhoseFontIsDestroyedIsDrawnAndMeasuredWithTheDefault) {
    // Both ways of destroying are tried, as one may act at once and the other later in the frame.
    for (const char* destroy : {"Engine.Object.DestroyImmediate(font)", "Engine.Object.Destroy(font)"}) {
        SetGlobal("font", Create<Font>(FontFace::FromBytes(Testing::SquareFont())));
        // The names are global because the Lua chunks that follow read them again. The width
        // measured here, while the font still lives, proves further down that the font was really
        // in use.
        Lua(R"lua(
            function label(y)
                local text = element(Engine.Text, 0, y, 300, 100)
                text.text, text.fontSize, text.color = "AAAA", 40, Engine.Color(1, 1, 1)
                return text
            end
            squares, letters = label(200), label(0)
            squares.font = font
            wait()
            preferred = squares.preferredWidth
        )lua");
        Lua(destroy);
        Lua("wait(2); equal(squares.preferredWidth, letters.preferredWidth); assert(preferred ~= "
            "letters.preferredWidth)");
        // The wait(2) above has already run the frames, so the picture is taken without Draw.
        const Picture picture;
        EXPECT_EQ(picture.Count(Color::white, {0, 200, 300, 100}), picture.Count(Color::white, {0, 0, 300, 100}))
            << destroy;
        // The second round puts its labels in the same places, so the first round's have to be
        // gone by then.
        Lua("Engine.Object.Destroy(squares.gameObject); Engine.Object.Destroy(letters.gameObject); wait()");
    }
}

TEST_F(UiDrawingTest, CanvasesAreDrawnAndHitInTheSameOrder) {
    // The camera is moved and turned to show that neither the drawing nor the hits depend on where
    // it stands.
    auto& camera = SceneObject::New("Camera").AddComponent<Camera>();
    camera.GetTransform().SetPosition({30, 20, 10});
    camera.GetTransform().SetEulerAngles({20, 50, 0});
    Canvas& behind = Testing::MakeCanvas();
    behind.SetRenderMode(RenderMode::Camera);
    behind.SetWorldCamera(&camera);
    // Even a high sorting order does not lift a canvas seen by a camera above the test's own
    // canvas.
    behind.sortingOrder = 9;
    Image& red = AddImage(behind, {100, 100, 300, 100}, kRed);

    auto& nested = AddElement<Canvas>(canvas, "Nested", {300, 100, 100, 100});
    nested.GetSceneObject().AddComponent<GraphicRaycaster>();
    Image& blue = AddImage(nested, {0, 0, 100, 100}, kBlue);
    Image& green = AddImage(canvas, {200, 100, 200, 100}, kGreen);

    // The same point is judged by the pixel drawn and by the raycast. The three images differ in
    // colour, so the pixel names the image too. A miss makes value() throw, which fails the test.
    const auto expectFront = [&](int x, const Image& image) {
        EXPECT_TRUE(Draw().Shows(x, 150, image.GetColor()));
        EXPECT_EQ(GraphicRaycaster::FrontMostHit({static_cast<float>(x), 150}).value().graphic, &image);
    };
    expectFront(101, red);
    expectFront(250, green);
    // Blue, green and red overlap at x 350. Green was added after the nested canvas, so it wins
    // until that canvas sorts for itself.
    expectFront(350, green);
    nested.overrideSorting = true;
    nested.sortingOrder = 1;
    expectFront(350, blue);
    canvas.SetEnabled(false);
    // Disabling the outer canvas takes the nested one with it, which leaves red.
    expectFront(350, red);

    EXPECT_FALSE(GraphicRaycaster::FrontMostHit({99, 150}));
    // Red spans 100 to 400 by 100 to 200 with its pivot at (250, 150), so (260, 170) is (10, 20)
    // from it. The tolerance allows for rounding on the way through the turned camera.
    const Vector2 local = ScreenSpace::ToLocalPoint(red.GetRectTransform(), {260, 170}, &camera).value();
    EXPECT_LT(Distance(local, {10, 20}), 0.05f);
}

TEST_F(UiDrawingTest, ACameraWhoseDepthIsNoNumberDrawsAndIsHitBeneathTheOthers) {
    canvas.SetEnabled(false);
    const auto addCanvas = [&](float depth, ClearMode clearMode, Color color) -> Image& {
        auto& camera = SceneObject::New("Camera").AddComponent<Camera>();
        camera.depth = depth;
        camera.clearMode = clearMode;
        Canvas& seen = Testing::MakeCanvas();
        seen.SetRenderMode(RenderMode::Camera);
        seen.SetWorldCamera(&camera);
        return AddImage(seen, {100, 100, 100, 100}, color);
    };
    // NaN compares false with every number, so a plain comparison of depths would give no usable
    // order. If this camera came last, its solid clear would wipe out the green.
    addCanvas(std::numeric_limits<float>::quiet_NaN(), ClearMode::SolidColor, kRed);
    Image& green = addCanvas(1, ClearMode::Depth, kGreen);
    EXPECT_TRUE(Draw().Shows(150, 150, kGreen));
    EXPECT_EQ(GraphicRaycaster::FrontMostHit({150, 150}).value().graphic, &green);
}

TEST_F(UiDrawingTest, ManyElementsShareDrawCallsAndOnlyChangesAreRebuilt) {
    Sprite& frame = Frame();
    Text* label = nullptr;
    for (int i = 0; i < 100; ++i) {
        // The cells are 64 by 36 and the images 60 by 30, so no image touches a neighbour's label.
        // The images can then share one draw call and the labels another.
        Image& image =
            AddImage(canvas, {static_cast<float>(i % 10 * 64), static_cast<float>(i / 10 * 36), 60, 30}, Color::white);
        image.SetSprite(&frame);
        label = &AddElement<Text>(image, "Label", {4, 4, 52, 22});
        label->SetText(fmt::format("物品 {}", i));
    }
    // The count only runs on, so the difference across the frames is what they rebuilt.
    const auto rebuildsInFrame = [&] {
        const int before = UiPass::Get().RebuildCount();
        RunFrames();
        return UiPass::Get().RebuildCount() - before;
    };
    // This first call absorbs the building of the whole scene; the next one has to find nothing to
    // do.
    rebuildsInFrame();
    EXPECT_EQ(Graphics::DrawCalls(), 2);
    EXPECT_EQ(rebuildsInFrame(), 0);

    int notices = 0;
    label->onVerticesDirty.Add([&] { ++notices; });
    label->SetText("a");
    label->SetColor(kRed);
    label->SetColor(kRed);
    // The second SetColor brings the colour already set and raises no notice.
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(rebuildsInFrame(), 2) << "the one mesh, and the canvas";
    label->GetRectTransform().SetAnchoredPosition({});
    EXPECT_EQ(rebuildsInFrame(), 1) << "the canvas alone";
}

// Each element's texture and material were looked for among all those met before on the canvas, so that a canvas of
// 32,000 pictures of their own spent a quarter of a second of each rebuild in the search.
TEST_F(UiDrawingTest, ACanvasOfManyTexturesIsRebuiltInTimeThatGrowsWithThem) {
    // The best of two rebuilds keeps a busy machine's pauses out of the ratio.
    const auto secondsToRebuild = [&](int count) {
        auto& panel = Testing::AddRect(canvas, "Panel", {0, 0, 10, 10});
        for (int i = 0; i < count; ++i) {
            AddElement<RawImage>(panel, "Picture", {0, 0, 10, 10}).SetTexture(&Create<Texture2D>(1, 1));
        }
        // Meshes are built before the clock starts, which leaves the batching to be timed.
        UiPass::Get().Run();
        double best = Math::kInfinity;
        for (const float x : {1.0f, 2.0f}) {
            const double start = Testing::ThreadSeconds();
            // A different x each time makes the canvas stale again; without a change there might
            // be nothing to rebuild.
            panel.SetAnchoredPosition({x, 0});
            canvas.RefreshBatches();
            best = std::min(best, Testing::ThreadSeconds() - start);
        }
        // No two pictures share a texture, so none can be merged and the worst case is really met.
        EXPECT_EQ(canvas.BatchCount(), count);
        // Pictures left behind would be counted and timed in the next call.
        DestroyImmediate(&panel.GetSceneObject());
        return best;
    };
    // Sixteen times the pictures take some sixteen times as long, where the search took 256.
    const double few = secondsToRebuild(2000);
    // The factor is three times the expected 16: if few is 1 ms, the limit is 53 ms, growth in
    // proportion takes some 16 ms and growth by the square 256 ms.
    EXPECT_LT(secondsToRebuild(32000), 48 * few + 0.005) << few << " s for 2,000";
}

TEST_F(UiDrawingTest, APixelPerfectCanvasSnapsItsGraphics) {
    canvas.pixelPerfect = true;
    canvas.SetScaleFactor(2);
    // In pixels the edges lie at 20.4 and 60.4 across, 20.6 and 60.8 up. They round to 20, 60, 21
    // and 61, which is 40 pixels or 20 units each way.
    const Image& image = AddImage(canvas, {10.2f, 10.3f, 20, 20.1f}, kRed);
    const Rect snapped = image.PixelAdjustedRect();
    EXPECT_LT(Distance(image.GetTransform().TransformPoint(WithZ(snapped.Min())), {20, 21}), 0.01f);
    EXPECT_LT(Distance(snapped.Size(), {20, 20}), 0.01f);
}

}  // namespace
}  // namespace Engine
