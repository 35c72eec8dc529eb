/*
 * Draws a camera's picture with the fog laid over it, as a single quad. The constructor sets what
 * stays the same between frames, and RenderFogOfWar adds the view rays, the mask and the source
 * picture at each call. The mask may first go through a chain of shrinking temporaries, which are
 * given back before the call ends.
 */
#include "world/fog/fow_renderer.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "platform/scene/transform.h"

namespace Velk {

using namespace Engine;

namespace {

/// The picture's corners, in the order of the rows of "_FrustumCorners".
constexpr Vector2 kCorners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

// Maps world x and z to mask coordinates, with the centre at 0.5. For a centre.x of 50 and an
// xSize of 100, x 0 gives 0 and x 100 gives 1. Neither size may be zero.
Matrix4x4 WorldToMask(Vector3 centre, float xSize, float zSize) {
    Matrix4x4 matrix;
    matrix.SetRow(0, {1 / xSize, 0, 0, 0.5f - centre.x / xSize});
    matrix.SetRow(1, {0, 0, 1 / zSize, 0.5f - centre.z / zSize});
    matrix.SetRow(2, {});
    return matrix;
}

/// Each row runs from the camera to a corner of its far plane.
Matrix4x4 FrustumCorners(const Camera& camera) {
    const Vector3 eye = camera.GetTransform().Position();
    Matrix4x4 rays;
    for (int row = 0; const Vector2 corner : kCorners) {
        // The rows must keep the order of kCorners, because QuadWithRayRows numbers its corners by
        // it.
        rays.SetRow(row++, WithW(camera.ViewportToWorldPoint(WithZ(corner, camera.farClipPlane)) - eye, 0));
    }
    return rays;
}

/// Each corner's z tells the shader which row holds its ray.
std::array<BatchVertex, 4> QuadWithRayRows() {
    std::array<BatchVertex, 4> quad;
    for (int row = 0; row < 4; ++row) {
        quad[row] = {WithZ(kCorners[row], static_cast<float>(row)), ToColor32(Color::white), kCorners[row]};
    }
    return quad;
}

}  // namespace

FOWRenderer::FOWRenderer(Shader& effectShader, Shader* blurShader, Vector3 centre, float xSize, float zSize,
                         Color fogColor, float blurOffset, int blurInteration)
    : effectMaterial_(Create<Material>(effectShader)), blurInteration_(blurInteration) {
    effectMaterial_->SetColor("_FogColor", fogColor);
    effectMaterial_->SetMatrix("internal_WorldToProjector", WorldToMask(centre, xSize, zSize));
    // Unless all three hold, blurMaterial_ stays empty, which RenderFogOfWar takes as no blur.
    if (blurShader && blurOffset > 0 && blurInteration >= 1) {
        blurMaterial_ = Create<Material>(*blurShader);
        blurMaterial_->SetFloat("_Offset", blurOffset);
    }
}

void FOWRenderer::SetFogFade(float fade) {
    effectMaterial_->SetFloat("_MixValue", fade);
}

void FOWRenderer::RenderFogOfWar(const Camera& camera, Texture* fogTexture, RenderTexture& source,
                                 RenderTexture& destination) {
    RenderTexture* blurred = blurMaterial_ && fogTexture ? &Blur(*fogTexture) : nullptr;
    effectMaterial_->SetMatrix("_FrustumCorners", FrustumCorners(camera));
    effectMaterial_->SetTexture("_FogTex", blurred ? blurred : fogTexture);
    effectMaterial_->SetMainTexture(&source);
    Graphics::SetActiveTarget(&destination);
    Graphics::DrawQuad(*effectMaterial_, QuadWithRayRows());
    // Only after the draw, which still reads it.
    if (blurred) RenderTexture::ReleaseTemporary(*blurred);
}

// One blit at full size, then up to blurInteration_ halvings: a mask of 128 by 128 with 2 takes
// three blits and ends at 32 by 32.
RenderTexture& FOWRenderer::Blur(Texture& mask) const {
    RenderTexture* blurred = &RenderTexture::GetTemporary(mask.Width(), mask.Height());
    Graphics::Blit(mask, blurred, blurMaterial_.Get());
    // A single pixel cannot be blurred any further.
    for (int pass = 0; pass < blurInteration_ && blurred->Width() * blurred->Height() > 1; ++pass) {
        RenderTexture& halved =
            RenderTexture::GetTemporary(std::max(blurred->Width() / 2, 1), std::max(blurred->Height() / 2, 1));
        Graphics::Blit(*blurred, &halved, blurMaterial_.Get());
        // The larger one has been read by now, so at most two temporaries are held at once.
        RenderTexture::ReleaseTemporary(*std::exchange(blurred, &halved));
    }
    return *blurred;
}

// Must come last: SetFogFade and RenderFogOfWar both go through effectMaterial_, which is empty
// afterwards.
void FOWRenderer::Release() {
    Destroy(std::exchange(effectMaterial_, {}).Get());
    Destroy(std::exchange(blurMaterial_, {}).Get());
}

}  // namespace Velk
