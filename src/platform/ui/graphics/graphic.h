#pragma once

#include "platform/binding/callback.h"
#include "platform/ui/graphics/ui_renderer.h"
#include "platform/ui/rects/ui_component.h"

namespace Engine {

class Canvas;

/// Something that a canvas draws and pointers can hit; by itself, a rectangle of one colour. An object shows only its
/// first enabled graphic. Masks above it always apply.
class Graphic : public UiComponent, public RectListener {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    /// Null while the graphic uses the default UI shader.
    Material* GetMaterial() const;
    void SetMaterial(Material* material);
    /// Null for plain white.
    virtual Texture* MainTexture() const { return nullptr; }

    UiRenderer& GetRenderer() { return renderer_; }
    const UiRenderer& GetRenderer() const { return renderer_; }
    /// The nearest canvas; null outside any.
    Canvas* GetCanvas() const;
    /// A local point, and the local rectangle, on the pixel grid if the canvas is pixel perfect.
    Vector2 PixelAdjustedPoint(Vector2 point) const;
    Rect PixelAdjustedRect() const;

    // Requests for this frame's UI rebuild. They do nothing unless the graphic is active and enabled.

    virtual void SetVerticesDirty();
    void SetLayoutDirty();
    void SetMaterialDirty();
    void SetAllDirty();
    /// Has a mesh that the graphic filled earlier filled again, without any notice: its surroundings have changed.
    void RefillMesh();

    /// Hands the material and the main texture to the renderer.
    virtual void UpdateMaterial();
    /// Asked before a screen point inside the rectangle counts as a hit.
    virtual bool AcceptsPointer(Vector2 /*screenPoint*/, const Camera* /*camera*/) const { return true; }

    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override;
    void OnRectChanged() override;
    void OnParentChanged() override { RefillMesh(); }

    bool raycastTarget = true;
    /// Raised inside SetVerticesDirty and SetLayoutDirty.
    CallbackList<> onVerticesDirty;
    CallbackList<> onLayoutDirty;
    /// Whether a change of the graphic now tells no one: nothing listens to its dirtying.
    bool TellsNoOne() const { return onVerticesDirty.ReachesNoOne() && onLayoutDirty.ReachesNoOne(); }

protected:
    /// Adds the graphic's triangles to an empty mesh. The mesh modifiers of the object run afterwards.
    virtual void FillMesh(UiMesh& mesh);

private:
    friend class UiPass;

    void Queue();
    void RebuildMeshIfDirty();

    UiRenderer renderer_;
    Color color_ = Color::white;
    Handle<Material> material_;
    bool queued_ = false;
    bool meshIsDirty_ = false;
    bool hasFilledMesh_ = false;
};

}  // namespace Engine
