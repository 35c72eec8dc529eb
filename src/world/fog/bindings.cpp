/*
 * Registers the fog's types under the names by which scripts and content reach them. The strings
 * are the contract: a C++ member can be renamed freely, but a changed string no longer matches
 * what scripts or content use.
 */
#include "world/fog/bindings.h"

#include "platform/binding/registry.h"
#include "platform/render/shader.h"
#include "platform/render/texture_2d.h"
#include "world/fog/fow_actors.h"
#include "world/fog/fow_effect.h"

namespace Velk {

using namespace Engine;

void BindFogOfWar(Registry& registry) {
    registry.Class<FOWMapPos>("Velk.FOWMapPos", kContent).ReadOnly("x", &FOWMapPos::x).ReadOnly("y", &FOWMapPos::y);
    // Registered without members: its position and radius are not exposed here.
    registry.Class<FOWFieldData>("Velk.FOWFieldData", kContent);

    // Most settings appear twice over the same member: a plain name that is read-only, and an `m_`
    // name for content. The blur settings have only the second. The effect reads its settings in
    // Start, so content has to fill them before that. `fowMaskTexture` goes through a getter, as
    // its texture appears only with the first upload. The spelling of `m_BlurInteration` is part
    // of the name.
    registry.Class<FOWEffect, Component>("Velk.FOWEffect")
        .Method("WorldPositionToFOW", &FOWEffect::WorldPositionToFOW)
        .Method("IsVisibleInMap", &FOWEffect::IsVisibleInMap)
        .Method("UpdateFOWFieldData", &FOWEffect::UpdateFOWFieldData)
        .Method("ReleaseFOWFieldData", &FOWEffect::ReleaseFOWFieldData)
        // An outline for the authoring tool: the client draws none.
        /// (begin, xSize, zSize, texWidth, texHeight, heightRange)
        .Method("DrawFogOfWarGizmos", [](FOWEffect&, Vector3, float, float, int, int, float) {})
        .ReadOnly("fogColor", &FOWEffect::fogColor)
        .ReadOnly("xSize", &FOWEffect::xSize)
        .ReadOnly("zSize", &FOWEffect::zSize)
        .ReadOnly("texWidth", &FOWEffect::texWidth)
        .ReadOnly("texHeight", &FOWEffect::texHeight)
        .ReadOnly("centerPosition", &FOWEffect::centerPosition)
        .ReadOnly("heightRange", &FOWEffect::heightRange)
        .ReadOnly("fowMaskTexture", &FOWEffect::MaskTexture)
        .Field("effectShader", &FOWEffect::effectShader, kScriptsAndContent)
        .Field("blurShader", &FOWEffect::blurShader, kScriptsAndContent)
        .Field("m_FogColor", &FOWEffect::fogColor, kContent)
        .Field("m_XSize", &FOWEffect::xSize, kContent)
        .Field("m_ZSize", &FOWEffect::zSize, kContent)
        .Field("m_TexWidth", &FOWEffect::texWidth, kContent)
        .Field("m_TexHeight", &FOWEffect::texHeight, kContent)
        .Field("m_CenterPosition", &FOWEffect::centerPosition, kContent)
        .Field("m_HeightRange", &FOWEffect::heightRange, kContent)
        .Field("m_BlurOffset", &FOWEffect::blurOffset, kContent)
        .Field("m_BlurInteration", &FOWEffect::blurInteration, kContent);

    // A radius that a script changes reaches the fog with the explorer's next report, when it
    // enters another cell.
    registry.Class<FOWExplorer, Component>("Velk.FOWExplorer")
        .Field("radius", &FOWExplorer::radius, kScriptsAndContent);
    registry.Class<FOWStalker, Component>("Velk.FOWStalker", kContent);
}

}  // namespace Velk
