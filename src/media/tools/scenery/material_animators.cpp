/*
 * Animates sprite sheets, scrolling textures and colour blends by writing to a material as game
 * time passes. `Start` settles the random settings and stops a component that has no renderer;
 * `Update` then works out the current value and writes it if there is a material. The sprite sheet
 * keeps its place in a tile counter, the scroll derives its offset from the game clock, and the
 * blend adds up a time of its own.
 */
#include "media/tools/scenery/material_animators.h"

#include "media/effects/material_helpers.h"
#include "platform/math/random.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Framework {

using namespace Engine;
using Velk::OwnMaterialBeside;

namespace {

// A middle of 2 and a width of 1 draw from 1.5 to 2.5.
float Scattered(float middle, float width) {
    return width == 0 ? middle : Random::Range(middle - width / 2, middle + width / 2);
}

}  // namespace

void FrameAnimator_ForArtist::Start() {
    if (!GetComponent<Renderer>()) {
        playing_ = false;
        GetSceneObject().SetActive(false);
    } else if (column == 0) {
        // `ShowTile` divides by `column`, so `Update` must not reach it with a zero.
        playing_ = false;
        Debug::LogError(GetTransform().Path() + ": a sprite sheet needs at least one column");
    } else if (delayTime > 0) {
        CallLater(delayTime, [this] {
            GetSceneObject().SetActive(true);
            ShowTile();
        });
        GetSceneObject().SetActive(false);
    } else {
        ShowTile();
    }
}

void FrameAnimator_ForArtist::Update() {
    const float frameTime = 1 / fps;
    if (!playing_ || (carriedTime_ += Time::DeltaTime()) < frameTime) return;
    // Keeps the excess for the next frame. At 10 fps, a frame of 0.25 seconds shows one tile and
    // carries 0.15, so the next frame shows another at once.
    carriedTime_ -= frameTime;
    ShowTile();
}

void FrameAnimator_ForArtist::ShowTile() {
    // Tested before a tile is drawn rather than after the last one, so that the last tile stays up
    // for its full time.
    if (!isLoop && completedPlays_ >= playTimes) {
        playing_ = false;
        return GetSceneObject().SetActive(false);
    }
    if (Material* material = OwnMaterialBeside(*this)) {
        const Vector2 size{1 / static_cast<float>(column), 1 / static_cast<float>(row)};
        // Rows count from the top but texture offsets from the bottom. With 4 columns and 2 rows,
        // tile 5 is in column 1 of the lower row: `place` is (1, 2) and the offset (0.25, 0).
        const Vector2 place{static_cast<float>(tile_ % column), static_cast<float>(tile_ / column + 1)};
        material->SetTextureOffset("_MainTex", {place.x * size.x, 1 - place.y * size.y});
        material->SetTextureScale("_MainTex", size);
    }
    if (++tile_ < int64_t{column} * row) return;
    tile_ = 0;
    ++completedPlays_;
}

void ScrollMaterialUV_ForArtist::Start() {
    if (!GetComponent<Renderer>()) return SetEnabled(false);
    startOffset_ = {isOffsetXRandom ? Random::Value() : 0, isOffsetYRandom ? Random::Value() : 0};
    scrollSpeed_X = Scattered(scrollSpeed_X, Random_X);
    scrollSpeed_Y = Scattered(scrollSpeed_Y, Random_Y);
}

void ScrollMaterialUV_ForArtist::Update() {
    const auto scrolled = [](float start, float speed) {
        // The whole textures are dropped before the value is narrowed to float, so the scroll
        // stays smooth however long the game runs.
        return static_cast<float>(std::fmod(Time::PreciseGameTime() * speed + start, 1));
    };
    if (Material* material = OwnMaterialBeside(*this)) {
        material->SetTextureOffset("_MainTex",
                                   {scrolled(startOffset_.x, scrollSpeed_X), scrolled(startOffset_.y, scrollSpeed_Y)});
    }
}

void ShiftMaterialColor_ForArtist::Start() {
    if (!GetComponent<Renderer>()) return SetEnabled(false);
    if (randomTime > 0) offsetTime = Scattered(offsetTime, randomTime);
}

void ShiftMaterialColor_ForArtist::Update() {
    // `offsetTime` is both the setting for where the curve starts and the running clock, so its
    // value changes during play.
    const float blend = curve.Evaluate(offsetTime += Time::DeltaTime());
    const Color color = Color::FromHsv(Math::Lerp(h0, h1, blend), Math::Lerp(s0, s1, blend), v);
    if (Material* material = OwnMaterialBeside(*this))
        material->SetMainColor(color.WithAlpha(Math::Lerp(a0, a1, blend)));
}

}  // namespace Framework
