#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

/// Shows a picture file in its object's UI image, as a guide for laying out a screen.
class ReferencePicture : public Engine::Component {
public:
    const std::string& SprPath() const { return sprPath_; }
    /// Loads another file, takes its size and renames the object as a reminder to delete it; before the component has
    /// awoken, that waits until it does. A missing file is logged and shows no picture; a damaged one raises.
    void SetSprPath(std::string path);

    /// The name without its ending; empty for a path without a folder or an ending.
    static std::string GetFileName(std::string_view path);

    /// Whether the object has been moved or resized since SaveLayout.
    bool HasLayoutChanged() const { return CurrentLayout() != savedLayout_; }
    void SaveLayout() { savedLayout_ = CurrentLayout(); }

    void Awake() override;

private:
    struct Layout {
        Engine::Vector3 position{-1, -1, 0};
        Engine::Vector2 size;

        bool operator==(const Layout&) const = default;
    };

    Layout CurrentLayout() const;
    void Show(const std::string& path);

    std::string sprPath_;
    Layout savedLayout_;
};
