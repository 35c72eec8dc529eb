#pragma once

#include "platform/ui/controls/scroll_view.h"

namespace Framework {

/// Also the axis along which a list scrolls.
enum class ScrollDir { Horizontal = 0, Vertical = 1 };

/// A view that asks for more is a mistake, and would swamp the scene.
constexpr int kMostCellsInView = 20'000;

/// Up to this length a float tells every whole unit of a content apart; along a longer one the places of the cells
/// would round onto one another, stacking some cells and losing others.
constexpr double kLongestContent = 16'777'216;
/// Raises for a content that is longer, or no number.
void RequireExactLength(double length);

/// One scene object under a list's content, reused for one item after another.
struct ScrollCell final : Engine::Shared {
    explicit ScrollCell(Engine::Transform& parent);

    Engine::Handle<Engine::RectTransform> rect;
    int cellIndex = -1, prevIndex = -1;
    int type = 0;
    bool queued = false;  ///< Waiting in its list's queue to be filled.
};

/// What the recycled lists share. A list sits on the object of a scroll view, whose rectangle is the view. The
/// content's pivot is its top-left corner, and offsets count right and down from there.
class ScrollList : public Engine::UiComponent {
public:
    static constexpr Engine::Vector2 DefaultScrollPos{0, 1};

    /// Both raise when it is missing.
    Engine::ScrollView& Scroll() const { return *Engine::Handle(GetComponent<Engine::ScrollView>()); }
    Engine::RectTransform& Content() const { return *Scroll().content; }

    bool HasInit() const { return hasInit_; }
    ScrollDir Direction() const { return direction_; }
    int Axis() const { return static_cast<int>(direction_); }
    int CrossAxis() const { return 1 - Axis(); }

    float ViewLength(int axis) const { return GetRectTransform().LocalRect().Size()[axis]; }
    float ContentLength(int axis) const { return Content().LocalRect().Size()[axis]; }
    /// How far the content can move; 0 when it is no longer than the view.
    float ScrollRange(int axis) const { return std::max(0.0f, ContentLength(axis) - ViewLength(axis)); }
    float Offset(int axis) const;
    /// The normalized position at an offset, kept within the ends.
    float PositionAt(int axis, float offset) const;

    Engine::Vector2 NormalizedScrollPos() const { return Scroll().NormalizedPosition(); }
    virtual void SetNormalizedScrollPos(Engine::Vector2 position) { Scroll().SetNormalizedPosition(position); }
    void SetOffset(int axis, float offset);

    /// Brings the cells in line with the scroll position, once the list is initialised.
    void OnScrollRectValueChange(Engine::Vector2 = {});

protected:
    /// Starts to follow the scroll view. If it does already, it logs that `className` may not, and gives false.
    bool Attach(ScrollDir direction, std::string_view className);
    void Detach();
    void RequireInit() const;
    /// Sets the content's size delta along the direction.
    void SetContentLength(float length) const;

    bool hasInit_ = false;

private:
    virtual void FollowScroll() = 0;

    ScrollDir direction_ = ScrollDir::Horizontal;
};

}  // namespace Framework
