/*
 * Describes the UI effect components to the registry: the name, base class, fields, properties and
 * methods of each. BindUiEffects is the way in and runs six local functions, one for each family
 * of classes. No state is kept here; what gets registered are member pointers, functions and
 * lambdas without captures, which work on the object or the Local they are given. The strings are
 * the names that scripts and content go by, so an odd spelling among them is part of the interface
 * and must not be tidied up alone.
 */
#include "ui/effects/bindings.h"

#include "content/resources/resource.h"
#include "core/scene/attach.h"
#include "platform/binding/registry.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "ui/effects/gray.h"
#include "ui/effects/line_chart.h"
#include "ui/effects/material_effects.h"
#include "ui/effects/progress_bars.h"
#include "ui/effects/small_graphics.h"
#include "ui/effects/ui_3d_effect.h"
#include "ui/effects/ui_companions.h"
#include "ui/effects/vertex_effects.h"

namespace Framework {

using namespace Engine;
using namespace Velk;

namespace {

// Lets a component's `Get` take a graphic: the component is attached to the scene object that the
// graphic sits on. Each instantiation is a plain function, so its address can be registered
// directly, as UIGradient, UIGray and UITextGray do. The graphic comes in by reference and is used
// at once, so it has to exist.
template <class T>
T* AttachBeside(Graphic& graphic) {
    return Attach<T>(graphic.GetSceneObject());
}

void Bind3DInUi(Registry& registry) {
    using Stage = UI3DEffect::Stage;
    // The two statics work on the Local Stage and not on one effect, so the light set there is
    // common to all that use that Stage. `get3DEffectArr` builds a new vector on each call: a
    // caller can walk or change it while effects come and go in the Stage's own container.
    // `SetPrefab` is a bare assignment to the member behind the `effectPrefab` field, so both ways
    // of setting it do the same. `fieldOfView` alone is marked for content only.
    registry.Class<UI3DEffect, Component>("Velk.UI3DEffect")
        .Field("effectPrefab", &UI3DEffect::effectPrefab, kScriptsAndContent)
        .Field("position", &UI3DEffect::position, kScriptsAndContent)
        .Field("rotation", &UI3DEffect::rotation, kScriptsAndContent)
        .Field("isDelay1Frame", &UI3DEffect::isDelay1Frame, kScriptsAndContent)
        .Field("addLight", &UI3DEffect::addLight, kScriptsAndContent)
        .Field("layerMask", &UI3DEffect::layerMask, kScriptsAndContent)
        .Field("isPrefab", &UI3DEffect::isPrefab, kScriptsAndContent)
        .Field("dontDestorySceneObject", &UI3DEffect::dontDestorySceneObject, kScriptsAndContent)
        .Field("cameraRot", &UI3DEffect::cameraRot, kScriptsAndContent)
        .Field("fieldOfView", &UI3DEffect::fieldOfView, kContent)
        .ReadOnly("rectTransform", &UI3DEffect::GetRectTransform)
        .Method("getEffect", &UI3DEffect::getEffect)
        .Method("SetPrefab", [](UI3DEffect& self, SceneObject* prefab) { self.effectPrefab = prefab; })
        .Static("SetUI3DEffectLightObject", [](SceneObject* light) { Local<Stage>().lightTemplate = light; })
        .Static("get3DEffectArr",
                [] { return std::vector(Local<Stage>().effects.begin(), Local<Stage>().effects.end()); });
    // Of the fields, `id` alone is marked for scripts as well; the prefab and its placement are
    // content's to set.
    registry.Class<UI3DFollow, Component>("Velk.UI3DFollow")
        .Field("initPos", &UI3DFollow::initPos, kContent)
        .Field("initRot", &UI3DFollow::initRot, kContent)
        .Field("prefab", &UI3DFollow::prefab, kContent)
        .Field("prefabLocalPos", &UI3DFollow::prefabLocalPos, kContent)
        .Field("prefabLocalRot", &UI3DFollow::prefabLocalRot, kContent)
        .Field("id", &UI3DFollow::id, kScriptsAndContent)
        .Method("GetFollowGO", &UI3DFollow::GetFollowGO);
    registry.Class<UIParticlePlayer, Component>("Velk.UIParticlePlayer")
        .Field("effect", &UIParticlePlayer::effect, kScriptsAndContent);
    // Here the class itself carries the content mark as well as its fields, unlike the three
    // classes above, which give a mark to their fields alone.
    registry.Class<UICameraClearFlag, Component>("Velk.UICameraClearFlag", kContent)
        .Field("uiCamera", &UICameraClearFlag::uiCamera, kContent)
        .Field("otherCamera", &UICameraClearFlag::otherCamera, kContent)
        .Field("uiCameraBgColor", &UICameraClearFlag::uiCameraBgColor, kContent);
    // Name and base are all that is registered, so none of its members can be reached by name.
    registry.Class<AutoCavasScalerAdjustor, Component>("Velk.AutoCavasScalerAdjustor", kContent);
}

void BindVertexEffects(Registry& registry) {
    // Each colour is registered twice on the same member: in lower case for content and with a
    // capital for scripts. A change to the member's type therefore shows under both names, and
    // renaming one string leaves the other as it was. `SetColor` takes the top colour first and
    // writes both members.
    registry.Class<UIGradient, Component>("Framework.UIGradient")
        .With(kGet)
        .Static("Get", &AttachBeside<UIGradient>)
        .Field("topColor", &UIGradient::topColor, kContent)
        .Field("bottomColor", &UIGradient::bottomColor, kContent)
        .Field("useGraphicAlpha", &UIGradient::useGraphicAlpha, kContent)
        .Field("TopColor", &UIGradient::topColor, kScripts)
        .Field("BottomColor", &UIGradient::bottomColor, kScripts)
        .Method("SetColor",
                [](UIGradient& self, Color top, Color bottom) { self.topColor = top, self.bottomColor = bottom; });

    using MirrorType = UIMirror::MirrorType;
    // `mirrorType` is a property, not a field, so that a write from either side goes through
    // SetMirrorType instead of straight into a member. The enum it takes is registered right
    // after, with its three values by name.
    registry.Class<UIMirror, Component>("Framework.UIMirror")
        .With(kGetAndGetFrom)
        .Property("mirrorType", &UIMirror::GetMirrorType, &UIMirror::SetMirrorType, kScriptsAndContent)
        .ReadOnly("rectTransform", &UIMirror::GetRectTransform)
        .Method("SetNativeSize", &UIMirror::SetNativeSize);
    /// How a UI mirror repeats its graphic: across, upwards, or into four quarters.
    registry.Enum<MirrorType>(
        "Framework.UIMirror.MirrorType",
        {{"Horizontal", MirrorType::Horizontal}, {"Vertical", MirrorType::Vertical}, {"Quarter", MirrorType::Quarter}});
    // This name has no namespace in front, unlike the others registered here.
    registry.Class<VertIndexAsUV1, Component>("VertIndexAsUV1", kContent);
}

void BindGray(Registry& registry) {
    using Names = UIGray::Names;
    // All the gray methods but `SetGrayWithMaterial` end in SetGray, whose order is on or off,
    // recursive, scale, skipped names. The defaults stand for the last parameters: `SetGray` may
    // leave out scale and names, while the other three may leave out the names alone, so
    // `recursive` must always be given.
    registry.Class<UIGray, Component>("Framework.UIGray")
        .With(kGet)
        .Static("Get", &AttachBeside<UIGray>)
        .Static("SetupMaterial", &UIGray::SetupMaterial)
        .Method("SetGrayWithMaterial", &UIGray::SetGrayWithMaterial)
        .Method("SetGray", &UIGray::SetGray, Defaults(UIGray::kDefaultGrayScale, Names()))
        .Method(
            "ApplyGray",
            [](UIGray& self, float scale, bool recursive, const Names& skip) {
                // The scale comes first in this overload but third in SetGray: `ApplyGray(0.5,
                // true)` becomes `SetGray(true, true, 0.5, {})`. Mind the order when changing
                // either, since bool and float convert into each other without an error.
                self.SetGray(true, recursive, scale, skip);
            },
            Defaults(Names()))
        .Method(
            "ApplyGray",
            [](UIGray& self, bool recursive, const Names& skip) {
                // The overload without a scale, told apart by its leading bool: `ApplyGray(true)`
                // becomes `SetGray(true, true, kDefaultGrayScale, {})`.
                self.SetGray(true, recursive, UIGray::kDefaultGrayScale, skip);
            },
            Defaults(Names()))
        .Method(
            "ClearGray",
            [](UIGray& self, bool recursive, const Names& skip) { self.SetGray(false, recursive, 0, skip); },
            Defaults(Names()));
    // No defaults are registered for this `SetGray`, unlike the one of UIGray, so callers have to
    // pass each argument.
    registry.Class<UITextGray, Component>("Framework.UITextGray")
        .Static("Get", &AttachBeside<UITextGray>)
        .Method("SetGray", &UITextGray::SetGray);
}

void BindMaterialEffects(Registry& registry) {
    // One function under two names: as a method on any Image, and below as a static that is given
    // the image. A change to its signature reaches both kinds of caller.
    registry.Extend<Image>().Method("SetUVRect", &ImageExtension::SetUVRect);
    /// Sets the part of its texture that an image shows.
    registry.StaticClass("Velk.ImageExtension").Static("SetUVRect", &ImageExtension::SetUVRect);
    // Writing `material` runs TakeCopyOf and reading it runs MaterialInUse. These are separate
    // functions, so don't count on reading back the same pointer that was written.
    registry.Class<OwnedMaterial, Component>("Velk.OwnedMaterial", kContent)
        .Property("material", &OwnedMaterial::MaterialInUse, &OwnedMaterial::TakeCopyOf, kContent);
    // First of a chain of three: the silhouette effect derives from this class, and the sequence
    // mask from the silhouette effect. Each base is registered before the class that names it.
    registry.Class<UIImageMaskEffect, Component>("Velk.UIImageMaskEffect", kContent)
        .Field("shaderEffect", &UIImageMaskEffect::shaderEffect, kContent)
        .Field("maskTex", &UIImageMaskEffect::maskTex, kContent);
    registry.Class<UIImageSilhouetteEffect, UIImageMaskEffect>("Velk.UIImageSilhouetteEffect", kContent)
        .Field("color", &UIImageSilhouetteEffect::color, kContent);
    // The bases offer `shaderEffect`, `maskTex` and `color` to content alone. Registering them
    // again here opens them to scripts, but for this class only; on the two bases they stay
    // closed. The other four fields are its own and open to both.
    registry.Class<UIImageSequenceMask, UIImageSilhouetteEffect>("Velk.UIImageSequenceMask")
        .Field("shaderEffect", &UIImageSequenceMask::shaderEffect, kScripts)
        .Field("maskTex", &UIImageSequenceMask::maskTex, kScripts)
        .Field("color", &UIImageSequenceMask::color, kScripts)
        .Field("width", &UIImageSequenceMask::width, kScriptsAndContent)
        .Field("heigh", &UIImageSequenceMask::heigh, kScriptsAndContent)
        .Field("eatTime", &UIImageSequenceMask::eatTime, kScriptsAndContent)
        .Field("eatSpeed", &UIImageSequenceMask::eatSpeed, kScriptsAndContent);
    // Everything here is marked for content, the class included, so scripts get none of these
    // fields.
    registry.Class<UILiuGuang, Component>("Velk.UILiuGuang", kContent)
        .Field("shaderEffect", &UILiuGuang::shaderEffect, kContent)
        .Field("flowLightTex", &UILiuGuang::flowLightTex, kContent)
        .Field("power", &UILiuGuang::power, kContent)
        .Field("speedX", &UILiuGuang::speedX, kContent)
        .Field("speedY", &UILiuGuang::speedY, kContent);
}

void BindSmallGraphics(Registry& registry) {
    // Adds no members of its own; as a Graphic it can be passed wherever one is expected,
    // AttachBeside included.
    registry.Class<Empty4Raycast, Graphic>("Velk.Empty4Raycast");
    registry.Class<OrderChild, Component>("Velk.OrderChild", kContent);
    // `id` and `ID` are the same member: content sets it under the first name, and the second can
    // be read but not written.
    registry.Class<UIFadeInOut, Component>("Velk.UIFadeInOut")
        .Field("id", &UIFadeInOut::id, kContent)
        .Field("duration", &UIFadeInOut::duration, kContent)
        .Field("playOnEnable", &UIFadeInOut::playOnEnable, kContent)
        .Field("fadeCurve", &UIFadeInOut::fadeCurve, kContent)
        .ReadOnly("ID", &UIFadeInOut::id)
        .Method("Play", &UIFadeInOut::Play);
    // The method's name here differs from the C++ one: a call to `IsRaycastLocationValid` runs
    // AcceptsPointer.
    registry.Class<ImagePolygon, Image>("Framework.ImagePolygon")
        .With(kGet)
        .Method("IsRaycastLocationValid", &ImagePolygon::AcceptsPointer);
    registry.Class<ContentSizeImmediate, Component>("Framework.ContentSizeImmediate")
        .With(kGet)
        .Method("GetPreferredSize", &ContentSizeImmediate::GetPreferredSize);
    // Based on Object and not on Component, so it is not something that sits on a scene object.
    // Its `Get` is a method of the asset itself, not a static that attaches a component like the
    // `Get` of UIGradient.
    registry.Class<UISpriteAsset, Object>("Framework.UISpriteAsset")
        .Field("sprites", &UISpriteAsset::sprites, kContent)
        .Method("Clear", &UISpriteAsset::Clear)
        .Method("Set", &UISpriteAsset::Set)
        .Method("Get", &UISpriteAsset::Get);
    // `startIndex` and `endIndex` are marked for content only, so scripts can change the speed,
    // the looping and the sprites, but not the range by name.
    registry.Class<UISpriteAnimation, Component>("Framework.UISpriteAnimation")
        .With(kGet)
        .Field("fps", &UISpriteAnimation::fps, kScriptsAndContent)
        .Field("autoPlay", &UISpriteAnimation::autoPlay, kScriptsAndContent)
        .Field("isLoop", &UISpriteAnimation::isLoop, kScriptsAndContent)
        .Field("startIndex", &UISpriteAnimation::startIndex, kContent)
        .Field("endIndex", &UISpriteAnimation::endIndex, kContent)
        .LiveField("spriteList", &UISpriteAnimation::spriteList, kScriptsAndContent)
        .Method("Play", &UISpriteAnimation::Play);
}

void BindBarsAndChart(Registry& registry) {
    registry.Class<UIMaskProgressBar, Component>("Framework.UIMaskProgressBar")
        .With(kGetAndGetFrom)
        .Method("SetTextPrefix", &UIMaskProgressBar::SetTextPrefix)
        .Method("SetTotalProgress", &UIMaskProgressBar::SetTotalProgress)
        .Method("SetCurProgress", &UIMaskProgressBar::SetCurProgress)
        .Method("GetPercent", &UIMaskProgressBar::GetPercent);
    // Derives from the bar above, so the prefix, progress and percent methods are declared there
    // and not repeated here.
    registry.Class<UITimerProgressBar, UIMaskProgressBar>("Framework.UITimerProgressBar")
        .With(kGetAndGetFrom)
        .Method("StartTime", &UITimerProgressBar::StartTime)
        .Method("StopTime", &UITimerProgressBar::StopTime)
        .Method("PauseTime", &UITimerProgressBar::PauseTime)
        .Method("ResumeTime", &UITimerProgressBar::ResumeTime)
        .Method("Reset", &UITimerProgressBar::Reset)
        /// Calls `fn()` once the time has run out, the receiver first where there is one.
        .Method("AddFinishListener",
                [](UITimerProgressBar& self, const ScriptFunction& function, const ScriptTable& receiver) {
                    // Assigns the whole entry, so a bar has one listener at a time: adding a
                    // second replaces the first. That is also why `RemoveFinishListener` needs no
                    // argument and simply puts an empty entry in place.
                    self.finishEntry = {{}, {function, receiver}};
                })
        .Method("RemoveFinishListener", [](UITimerProgressBar& self) { self.finishEntry = {}; });
    registry.Class<DCDrawCurve, Graphic>("Velk.DCDrawCurve")
        .Field("colors", &DCDrawCurve::colors, kScriptsAndContent)
        .Field("dcDatas", &DCDrawCurve::dcDatas, kScriptsAndContent)
        .Field("eventDatas", &DCDrawCurve::eventDatas, kScriptsAndContent)
        .Field("lineWidth", &DCDrawCurve::lineWidth, kScriptsAndContent)
        .Method("UpdateData", &DCDrawCurve::UpdateData);
}

}  // namespace

// Called by Bindings::Ui between the triggers and the texts. A further Bind function in the local
// namespace has no effect until it is called from here.
void BindUiEffects(Registry& registry) {
    Bind3DInUi(registry);
    BindVertexEffects(registry);
    BindGray(registry);
    BindMaterialEffects(registry);
    BindSmallGraphics(registry);
    BindBarsAndChart(registry);
}

}  // namespace Framework
