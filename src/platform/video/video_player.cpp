/*
 * Steps a movie once per update and passes its changes on as callbacks, and draws its current
 * picture as two centred quads in one buffer: black over the whole screen, then the picture on
 * top.
 */
#include "platform/video/video_player.h"

#include <algorithm>

#include "platform/render/painter.h"
#include "platform/render/screen.h"
#include "platform/render/texture_2d.h"

namespace Engine {

namespace {

constexpr std::size_t kIndicesPerQuad = 6;

void AppendCentredQuad(BatchBuffer& buffer, Vector2 size, Color32 color) {
    const auto corner = [&](float u, float v) {
        const Rect screen = Screen::Area();
        return BatchVertex{
            {screen.width / 2 + (u - 0.5f) * size.x, screen.height / 2 + (v - 0.5f) * size.y, 0}, color, {u, v}};
    };
    buffer.AppendQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

}  // namespace

void VideoPlayer::Play() {
    // Only a closed movie is opened here, so playing after a pause does not open the file again.
    if (movie_.GetState() == Movie::State::Closed) Prepare();
    movie_.Play();
}

void VideoPlayer::Update() {
    const Movie::Change change = movie_.Step();
    if (change == Movie::Change::Prepared) prepared();
    if (change == Movie::Change::Finished) ended();
}

void VideoPlayer::OnDisable() {
    StopDrawing();
    Stop();
}

void VideoPlayer::DrawBatches(Painter& painter) {
    Texture2D* picture = movie_.Picture();
    // Without a picture not even the black quad is drawn, so whatever lies beneath stays visible.
    if (!picture) return;
    const Rect screen = Screen::Area();
    const Vector2 size{static_cast<float>(picture->Width()), static_cast<float>(picture->Height())};

    quads_.Clear();
    AppendCentredQuad(quads_, {screen.width, screen.height}, {0, 0, 0, 255});
    // The smaller ratio keeps the whole picture visible: 1920x1080 on a 960x1080 screen gives
    // min(0.5, 1), so 960x540 with 270 black above and below.
    AppendCentredQuad(quads_, size * std::min(screen.width / size.x, screen.height / size.y), {255, 255, 255, 255});
    painter.Draw(quads_, {.indexCount = kIndicesPerQuad, .texture = &Texture2D::White()});
    painter.Draw(quads_, {.firstIndex = kIndicesPerQuad, .texture = picture});
}

}  // namespace Engine
