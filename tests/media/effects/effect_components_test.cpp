/*
 * Runs effect components on a small stage and judges them by rendered pixels, material values and
 * whether their objects still exist. Tests build objects from JSON, either placed directly, after
 * which scripts reach them as `it`, or spawned from a pool. C++ advances the time and holds
 * handles, which turn false once their object is destroyed. Several checks depend on exact timing:
 * a frame lasts 0.02 seconds, so frame counts and delays must be changed together.
 */
#include "media/effects/stage_test.h"
#include "media/effects/template_lightmap_data.h"
#include "platform/pools/instance_pool.h"
#include "platform/render/shader.h"

namespace {

using namespace Engine;
using namespace Testing;

// Pool() makes a pool with a single template and publishes it as the Lua global `pool`; scripts
// spawn by the name given in the JSON.
struct EffectComponentsTest : StageTest {
    void Pool(const std::string& json) {
        auto& pool = SceneObject::New("Pool").AddComponent<InstancePool>();
        pool.templates = {Template(json)};
        SetGlobal("pool", pool);
    }
};

TEST_F(EffectComponentsTest, ARespawnedEffectDrawsAsNew) {
    Pool(R"({"name": "Fx", "components": [{"type": "Velk.ObjectPoolComponent"},
        {"type": "Engine.TrailRenderer", "sharedMaterial": {"asset": "glass"}, "startWidth": 0.5, "endWidth": 0.5,
         "colorGradient": {"keys": [[0, "#00FF00"]]}}],
      "children": [
        {"name": "Puff", "components": [{"type": "Engine.ParticleRenderer", "sharedMaterial": {"asset": "glass"}, "sortingOrder": 1},
          {"type": "Engine.ParticleSystem", "burstCount": 1, "emissionRate": 0, "startSpeed": 0, "startColor": "#FF0000"}]},
        {"name": "Flash", "components": [QUAD, {"type": "Engine.Transform", "localPosition": [0, 1.2, 0]},
          {"type": "Velk.DelayDeactiveObjects", "m_delayTime": 0.3}]}]})");
    // The jump from x = -1.5 to 1 draws the trail. Its five frames take 0.1 seconds, well within
    // the 0.3 after which Flash is switched off.
    const auto fly = [&] {
        Lua("fx = pool:Spawn('Fx', Engine.Vector3(-1.5, 0, 0)) wait(3) fx.position = Engine.Vector3(1, 0, 0) wait(2)");
        return Picture();
    };
    const Picture first = fly();
    // One unit is 16 pixels and the origin is at (32, 32). Pixel 16 is therefore x = -1, on the
    // trail, 48 is x = 1, where the particle sits, and row 51 is the quad 1.2 units higher.
    EXPECT_TRUE(first.Shows(16, 32, kGreen));
    EXPECT_TRUE(first.Shows(48, 32, kRed));
    EXPECT_TRUE(first.Shows(48, 51, Color::white));

    // Leaves traces that a respawn must remove: another particle colour, a new position, an added
    // component and a Flash that has already gone inactive. The added component must be gone as
    // soon as the effect is back in the pool.
    Lua(R"lua(
        used = fx
        local root, flash = Engine.SceneObject.Find("Fx(Clone)"), Engine.SceneObject.Find("Flash")
        fx:Find("Puff"):GetComponent(Engine.ParticleSystem).startColor = Engine.Color(0, 0, 1)
        fx.position = Engine.Vector3(0, -1.5, 0)
        root:AddComponent(Engine.FollowConstraint)
        waitSeconds(0.4)
        equal(flash.activeSelf, false)
        pool:Despawn(fx)
        equal(fx:GetComponent(Engine.FollowConstraint), nil)
        equal(fx:GetComponent(Velk.ObjectPoolComponent).m_tcs[1].time, -1)
    )lua");
    EXPECT_TRUE(std::ranges::equal(fly().Pixels().Bytes(), first.Pixels().Bytes()));
    // Without this check the equal pictures could come from a fresh clone, which would prove
    // nothing about the reset.
    Lua("equal(fx, used)");
}

TEST_F(EffectComponentsTest, DelaysCountFromTheLatestSpawn) {
    Pool(R"({"name": "Fx", "components": [{"type": "Velk.DelayDespawn", "delayTime": 1, "poolName": "any"}],
      "children": [{"name": "Late", "components": [{"type": "Velk.DelayActiveObjects", "m_delayTime": 0.5}]}]})");
    // The first life ends after 0.4 seconds, before either delay has run out. The wait of 2
    // seconds outlasts both, so a count left running would destroy or change the pooled effect.
    Lua("fx = pool:Spawn('Fx') waitSeconds(0.4) pool:Despawn(fx) waitSeconds(2) equal(pool:Spawn('Fx'), fx)");
    const Handle<Transform> effect = Eval<Transform*>("fx");
    // Late is still hidden at 0.4 seconds and shown at 0.8, as its delay is 0.5. Time carried over
    // from the first life would show it too early.
    for (const bool shown : {false, true}) {
        RunSeconds(0.4f);
        EXPECT_EQ(effect->Find("Late")->GetSceneObject().IsActiveSelf(), shown);
    }
    // At 1.1 seconds the delay of 1 has passed. The handle is empty, so the effect was destroyed
    // and not put back for reuse.
    RunSeconds(0.3f);
    EXPECT_FALSE(effect);
}

TEST_F(EffectComponentsTest, ADisabledTimerDoesNotOutliveTheReturnToThePool) {
    Pool(R"({"name": "Fx", "components": [{"type": "Velk.DelayDespawn", "delayTime": 0.3}]})");
    Lua(R"lua(
        fx = pool:Spawn("Fx")
        fx:GetComponent(Velk.DelayDespawn).enabled = false
        pool:Despawn(fx)
        equal(pool:Spawn("Fx"), fx)
    )lua");
    const Handle<Transform> effect = Eval<Transform*>("fx");
    // 0.5 seconds exceed the delay of 0.3, so a count left over from the first spawn would have
    // ended the effect by now.
    RunSeconds(0.5f);
    EXPECT_TRUE(effect);
}

TEST_F(EffectComponentsTest, AnEffectGoesWithItsLastParticleOrItsSound) {
    const Handle<SceneObject> silent =
        Place(R"({"type": "Velk.SelfDespawn"}, {"type": "Engine.ParticleSystem"}, {"type": "Engine.AudioSource"})");
    // The burst comes at 0.5 seconds and its particle lives for 0.5, so the effect must last until
    // 1.0: there at 0.9, gone at 1.1. Having no particles during the start delay must not count as
    // finished.
    const Handle<SceneObject> effect = Place(R"({"type": "Velk.SelfDespawn"}, {"type": "Engine.ParticleSystem",
        "loop": false, "startDelay": 0.5, "duration": 0.1, "burstCount": 1, "emissionRate": 0, "startLifetime": 0.5})");
    RunSeconds(0.9f);
    EXPECT_TRUE(effect);
    EXPECT_FALSE(silent);
    RunSeconds(0.2f);
    EXPECT_FALSE(effect);
}

TEST_F(EffectComponentsTest, FogTintsTheFarQuad) {
    camera.orthographic = false;
    camera.fieldOfView = 20;
    Place("QUAD").GetTransform().SetPosition({-1, 0, 0});
    Place("QUAD").GetTransform().SetPosition({0, 0, 20});
    // The second call has an unreadable colour and must leave the fog of the first in force. The
    // far quad comes out fully red, so the alpha of 80 in the colour does not weaken the tint.
    Lua("Framework.FogSetter.SetFog(1, '#FF000080', 15, 25) Framework.FogSetter.SetFog(1, 'no colour', 15, 25) "
        "wait(1)");
    EXPECT_TRUE(Picture().Shows(14, 32, Color::white));
    EXPECT_TRUE(Picture().Shows(32, 32, kRed));
    // Mode 0 switches the fog off, whatever colour comes with it.
    Lua("Framework.FogSetter.SetFog(0, '#00FF00', 0, 0) wait(1)");
    EXPECT_TRUE(Picture().Shows(32, 32, Color::white));
}

TEST_F(EffectComponentsTest, CurvesDriveAMaterialAndDifferWhenDisabled) {
    glass.SetShader(Shader::Require("Lit/Cutout"));
    glass.SetFloat("_Cutoff", 7);
    // Closes the JSON object that the component strings below leave open.
    const std::string curve =
        R"("shaderFloatProperty": "_Cutoff", "graphTimeMultiplier": 0.2, "graphIntensityMultiplier": 4})";
    const struct {
        std::string components, material;
        float whenDisabled;
    } cases[] = {
        {R"(QUAD, {"type": "Velk.ShaderFloatCurve", )", "it:GetComponent(Engine.Renderer).sharedMaterial", 4},
        {R"(QUAD, {"type": "Velk.ShaderFloatCurve", "useSharedMaterial": true, )", "glass", 7},
        {R"({"type": "Engine.RectTransform"}, {"type": "Engine.Image", "material": {"asset": "glass"}},
            {"type": "Velk.ShaderCurve4Image", )",
         "glass", 0},
    };
    SetGlobal("glass", glass);
    // After 5 frames, 0.1 of 0.2 seconds, the curve is halfway to its peak of 4 and gives 2. Ten
    // more frames take it past its end. Once disabled, the renderer's own material keeps 4, the
    // shared one gets back the 7 set above, and the image's goes to 0.
    for (const auto& [components, material, whenDisabled] : cases) {
        SCOPED_TRACE(components);
        SceneObject& object = Place(components + curve);
        RunFrames(5);
        const Handle<Material> animated = Eval<Material*>(material);
        EXPECT_NEAR(animated->GetFloat("_Cutoff"), 2, 0.01f);
        RunFrames(10);
        object.SetActive(false);
        EXPECT_NEAR(animated->GetFloat("_Cutoff"), whenDisabled, 0.01f);
        DestroyImmediate(&object);
        // The renderer's own material must go with its object, while glass belongs to the stage
        // and has to survive for the next case.
        EXPECT_EQ(bool(animated), material == "glass");
    }
}

TEST_F(EffectComponentsTest, AScriptCanSetUpALoopingCurve) {
    glass.SetShader(Shader::Require("Lit/Cutout"));
    const SceneObject& object = Place("QUAD");
    Lua(R"lua(
        local curve = it:AddComponent(Velk.ShaderFloatCurve)
        curve.shaderFloatProperty = Velk.ShaderProperties._Cutoff
        curve.graphTimeMultiplier, curve.isLoop = 0.4, true
    )lua");
    // 0.6 seconds are one and a half rounds of 0.4, so a looping curve is halfway up again at 0.5.
    // One that stopped at its end would read 1.
    RunSeconds(0.6f);
    EXPECT_NEAR(MaterialOf(object).GetFloat("_Cutoff"), 0.5f, 0.15f);
}

TEST_F(EffectComponentsTest, ABeamIsDrawnAtFullLengthWithABoundedNumberOfPoints) {
    Place(R"({"type": "Engine.Transform", "localPosition": [-1, 0, 0], "localEulerAngles": [0, 90, 0]},
        {"type": "Engine.LineRenderer", "sharedMaterial": {"asset": "glass"}, "startWidth": 0.5, "endWidth": 0.5},
        {"type": "Velk.BeamFX", "MaxBeamLength": 2, "Oscillate": true, "Points": 3})");
    RunFrames(2);
    // The turn of 90 degrees about y points the beam along x, from -1 to 1. At 16 pixels a unit, a
    // length of 2 and a width of 0.5 cover 32 x 8 pixels.
    EXPECT_EQ(Picture().Count(Color::white), 32 * 8);
    // Lengths that are huge, infinite, negative or not a number must fall back to two points, or
    // the line could grow without bound.
    Lua(R"lua(
        local beam, line = it:GetComponent(Velk.BeamFX), it:GetComponent(Engine.LineRenderer)
        beam.rayImpact = Engine.SceneObject.New("Impact").transform
        wait(1)
        near(beam.rayImpact.position, Engine.Vector3(1, 0, 0))
        beam.rayImpact = nil
        for _, case in ipairs{{25, 7}, {1e30, 2}, {math.huge, 2}, {0 / 0, 2}, {-25, 2}} do
            beam.MaxBeamLength = case[1]
            wait(2)
            equal(#line.positions, case[2])
        end
    )lua");
}

TEST_F(EffectComponentsTest, ScriptsSetColoursFindShadersAndHearOfRendering) {
    Place(R"(QUAD, {"type": "Velk.VisibleByCamera"}, {"type": "SorelSortingObject", "sortIndex": 4},
        {"type": "Engine.ParticleSystem", "colorOverLifetime": {"keys": [[0, "#FF0000"], [1, "#0000FF00"]]}})");
    SetGlobal("colorId", PropertyId("_Color").Number());
    // The loop index serves as the red value, so the writes by name and by id can be told apart.
    // Halfway, the gradient's own alpha would be 0.5, so 0.25 must come from the call. The shader
    // bears the name Mine only while it is added: the cache must still find it under that name
    // after the renaming.
    Lua(R"lua(
        local renderer, system = it:GetComponent(Engine.Renderer), it:GetComponent(Engine.ParticleSystem)
        for red, property in ipairs{"_Color", colorId} do
            Velk.MaterialUtil.SetColor(renderer.material, property, red, 0, 0.5, 1)
            equal({Velk.MaterialUtil.GetColor(renderer.material)}, {red, 0, 0.5, 1})
        end
        Velk.ParticleSystemEffect.SetColorLifeTimeAlpha(system, 0.25)
        near(system.colorOverLifetime:Evaluate(0.5), Engine.Color(0.5, 0, 0.5, 0.25))

        local shader = Framework.ShaderCache.Find("Lit")
        shader.name = "Mine"
        Framework.ShaderCache.AddShader(shader)
        Framework.ShaderCache.AddShader(nil)
        shader.name = "Lit"
        equal(Framework.ShaderCache.Find("Mine"), shader)

        local seen = it:GetComponent(Velk.VisibleByCamera)
        wait(2)
        equal({seen.isRendering, renderer.sortingOrder}, {true, 4})
        it.transform.position = Engine.Vector3(99, 0, 0)
        wait(2)
        equal(seen.isRendering, false)
    )lua");
}

TEST_F(EffectComponentsTest, RecordedLightmapsGoBackOnAnInstance) {
    Load("dusk.asset", R"({"type": "Engine.PostProcessProfile", "settings": {"bloom": 2}})");
    SceneObject& house = Template(R"({"name": "House",
        "components": [QUAD, {"type": "Velk.TemplateLightmapData", "postProcessProfile": {"asset": "dusk.asset"}}],
        "children": [{"name": "Top", "children": [{"name": "Roof", "components": [QUAD]}]}]})");
    // The parent comes first, so the house gets 1 and the roof 2.
    for (int index = 1; Renderer * renderer : house.GetComponentsInChildren<Renderer>())
        renderer->lightmapIndex = index++;
    house.GetComponent<Velk::TemplateLightmapData>()->PickLightmap();
    // Clearing the indices after recording and before instantiating means that the 1 and 2
    // expected below can come only from the recorded data.
    for (Renderer* renderer : house.GetComponentsInChildren<Renderer>()) renderer->lightmapIndex = -1;
    SetGlobal("house", Instantiate(house));
    Lua(R"lua(
        local data = house:GetComponent(Velk.TemplateLightmapData)
        Velk.TemplateLightmapData.ApplyLightMapInfo(nil, house)
        Velk.TemplateLightmapData.ApplyLightMapInfo(data, house)
        equal(house:GetComponent(Engine.Renderer).lightmapIndex, 1)
        equal(house.transform:Find("Top/Roof"):GetComponent(Engine.Renderer).lightmapIndex, 2)
        equal(data.postProcessProfile.settings.bloom, 2)
    )lua");
}

}  // namespace
