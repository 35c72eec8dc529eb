/*
 * Draws a line through data points, and markers at event points, as quads in a UI mesh. UpdateData
 * stores the points with the visible window and marks the graphic dirty; FillMesh then sends each
 * point through Place to get its position in the rectangle.
 */
#include "ui/effects/line_chart.h"

namespace Velk {

using namespace Engine;

namespace {

constexpr float kIntervals = 8, kMarkerWidth = 5.53f;

void AddSegment(UiMesh& mesh, Vector2 from, Vector2 to, float width, Color color) {
    const Vector2 along = Normalized(to - from) * (width / 2);
    // Without a direction or a width there is no quad to build, and coordinates that are not
    // finite must not reach the mesh.
    if (along == Vector2{} || !IsFinite(from + along)) return;
    // A quarter turn of `along`, taken so that y is never negative: a line to the right and one to
    // the left both get a side pointing up.
    const Vector2 side = along.x > 0 ? Vector2{-along.y, along.x} : Vector2{along.y, -along.x};
    const auto corner = [&](Vector2 place) { return BatchVertex{WithZ(place), ToColor32(color)}; };
    mesh.AddQuad(std::array{corner(from + side), corner(to + side), corner(to - side), corner(from - side)});
}

void AddMarker(UiMesh& mesh, Vector2 center, Color color) {
    constexpr Vector2 kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // The edges are as thick as the square is wide, so they meet in the middle: the marker is
    // filled and measures 11.06 across, twice kMarkerWidth. The modulo closes the loop from the
    // last corner to the first.
    const auto corner = [&](int i) { return center + kCorners[i % 4] * (kMarkerWidth / 2); };
    for (int i = 0; i < 4; ++i) AddSegment(mesh, corner(i), corner(i + 1), kMarkerWidth, color);
}

}  // namespace

void DCDrawCurve::UpdateData(Points data, Points events, float vertStart, float vertInterval, float horiStart,
                             float horiInterval) {
    dcDatas = std::move(data);
    eventDatas = std::move(events);
    start_ = {horiStart, vertStart};
    interval_ = {horiInterval, vertInterval};
    SetAllDirty();
}

Vector2 DCDrawCurve::Place(Vector2 data) const {
    const Rect& area = GetRectTransform().LocalRect();
    const Vector2 offset = data - start_;
    // With a start of 0 and an interval of 20, a value of 40 lands at 40 / 20 / 8 = 0.25 of the
    // side. Nothing is clamped, so values outside the window fall outside the rectangle.
    return area.Min() + Scale(area.Size(), Vector2{offset.x / interval_.x, offset.y / interval_.y} / kIntervals);
}

void DCDrawCurve::FillMesh(UiMesh& mesh) {
    // Place divides by both intervals. Without data the events are not drawn either.
    if (dcDatas.empty() || interval_.x == 0 || interval_.y == 0) return;
    for (size_t i = 1; i < dcDatas.size(); ++i)
        AddSegment(mesh, Place(dcDatas[i - 1]), Place(dcDatas[i]), lineWidth, GetColor());
    for (size_t i = 0; i < eventDatas.size(); ++i) {
        AddMarker(mesh, Place(eventDatas[i]), colors.empty() ? GetColor() : colors[i % colors.size()]);
    }
}

}  // namespace Velk
