/*
 * Draws single textured quads by hand. Blit, DrawQuad and DrawTexture each pick a target and a
 * coordinate space, then hand four corners to Paint, which fills one shared buffer and draws it.
 * The active target, GUI tint, pass flag and draw-call count live in one GraphicsState. DrawQuad
 * follows the active target, while Blit and DrawTexture ignore it.
 */
#include "platform/render/graphics.h"

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/painter.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"
#include "platform/render/shader.h"
#include "platform/runtime/local.h"

namespace Engine {

namespace {

using Quad = std::array<BatchVertex, 4>;

struct GraphicsState {
    Handle<RenderTexture> activeTarget;
    BatchBuffer quad;
    int drawCalls = 0;
    bool inGuiPass = false;
    Color guiTint = Color::white;
};

GraphicsState& State() {
    return Local<GraphicsState>();
}

// Corners run top left, top right, bottom right, bottom left. Each uv doubles as a fraction of the
// area: with a minimum of (10, 20) and a size of (100, 50), uv (1, 0) lands at (110, 20).
Quad QuadOver(const Rect& area, Color color) {
    const auto corner = [&](Vector2 uv) {
        return BatchVertex{WithZ(area.Min() + Scale(area.Size(), uv)), ToColor32(color), uv};
    };
    return {corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0})};
}

void Paint(Painter painter, const Quad& corners, const Batch& batch) {
    if (const Camera* camera = Camera::Current()) camera->DescribeTo(painter.uniforms);
    BatchBuffer& buffer = State().quad;
    // The buffer still holds the quad of the previous call, which would otherwise be drawn again.
    buffer.Clear();
    buffer.AppendQuad(corners[0], corners[1], corners[2], corners[3]);
    painter.Draw(buffer, batch);
}

}  // namespace

RenderTexture* Graphics::ActiveTarget() {
    return State().activeTarget.Get();
}

void Graphics::SetActiveTarget(RenderTexture* target) {
    State().activeTarget = target;
}

RenderTexture& Graphics::DrawTarget() {
    return ActiveTarget() ? *ActiveTarget() : Screen::Target();
}

void Graphics::Blit(Texture& source, RenderTexture* destination, const Material* material) {
    if (&source == destination) throw Error("a texture cannot be copied onto itself");
    Painter painter = Painter::InUnitSquare(destination ? *destination : Screen::Target());
    if (!material) painter.replacementShader = Shader::Find("Hidden/Copy");
    Paint(painter, QuadOver({0, 0, 1, 1}, Color::white), {.material = material, .texture = &source});
}

void Graphics::DrawQuad(const Material& material, const Quad& corners) {
    Paint(Painter::InUnitSquare(DrawTarget()), corners, {.material = &material});
}

int Graphics::DrawCalls() {
    return State().drawCalls;
}

void Graphics::CountDrawCall() {
    ++State().drawCalls;
}

void Graphics::ResetDrawCalls() {
    State().drawCalls = 0;
}

bool Gui::IsInPass() {
    return State().inGuiPass;
}

void Gui::BeginPass() {
    State().inGuiPass = true;
    // EndPass leaves the tint as it was, so a tint set in one pass would carry into the next
    // without this.
    SetTint(Color::white);
}

void Gui::EndPass() {
    State().inGuiPass = false;
}

Color Gui::Tint() {
    return State().guiTint;
}

void Gui::SetTint(Color tint) {
    State().guiTint = tint;
}

void Gui::DrawTexture(const Rect& area, Texture& texture) {
    if (!IsInPass()) throw Error("Gui.DrawTexture can be called only from OnGUI");
    // The tint travels in the vertex colours, so a later SetTint does not alter this quad.
    Paint(Painter::InPixels(Screen::Target()), QuadOver(area, Tint()), {.texture = &texture});
}

}  // namespace Engine
