/*
 * Registers the components of test scenes and authoring tools for content, and one class of static
 * helper functions. The components and their fields are marked kContent, while FashionEditorHelper
 * is not. BindDesktopTools is the single way in, and none of its three steps uses a type that
 * another one registers.
 */
#include "media/tools/desktop/bindings.h"

#include "media/tools/desktop/debug_gpu.h"
#include "media/tools/desktop/editor_helper.h"
#include "media/tools/desktop/light_tool.h"
#include "media/tools/desktop/mouse_orbit.h"
#include "media/tools/desktop/reference_picture.h"
#include "media/tools/desktop/scene_object_generator.h"
#include "media/tools/desktop/test_player.h"
#include "platform/binding/registry.h"
#include "platform/render/lighting.h"
#include "platform/render/shader.h"
#include "platform/scene/scene_object.h"

namespace Velk {

using namespace Engine;

namespace {

void DeclareTestSceneTools(Registry& registry) {
    // It has no fields, yet without an entry content could not name the component.
    registry.Class<ConsoleNamedKeyBugFix, Component>("ConsoleNamedKeyBugFix", kContent);
    // Both shaders are fields, so content can supply them.
    registry.Class<DebugGPU, Component>("DebugGPU", kContent)
        .Field("mipmapShader", &DebugGPU::mipmapShader, kContent)
        .Field("overdrawShader", &DebugGPU::overdrawShader, kContent);
    registry.Class<TestPlayer, Component>("Velk.TestPlayer", kContent)
        .Field("distance", &TestPlayer::distance, kContent)
        .Field("angle", &TestPlayer::angle, kContent);

    using Orbit = Framework::MouseOrbit_ForEditor;
    // Orbit is only a local shorthand. The class lives in the Framework namespace, and the
    // registered name says so.
    registry.Class<Orbit, Component>("Framework.MouseOrbit_ForEditor", kContent)
        .Field("ZoomSpeed", &Orbit::ZoomSpeed, kContent)
        .Field("MovingSpeed", &Orbit::MovingSpeed, kContent)
        .Field("RotateSpeed", &Orbit::RotateSpeed, kContent)
        .Field("distance", &Orbit::distance, kContent);
}

void DeclareAuthoringTools(Registry& registry) {
    // SprPath is a property and not a field, so a value from content passes through SetSprPath
    // instead of being written straight into a member.
    registry.Class<ReferencePicture, Component>("ReferencePicture", kContent)
        .Property("SprPath", &ReferencePicture::SprPath, &ReferencePicture::SetSprPath, kContent);

    using Generator = Framework::SceneObjectGenerateor_ForArtist;
    // "Framework.SceneObjectGenerateor_ForArtist" is the name that content has to use, letter for
    // letter; the alias Generator never reaches the registry.
    registry.Class<Generator, Component>("Framework.SceneObjectGenerateor_ForArtist", kContent)
        .Field("toCopy", &Generator::toCopy, kContent)
        .Field("radius", &Generator::radius, kContent)
        .Field("height", &Generator::height, kContent)
        .Field("side", &Generator::side, kContent)
        .Field("clip", &Generator::clip, kContent)
        .Field("GenCount", &Generator::GenCount, kContent);

    using Lights = Framework::LightTool_ForArtist;
    registry.Enum<Lights::CType>("Framework.LightTool_ForArtist.CType",
                                 {{"RGB", Lights::CType::RGB}, {"HSV", Lights::CType::HSV}}, kContent);
    // The RGB offsets and the HSV offsets are all registered, whatever colortype says, so content
    // can carry both sets at once.
    registry.Class<Lights, Component>("Framework.LightTool_ForArtist", kContent)
        .Field("IntensityPercent", &Lights::IntensityPercent, kContent)
        .Field("ColorHPercent", &Lights::ColorHPercent, kContent)
        .Field("ColorSPercent", &Lights::ColorSPercent, kContent)
        .Field("ColorVPercent", &Lights::ColorVPercent, kContent)
        .Field("lights", &Lights::lights, kContent)
        .Field("colortype", &Lights::colortype, kContent)
        .Field("targetColor", &Lights::targetColor, kContent)
        .Field("offsetR", &Lights::offsetR, kContent)
        .Field("offsetG", &Lights::offsetG, kContent)
        .Field("offsetB", &Lights::offsetB, kContent)
        .Field("offsetH", &Lights::offsetH, kContent)
        .Field("offsetS", &Lights::offsetS, kContent)
        .Field("offsetV", &Lights::offsetV, kContent);
}

}  // namespace

void BindDesktopTools(Registry& registry) {
    using Fashion::FashionEditorHelper;
    // All five entries are static functions, so callers need no instance and no constructor is
    // registered.
    registry.StaticClass("Velk.Fashion.FashionEditorHelper")
        .Static("SetConfigPath", &FashionEditorHelper::SetConfigPath)
        .Static("SVNUpdateTable", &FashionEditorHelper::SVNUpdateTable)
        .Static("SVNCommitTable", &FashionEditorHelper::SVNCommitTable)
        .Static("ExportTableToClient", &FashionEditorHelper::ExportTableToClient)
        .Static("SaveData", &FashionEditorHelper::SaveData);

    DeclareTestSceneTools(registry);
    DeclareAuthoringTools(registry);
}

}  // namespace Velk
