/*
 * Turns a row of points into quads that face the camera. The line and the trail each gather
 * world-space points in Generate and pass them to AppendRibbon, which writes one quad for each gap
 * between neighbours. A line's points stay until they are set again, while a trail lays and drops
 * its own in LateUpdate. When it draws, an emitting trail puts the object's present position ahead
 * of the laid points, so that the band reaches the object between layings.
 */
#include "platform/particles/ribbon_renderers.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/runtime/time.h"
#include "platform/scene/transform.h"

namespace Engine {

namespace {

void AppendRibbon(BatchBuffer& buffer, std::vector<Vector3> points, const RibbonStyle& style, const Camera& camera) {
    // A point that repeats has no direction, and would pinch the band.
    points.erase(std::unique(points.begin(), points.end(), Near<Vector3>), points.end());
    // With one point, `last` would be 0 and `along` would divide by it; with none, `last` would
    // wrap around.
    if (points.size() < 2) return;

    const Vector3 eye = camera.GetTransform().Position(), forward = camera.GetTransform().Forward();
    const size_t last = points.size() - 1;
    BatchVertex lastLow, lastHigh;
    for (size_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        // An inner point takes its direction from the neighbours on both sides, so adjoining quads
        // share an edge there. An end point stands in for its own missing neighbour.
        const Vector3 direction = points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1];
        // Half the width goes to each side: between widths 1 and 3, the midpoint has width 2 and
        // lies 1 from either edge.
        const Vector3 side = Normalized(Cross(camera.orthographic ? forward : points[i] - eye, direction)) *
                             (Math::Lerp(style.startWidth, style.endWidth, along) / 2);
        const Color32 color = ToColor32(style.colorGradient.Evaluate(along));
        const BatchVertex low{points[i] - side, color, {along, 0}, {}}, high{points[i] + side, color, {along, 1}, {}};
        if (i > 0) buffer.AppendQuad(lastLow, lastHigh, high, low);
        lastLow = low;
        lastHigh = high;
    }
}

}  // namespace

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
    if (std::ssize(positions) > kMostPoints) throw Error("a line has at most {} points", kMostPoints);
    positions_ = std::move(positions);
}

void LineRenderer::Generate(BatchBuffer& buffer, const Camera& camera) {
    std::vector<Vector3> points = positions_;
    if (!useWorldSpace) {
        for (Vector3& point : points) point = GetTransform().TransformPoint(point);
    }
    AppendRibbon(buffer, std::move(points), *this, camera);
}

void TrailRenderer::LateUpdate() {
    // Written as a negation so that a NaN time clears the trail too.
    if (!(time > 0)) return Clear();
    const double now = Time::PreciseGameTime();
    // The oldest are at the back. Stopping below the limit leaves room for the point that may be
    // laid next.
    while (!points_.empty() && (now - points_.back().laidAt > time || PointCount() >= LineRenderer::kMostPoints))
        points_.pop_back();

    const Vector3 position = GetTransform().Position();
    if (emitting && (points_.empty() || Distance(position, points_.front().position) > minVertexDistance))
        points_.push_front({position, now});
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::Generate(BatchBuffer& buffer, const Camera& camera) {
    std::vector<Vector3> points;
    if (emitting) points.push_back(GetTransform().Position());
    for (const Point& point : points_) points.push_back(point.position);
    AppendRibbon(buffer, std::move(points), *this, camera);
}

}  // namespace Engine
