#include "media/effects/bindings.h"

#include "media/effects/beam_fx.h"
#include "media/effects/effect_lifetime.h"
#include "media/effects/material_helpers.h"
#include "media/effects/object_pool_component.h"
#include "media/effects/renderer_components.h"
#include "media/effects/shader_curves.h"
#include "media/effects/sorel_rotate.h"
#include "media/effects/template_lightmap_data.h"
#include "platform/binding/registry.h"
#include "platform/render/post_process_profile.h"
#include "platform/render/shader.h"
#include "platform/scene/scene_object.h"

namespace Velk {

using namespace Engine;

namespace {

void DeclarePooledEffects(Registry& registry) {
    registry.Class<DelayDespawn, Component>("Velk.DelayDespawn")
        .Field("delayTime", &DelayDespawn::delayTime, kScriptsAndContent)
        .Field("poolName", &DelayDespawn::poolName, kContent);
    registry.Class<DelayActiveObjects, Component>("Velk.DelayActiveObjects", kContent)
        .Field("m_delayTime", &DelayActiveObjects::m_delayTime, kContent)
        .Field("dontUseSpawned", &DelayActiveObjects::dontUseSpawned, kContent);
    registry.Class<DelayDeactiveObjects, Component>("Velk.DelayDeactiveObjects", kContent)
        .Field("m_delayTime", &DelayDeactiveObjects::m_delayTime, kContent);
    registry.Class<SelfDespawn, Component>("Velk.SelfDespawn", kContent)
        .Field("poolName", &SelfDespawn::poolName, kContent);
    registry.Class<ObjectPoolComponent, Component>("Velk.ObjectPoolComponent")
        .Field("m_tcs", &ObjectPoolComponent::m_tcs, kScripts);
    registry.Class<SorelRotate, Component>("Velk.SorelRotate")
        .Field("rotateSpeed", &SorelRotate::rotateSpeed, kScriptsAndContent)
        .Field("isLocal", &SorelRotate::isLocal, kContent)
        .Field("initRotate", &SorelRotate::initRotate, kContent);
}

void DeclareShaderCurves(Registry& registry) {
    registry.Enum<ShaderProperties>("Velk.ShaderProperties", {{"_Custom", ShaderProperties::Custom},
                                                              {"_TintColor", ShaderProperties::TintColor},
                                                              {"_Cutoff", ShaderProperties::Cutoff},
                                                              {"_Color", ShaderProperties::Color},
                                                              {"_EmissionColor", ShaderProperties::EmissionColor},
                                                              {"_MaskPow", ShaderProperties::MaskPow},
                                                              {"_Cutout", ShaderProperties::Cutout},
                                                              {"_Speed", ShaderProperties::Speed},
                                                              {"_BumpAmt", ShaderProperties::BumpAmt},
                                                              {"_Hight", ShaderProperties::Hight}});
    registry.Class<ShaderCurveDriver, Component>("Velk.ShaderCurveDriver", kContent)
        .Field("shaderFloatProperty", &ShaderCurveDriver::shaderFloatProperty, kScriptsAndContent)
        .Field("shaderProperty", &ShaderCurveDriver::shaderProperty, kScriptsAndContent)
        .Field("floatCurve", &ShaderCurveDriver::floatCurve, kScriptsAndContent)
        .Field("graphTimeMultiplier", &ShaderCurveDriver::graphTimeMultiplier, kScriptsAndContent)
        .Field("graphIntensityMultiplier", &ShaderCurveDriver::graphIntensityMultiplier, kScriptsAndContent)
        .Field("isLoop", &ShaderCurveDriver::isLoop, kScriptsAndContent);
    registry.Class<ShaderFloatCurve, ShaderCurveDriver>("Velk.ShaderFloatCurve")
        .Field("useSharedMaterial", &ShaderFloatCurve::useSharedMaterial, kScriptsAndContent);
    registry.Class<ShaderCurve4Image, ShaderCurveDriver>("Velk.ShaderCurve4Image");
}

void DeclareRendererComponents(Registry& registry) {
    registry.Class<GlowUVAnimation, Component>("GlowUVAnimation", kContent)
        .Field("rollSpeed", &GlowUVAnimation::rollSpeed, kContent)
        .Field("rollAxis", &GlowUVAnimation::rollAxis, kContent)
        .Field("loop", &GlowUVAnimation::loop, kContent);
    registry.Class<SorelSortingObject, Component>("SorelSortingObject", kContent)
        .Field("sortIndex", &SorelSortingObject::sortIndex, kContent)
        .Field("renderer", &SorelSortingObject::renderer, kContent);
    registry.Class<VisibleByCamera, Component>("Velk.VisibleByCamera")
        .Field("isRendering", &VisibleByCamera::isRendering, kScriptsAndContent);
    registry.Class<BeamFX, Component>("Velk.BeamFX")
        .Field("MaxBeamLength", &BeamFX::MaxBeamLength, kScriptsAndContent)
        .Field("beamScale", &BeamFX::beamScale, kScriptsAndContent)
        .Field("rayImpact", &BeamFX::rayImpact, kScriptsAndContent)
        .Field("rayMuzzle", &BeamFX::rayMuzzle, kScriptsAndContent)
        .Field("BeamFrames", &BeamFX::BeamFrames, kContent)
        .Field("FrameStep", &BeamFX::FrameStep, kContent)
        .Field("RandomizeFrames", &BeamFX::RandomizeFrames, kContent)
        .Field("Points", &BeamFX::Points, kContent)
        .Field("AnimateUV", &BeamFX::AnimateUV, kContent)
        .Field("UVTime", &BeamFX::UVTime, kContent)
        .Field("Oscillate", &BeamFX::Oscillate, kContent)
        .Field("oscillateStrengthBase", &BeamFX::oscillateStrengthBase, kContent)
        .Field("Amplitude", &BeamFX::Amplitude, kContent)
        .Field("OscillateStep", &BeamFX::OscillateStep, kContent);
}

void DeclareLightmapData(Registry& registry) {
    using RendererInfo = TemplateLightmapData::RendererInfo;
    registry.Class<RendererInfo>("Velk.TemplateLightmapData.RendererInfo", kContent)
        .Field("rendererPath", &RendererInfo::rendererPath, kContent)
        .Field("lightmapIndex", &RendererInfo::lightmapIndex, kContent)
        .Field("lightmapOffsetScale", &RendererInfo::lightmapOffsetScale, kContent);
    registry.Class<TemplateLightmapData, Component>("Velk.TemplateLightmapData")
        .Field("dataName", &TemplateLightmapData::dataName, kScriptsAndContent)
        .Field("lightmap", &TemplateLightmapData::lightmap, kScriptsAndContent)
        .Field("skyMaterial", &TemplateLightmapData::skyMaterial, kScriptsAndContent)
        .Field("postProcessProfile", &TemplateLightmapData::postProcessProfile, kScriptsAndContent)
        .Field("rendererList", &TemplateLightmapData::rendererList, kContent)
        .Static("ApplyLightMapInfo", &TemplateLightmapData::ApplyLightMapInfo);
}

void DeclareMaterialHelpers(Registry& registry) {
    registry.StaticClass("Velk.MaterialUtil")
        .Static("SetColor", [](Material& material, int id, float r, float g, float b,
                               float a) { MaterialUtil::SetColor(material, id, r, g, b, a); })
        .Static("SetColor", [](Material& material, std::string_view name, float r, float g, float b,
                               float a) { MaterialUtil::SetColor(material, name, r, g, b, a); })
        .Static("GetColor", &MaterialUtil::GetColor);
    registry.StaticClass("Velk.ParticleSystemEffect")
        .Static("SetColorLifeTimeAlpha", &ParticleSystemEffect::SetColorLifeTimeAlpha);
    /// Sets the scene's fog: its mode, colour and distances or density.
    registry.StaticClass("Framework.FogSetter")
        .Static("SetFog", [](int mode, std::optional<std::string> color, float first, float second) {
            Framework::FogSetter::SetFog(mode, color.value_or(""), first, second);
        });
    registry.StaticClass("Framework.ShaderCache")
        .Static("AddShader", &Framework::ShaderCache::AddShader)
        .Static("Find", &Framework::ShaderCache::Find);
}

}  // namespace

void BindEffectComponents(Registry& registry) {
    DeclarePooledEffects(registry);
    DeclareShaderCurves(registry);
    DeclareRendererComponents(registry);
    DeclareLightmapData(registry);
    DeclareMaterialHelpers(registry);
}

}  // namespace Velk
