/*
 * Holds the fog's state for each cell in three colour channels and uploads it as a texture.
 * SetAsVisible collects marks on the side, MarkAsUpdated moves them into the cells, and
 * RefreshTexture sends the cells to the texture, with `mark_` telling each step what the one
 * before did.
 */
#include "world/fog/fow_mask_texture.h"

#include "platform/render/texture_2d.h"

namespace Velk {

namespace {

// The order is that of the bytes in a pixel: IsVisible reads `kVisible` as green, so the two must
// change together.
enum Channel { kExplored, kVisible, kWasVisible, kChannelCount };

constexpr std::uint8_t kOn = 255;

}  // namespace

FOWMaskTexture::FOWMaskTexture(int width, int height)
    : cells_(width, height, Engine::PixelFormat::Rgb24), marked_(cells_.Bytes().size() / kChannelCount) {}

Engine::Texture2D* FOWMaskTexture::Texture() const {
    return texture_.Get();
}

void FOWMaskTexture::SetAsVisible(int x, int y) {
    // Not range-checked: the caller keeps x and y inside the grid. At a width of 100, cell (3, 2)
    // is entry 203.
    marked_[x + Width() * y] = kOn;
    mark_ = UpdateMark::Changed;
}

void FOWMaskTexture::MarkAsUpdated() {
    if (mark_ != UpdateMark::Changed) {
        mark_ = UpdateMark::EndUpdate;
        return;
    }
    std::uint8_t* cell = cells_.Bytes().data();
    for (std::uint8_t& marked : marked_) {
        // The old visible value has to be read twice before it is overwritten. A cell seen in one
        // update only goes from (0, 255, 0) to (255, 0, 255) and then to (255, 0, 0).
        cell[kExplored] |= cell[kVisible];
        cell[kWasVisible] = cell[kVisible];
        cell[kVisible] = std::exchange(marked, 0);
        cell += kChannelCount;
    }
}

bool FOWMaskTexture::RefreshTexture() {
    // After an update that marked no cell this returns true without an upload; with no update
    // since the last upload it returns false.
    if (mark_ != UpdateMark::Changed) return mark_ == UpdateMark::EndUpdate;
    if (texture_) {
        texture_->Replace(cells_);
    } else {
        texture_ = Engine::Create<Engine::Texture2D>(cells_);
        texture_->wrapMode = Engine::WrapMode::Clamp;
    }
    mark_ = UpdateMark::None;
    return true;
}

bool FOWMaskTexture::IsVisible(int x, int y) const {
    // Reads the cells of the last update, not marks still being collected. A cell outside the grid
    // is not visible.
    return cells_.Contains(x, y) && cells_.Get(x, y).g == kOn;
}

void FOWMaskTexture::Release() {
    Engine::Destroy(std::exchange(texture_, {}).Get());
}

}  // namespace Velk
