#pragma once

#include "platform/object/handle.h"
#include "platform/render/bitmap.h"

namespace Engine {
class Texture2D;
}

namespace Velk {

/// What each cell of the fog remembers, and the texture that shows it to the shader: red where the cell was explored
/// before the latest update, green where it is visible now, blue where it was visible at the previous update.
class FOWMaskTexture {
public:
    /// Raises for a size that no texture can have.
    FOWMaskTexture(int width, int height);

    int Width() const { return cells_.Width(); }
    int Height() const { return cells_.Height(); }
    /// Null until the first upload.
    Engine::Texture2D* Texture() const;

    /// Marks a cell of the grid for the update in progress.
    void SetAsVisible(int x, int y);
    /// Ends the update: the marked cells are the visible ones. One that marked nothing keeps the old view.
    void MarkAsUpdated();
    /// Uploads the cells if they have changed. Returns whether an update has ended since the last upload.
    bool RefreshTexture();
    /// Sees an update at once, before its upload. False outside the grid.
    bool IsVisible(int x, int y) const;

    /// Destroys the texture.
    void Release();

private:
    enum class UpdateMark { None, Changed, EndUpdate };

    Engine::Bitmap cells_;
    std::vector<std::uint8_t> marked_;
    UpdateMark mark_ = UpdateMark::None;
    Engine::Handle<Engine::Texture2D> texture_;
};

}  // namespace Velk
