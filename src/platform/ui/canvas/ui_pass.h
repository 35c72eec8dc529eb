#pragma once

#include <vector>

#include "platform/object/handle.h"

namespace Engine {

class Canvas;
class ContentSizeFitter;
class Graphic;

/// The frame's UI rebuild: however often something was dirtied, it is laid out, filled and batched once, here.
class UiPass {
public:
    static UiPass& Get();

    /// The frame loop's step. It may also be run earlier, to bring everything up to date at once.
    void Run();

    /// The enabled canvases, in the order in which they were enabled.
    const std::vector<Handle<Canvas>>& Canvases() const { return canvases_; }
    /// How many layouts, meshes and canvases have been rebuilt so far.
    int RebuildCount() const { return rebuildCount_; }

    // For the toolkit's own components.

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Queue(ContentSizeFitter& fitter);
    void Queue(Graphic& graphic);
    void CountRebuild() { ++rebuildCount_; }

private:
    void RebuildLayouts();
    void RebuildGraphics();

    std::vector<Handle<Canvas>> canvases_;
    std::vector<Handle<ContentSizeFitter>> fitters_;
    std::vector<Handle<Graphic>> graphics_;
    int rebuildCount_ = 0;
    bool running_ = false;
};

}  // namespace Engine
