#pragma once

#include <deque>

#include "platform/math/gradient.h"
#include "platform/render/generated_renderer.h"

// Bands along a row of points, turned towards the camera.
namespace Engine {

/// The look of a band from its first point to its last. The texture's u runs from 0 to 1 the same way.
struct RibbonStyle {
    float startWidth = 1, endWidth = 1;  ///< In world units.
    Gradient colorGradient;
};

/// Draws a strip through the points given, in the object's space or, with `useWorldSpace`, in the world's.
class LineRenderer final : public GeneratedRenderer, public RibbonStyle {
public:
    static constexpr int kMostPoints = 16'384;

    const std::vector<Vector3>& Positions() const { return positions_; }
    /// Raises for more than kMostPoints.
    void SetPositions(std::vector<Vector3> positions);

    bool useWorldSpace = false;

private:
    void Generate(BatchBuffer& buffer, const Camera& camera) override;

    std::vector<Vector3> positions_{Vector3::zero, Vector3::forward};
};

/// All the settings of a trail, as one value that can be copied to another.
struct TrailSettings : RibbonStyle {
    float time = 5;  ///< How long a point lasts, in game time. There is no trail unless it is above 0.
    float minVertexDistance = 0.1f;
    bool emitting = true;
};

/// Draws the way that its object has come, starting at the object. Disabling it forgets the way.
class TrailRenderer final : public GeneratedRenderer, public TrailSettings {
public:
    void Clear() { points_.clear(); }
    int PointCount() const { return static_cast<int>(points_.size()); }

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Point {
        Vector3 position;
        double laidAt;
    };

    void Generate(BatchBuffer& buffer, const Camera& camera) override;

    std::deque<Point> points_;  ///< The newest first.
};

}  // namespace Engine
