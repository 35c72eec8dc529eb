/*
 * Tests the UI effects by what they draw: a test sets up components in C++, JSON or Lua, lets
 * frames run and compares pixels of a Picture with expected colours. The shared fixture shows a
 * picture that is half red and half blue in the lower-left corner of the canvas, so a change of
 * colour or place can be read from a few points. Other tests check errors, clicks, callbacks and
 * the growth of running time.
 */
#include <nlohmann/json.hpp>

#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/texture_2d.h"
#include "platform/scene/object_reader.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/rects/polygon_collider_2d.h"
#include "support/picture.h"
#include "support/thread_time.h"
#include "support/ui_builder.h"
#include "support/ui_test.h"
#include "ui/bindings.h"
#include "ui/effects/material_effects.h"
#include "ui/effects/small_graphics.h"
#include "ui/effects/ui_companions.h"

namespace {

using namespace Engine;
using Testing::Picture;

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

/// Two pixels side by side.
Texture2D& Pair(Color left, Color right) {
    auto& texture = Create<Texture2D>(2, 1);
    texture.SetPixel(0, 0, left);
    texture.SetPixel(1, 0, right);
    texture.Apply();
    // Point filtering keeps the two colours from blending where the texture is stretched over an
    // element.
    texture.filterMode = FilterMode::Point;
    return texture;
}

struct EffectsTest : Testing::UiTest<Bindings::Ui> {
    EffectsTest() {
        image.SetSprite(&Create<Sprite>(Pair(kRed, kBlue)));
        SetGlobal("image", image);
    }

    SceneObject& Load(const char* json) {
        return Instantiate(ReadTemplate(nlohmann::json::parse(json), {}), &canvas.GetTransform());
    }

    // As a member it is made before the constructor's body gives it a sprite. Red covers x from 0
    // to 100 and blue from 100 to 200.
    Image& image = Testing::AddElement<Image>(canvas, "Art", {0, 0, 200, 100});
};

// The clone is made while the original is gray, and lands on the same spot. The original is then
// cleared and destroyed, so the gray in the picture can come from the clone alone.
TEST_F(EffectsTest, ACloneStaysGrayWithoutItsOriginal) {
    Lua(R"lua(
        Framework.UIGray.Get(image):ApplyGray(0, false)
        Engine.Object.Instantiate(image.gameObject, image.transform.parent)
        Framework.UIGray.Get(image):ClearGray(false)
        Engine.Object.Destroy(image.gameObject)
        wait(2)
    )lua");
    EXPECT_TRUE(Picture().Shows(25, 50, {0.3f, 0.3f, 0.3f}));
}

TEST_F(EffectsTest, TemplatesThatLeadBackToThemselvesEndInAnError) {
    auto& object = Engine::SceneObject::New();
    // The object stays inactive while its fields are set, so that the components first start with
    // the loop complete.
    object.SetActive(false);
    // Two followers that both name their own object would multiply with each round of copies, not
    // just nest.
    for (int i = 0; i < 2; ++i) object.AddComponent<Velk::UI3DFollow>().prefab = object;
    object.AddComponent<Velk::UIParticlePlayer>().effect = object;
    object.SetActive(true);
    EXPECT_TRUE(TakeError("keep making further copies"));
    EXPECT_TRUE(TakeError("contains its player"));
    // An ordinary copy must still work afterwards, which shows that the refusal leaves nothing
    // behind to block it.
    EXPECT_NO_THROW(Engine::Instantiate(Engine::SceneObject::New()));
}

TEST_F(EffectsTest, MirrorGradientAndGray) {
    Lua(R"lua(
        Framework.UIMirror.Get(image.gameObject)
        text = element(Engine.Text, 300, 0, 200, 200, image.transform)
        text.text, text.fontSize, text.color = "█", 150, Engine.Color(1, 1, 1)
        Framework.UIGradient.Get(text)
        wait()
    )lua");
    const Picture mirrored;
    // Mirroring squeezes the picture into the left half and repeats it reversed, so the four
    // quarters of 50 pixels read red, blue, blue, red.
    for (const auto& [x, color] : {std::pair{25, kRed}, {75, kBlue}, {125, kBlue}, {175, kRed}})
        EXPECT_TRUE(mirrored.Shows(x, 50, color));
    // The block character gives a large filled area, in which the gradient runs from white at the
    // top to orange at the bottom. Counts with a tolerance avoid relying on the glyph's exact
    // outline.
    EXPECT_GT(mirrored.Count(Color::white, {300, 150, 200, 50}, 0.15f), 100);
    EXPECT_GT(mirrored.Count({1, 0.6f, 0}, {300, 0, 200, 100}, 0.15f), 100);

    Lua("Framework.UIGray.Get(image):ApplyGray(0, true, {}); first = image.material; "
        "Framework.UIGray.Get(image):ApplyGray(0, true); wait()");
    EXPECT_TRUE(Picture().Shows(25, 50, {0.3f, 0.3f, 0.3f}));
    // The text is a child of the image, so the lack of orange shows that the gray reached the
    // children too.
    EXPECT_EQ(Picture().Count({1, 0.6f, 0}, 0.15f), 0);
    // The second ApplyGray must have released the material of the first, or materials would pile
    // up with repeated calls.
    Lua("assert(not first:IsAlive()); Framework.UIGray.Get(image):ClearGray(true, {}); wait()");
    EXPECT_EQ(Picture().Count({1, 0.6f, 0}, 0.15f), mirrored.Count({1, 0.6f, 0}, 0.15f));
    EXPECT_TRUE(Picture().Shows(25, 50, kRed));
}

TEST_F(EffectsTest, MaterialEffectsChangeThePicture) {
    // It returns the effect by its own type, so a field of that type can be set in the same
    // statement.
    const auto dress = [&]<class T>(T& effect, const char* shader) -> T& {
        effect.shaderEffect = Shader::Find(shader);
        return effect;
    };
    SceneObject& object = image.GetSceneObject();
    dress(object.AddComponent<Velk::UIImageMaskEffect>(), "UI/Mask").maskTex = Pair(Color::clear, Color::white);
    RunFrames();
    // The mask's clear pixel covers the left half, where the black background shows, and its white
    // one leaves the right half blue.
    EXPECT_TRUE(Picture().Shows(50, 50, Color::black) && Picture().Shows(150, 50, kBlue));

    dress(object.AddComponent<Velk::UIImageSilhouetteEffect>(), "UI/Silhouette").color = {0, 1, 0};
    RunFrames();
    EXPECT_TRUE(Picture().Shows(50, 50, {0, 1, 0}));

    dress(object.AddComponent<Velk::UILiuGuang>(), "UI/FlowingLight").flowLightTex = Pair({0, 1, 0}, Color::black);
    RunFrames();
    // The green light is added to the red picture, which gives yellow; half a second later it has
    // moved on and the red is back.
    EXPECT_TRUE(Picture().Shows(50, 50, {1, 1, 0}));
    RunFrames(1, 0.5f);
    EXPECT_TRUE(Picture().Shows(50, 50, kRed));

    auto& eating = dress(object.AddComponent<Velk::UIImageSequenceMask>(), "UI/SequenceMask");
    eating.maskTex = Pair(Color::white, Color::clear);
    eating.width = 2;
    RunFrames();
    // The sequence starts on the white pixel, which lets the red through, and after 0.3 seconds
    // has reached the clear one, which hides it.
    EXPECT_TRUE(Picture().Shows(50, 50, kRed));
    RunFrames(1, 0.3f);
    EXPECT_TRUE(Picture().Shows(50, 50, Color::black));
}

TEST_F(EffectsTest, APolygonLetsOtherClicksThroughAndSpritesAnimate) {
    auto& shape = Testing::AddElement<Framework::ImagePolygon>(canvas, "Shape", {0, 0, 100, 100});
    // The points count from the element's middle. The click at (20, 20) is (-30, -30) there,
    // inside the triangle; (80, 80) is (30, 30), beyond its slanted side, and so falls to the
    // picture below.
    shape.GetSceneObject().AddComponent<PolygonCollider2D>().points = {{-50, -50}, {50, -50}, {-50, 50}};
    SetGlobal("other", Create<Sprite>(Pair(kBlue, kBlue)));
    // The numbers -5 and 99 lie outside a list of three, and the list is later cut to one sprite
    // during play; neither may raise. The list ends in the same sprite twice, so the check holds
    // on either of those frames.
    Lua(R"lua(
        Velk.UIManagerUtil.canvas = canvas
        equal(Velk.UIManagerUtil.IsOnUI(Engine.Vector2(20, 20)).name, "Shape")
        equal(Velk.UIManagerUtil.IsOnUI(Engine.Vector2(80, 80)).name, "Art")

        local animation, first = Framework.UISpriteAnimation.Get(image.gameObject), image.sprite
        animation.autoPlay, animation.spriteList = false, {first, other, other}
        animation:Play(-5, 99)
        waitSeconds(0.44)
        equal(image.sprite, other)
        animation.spriteList = {first}
        waitSeconds(0.2)
        equal(image.sprite, first)
    )lua");
}

TEST_F(EffectsTest, AFadeFollowsItsCurve) {
    Load(R"({"components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Image"},
        {"type": "Velk.UIFadeInOut", "duration": 1, "fadeCurve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}}]})");
    // Two frames of 0.25 seconds reach the middle of the one-second fade. The curve is a straight
    // line there, so white at half strength over black gives 0.5.
    RunFrames(2, 0.25f);
    EXPECT_TRUE(Picture().Shows(320, 180, {0.5f, 0.5f, 0.5f}));
}

// Each graphic under the fade was looked for among all those it held, so that a panel of 16,000 took a second and a
// half at each Play.
TEST_F(EffectsTest, AFadeOverManyGraphicsPlaysInTimeThatGrowsWithThem) {
    // The best of two plays keeps a busy machine's pauses out of the ratio.
    const auto secondsToPlay = [&](int count) {
        auto& panel = Testing::AddRect(canvas, "Panel", {});
        for (int i = 0; i < count; ++i) Testing::AddElement<Image>(panel, "Part", {});
        auto& fade = panel.GetSceneObject().AddComponent<Velk::UIFadeInOut>();
        double best = Math::kInfinity;
        for (int play = 0; play < 2; ++play) {
            // The clock starts after the panel is built, so the time covers Play and not the
            // making of the graphics.
            const double start = Testing::ThreadSeconds();
            fade.Play();
            best = std::min(best, Testing::ThreadSeconds() - start);
        }
        // The panel goes at once, so that the smaller one doesn't burden the larger one's
        // measurement.
        DestroyImmediate(&panel.GetSceneObject());
        return best;
    };
    // Eight times the graphics take some eight times as long, where looking each up among the others took sixty-four.
    const double few = secondsToPlay(1000);
    // The factor of 24 lies between the 8 of linear growth and the 64 of quadratic. If the small
    // panel took 0.001 s, the limit would be 0.029 s, against about 0.008 and 0.064. The constant
    // absorbs jitter when the times are tiny.
    EXPECT_LT(secondsToPlay(8000), 24 * few + 0.005) << few << " s for 1,000";
}

TEST_F(EffectsTest, BarsAndTheChartDraw) {
    // The progress bar finds its parts by these names. The mask is 100 by 10 with its pivot at the
    // left edge, so it shrinks towards the left.
    SetGlobal("barObject", Load(R"({"components": [{"type": "Engine.RectTransform"}], "children": [
        {"name": "BarText", "components": [{"type": "Engine.Text"}]},
        {"name": "BarMask", "components": [{"type": "Engine.RectTransform", "pivot": [0, 0.5], "sizeDelta": [100, 10]},
            {"type": "Engine.Image"}, {"type": "Engine.Mask", "showMaskGraphic": false}], "children": [
            {"name": "BarImage", "components": [{"type": "Engine.Image", "color": "lime"}, {"type": "Engine.RectTransform",
                "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "sizeDelta": [100, 10]}]}]}]})"));
    // The picture has no child called BarMask, so setting progress on it must fail with an error
    // that names the missing part. In the chart, the repeated first point makes a segment of no
    // length, which must not spoil the line.
    Lua(R"lua(
        local bar = Framework.UIMaskProgressBar.Get(barObject)
        bar:SetTextPrefix("HP "); bar:SetTotalProgress(10); bar:SetCurProgress(3)
        equal(barObject:GetComponentInChildren(Engine.Text).text, "HP 3/10")
        fails("BarMask", bar.SetCurProgress, Framework.UIMaskProgressBar.Get(image.gameObject), 1)

        local chart, V = element(Velk.DCDrawCurve, 400, 0, 160, 160), Engine.Vector2
        chart.lineWidth = 4
        chart:UpdateData({V(0, 0), V(0, 0), V(8, 8)}, {V(6, 2)}, 0, 1, 0, 1)
        wait()
    )lua");
    const Picture picture;
    // Progress of 3 out of 10 leaves 30 of the 100 pixels across, and 30 times 10 high is 300.
    EXPECT_EQ(picture.Count({0, 1, 0}), 300);
    // Eight units span 160 pixels, so one takes 20. The line passes (4, 4) at (480, 80), the
    // single point (6, 2) lies at (520, 40), and (440, 120) is (2, 6), where nothing is drawn.
    EXPECT_TRUE(picture.Shows(480, 80, Color::white) && picture.Shows(520, 40, Color::white) &&
                picture.Shows(440, 120, Color::black));
    // The listener starts the timer again from within its own call, once. Both runs must finish,
    // so the restart must not be lost when the first run winds up.
    Lua(R"lua(
        local timer, finished = Framework.UITimerProgressBar.Get(barObject), 0
        timer:AddFinishListener(function()
            finished = finished + 1
            if finished == 1 then timer:StartTime(0.1, 0, false, false) end
        end)
        timer:StartTime(0.1, 0, true, false)
        waitSeconds(0.5)
        equal({finished, timer:GetPercent()}, {2, 0})
    )lua");
}

struct WideScreenTest : Testing::UiTest<Bindings::Ui> {
    // The width leaves room for the effect and the particles side by side, without overlap.
    WideScreenTest() : UiTest(Testing::ScreenOf(1920, 320)) {}
};

TEST_F(WideScreenTest, EffectsShowInTheUiAndThe31stIsRefused) {
    // Each component is disabled while its fields are set and then enabled, so that it starts with
    // its prefab in place. The texture is expected at one and a half times the element's size, 600
    // by 450 for 400 by 300.
    Lua(R"lua(
        element(Engine.Image, 0, 0, 400, 300).color = Engine.Color(0, 0, 1)
        local cube = Engine.SceneObject.CreatePrimitive(Engine.Primitive.Cube)
        cube.layer = 13
        function show(width, height)
            local effect = element(Velk.UI3DEffect, 0, 0, width, height)
            effect.enabled = false
            effect.effectPrefab, effect.position, effect.addLight = cube, Engine.Vector3(0, 0, 3), true
            effect.enabled = true
            return effect
        end
        first = show(400, 300)
        local texture = first:GetComponent(Engine.RawImage).texture
        equal({texture.width, texture.height}, {600, 450})

        local sparks = Engine.SceneObject.New("Sparks")
        local system = sparks:AddComponent(Engine.ParticleSystem)
        system.burstCount, system.startSize, system.startColor = 1, 40, Engine.Color(1, 0, 0)
        sparks:AddComponent(Engine.UiParticles)
        local player = element(Velk.UIParticlePlayer, 500, 0, 100, 100)
        player.enabled, player.effect = false, sparks
        player.enabled = true
        assert(not player:GetComponentInChildren(Engine.UiParticles).raycastTarget)
        wait()
    )lua");
    const Picture picture;
    // Blue at the corner shows that the effect's picture is transparent where the cube doesn't
    // cover it.
    EXPECT_TRUE(picture.Shows(10, 10, kBlue));
    EXPECT_GT(picture.At(200, 150).r, 0.6f);
    EXPECT_TRUE(picture.Shows(550, 50, kRed));
    // The first effect and the 29 made here fill the thirty places, so the next gets none.
    // Disabling the first frees its place, which the last one then takes.
    Lua(R"lua(
        for _ = 2, 30 do assert(show(0, 0):getEffect()) end
        equal(show(0, 0):getEffect(), nil)
        first.enabled = false
        equal(show(0, 0):getEffect().transform.parent.position, Engine.Vector3(1000, 360, 620))
    )lua");
    EXPECT_TRUE(TakeError("EffectPrefab can't be null"));
}

}  // namespace
