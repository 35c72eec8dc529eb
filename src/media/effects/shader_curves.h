#pragma once

#include "platform/math/animation_curve.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace Velk {

/// Each name but the first is that of the shader property it selects.
enum class ShaderProperties { Custom, TintColor, Cutoff, Color, EmissionColor, MaskPow, Cutout, Speed, BumpAmt, Hight };

/// Drives one float of a material along a curve, from each enable. Without a material, or when its shader lacks the
/// property, nothing happens.
class ShaderCurveDriver : public Engine::Component {
public:
    void Start() override;
    void OnEnable() override;
    void Update() override;

    ShaderProperties shaderFloatProperty = ShaderProperties::Custom;
    std::string shaderProperty;
    Engine::AnimationCurve floatCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float graphTimeMultiplier = 1;  ///< The length of one run, in seconds.
    float graphIntensityMultiplier = 1;
    bool isLoop = false;

protected:
    void Show(float progress);
    void RestoreStartValue();
    Engine::Material* AnimatedMaterial() const { return material_.Get(); }

private:
    virtual Engine::Material* TakeMaterial() = 0;

    Engine::Handle<Engine::Material> material_;
    Engine::PropertyId property_;
    Engine::Vector4 startValue_;  ///< Whole, since the property may be a colour.
    double startTime_ = 0;
    bool canUpdate_ = false;
};

/// Drives one float of its renderer's material along a curve, from each enable; with `useSharedMaterial`, that of every
/// renderer that shares it.
class ShaderFloatCurve final : public ShaderCurveDriver {
public:
    void OnDisable() override;

    bool useSharedMaterial = false;  ///< Counts as it stands in the first frame.

private:
    Engine::Material* TakeMaterial() override;
    void OnDestroy() override;

    bool animatesShared_ = false;
};

/// Drives one float of the material of a UI image on its object along a curve, from each enable.
class ShaderCurve4Image final : public ShaderCurveDriver {
public:
    void OnDisable() override { Show(0); }

private:
    Engine::Material* TakeMaterial() override;
};

}  // namespace Velk
