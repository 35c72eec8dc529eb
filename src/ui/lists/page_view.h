#pragma once

#include "platform/math/animation_curve.h"
#include "ui/lists/scroll_list.h"

namespace Velk {

/// Makes a scroll view snap to the active children of its content, and scales each by its distance in pages.
class PageView : public Engine::Component, public Engine::DragHandler {
public:
    bool CheckIsDraging() const { return isDrag_; }
    /// -1 during a drag.
    int GetTargetIndex() const { return isDrag_ ? -1 : targetIndex_; }
    void SetTargetIndex(int index) { targetIndex_ = index; }
    void RemoveListener() { dragHandler = endDragHandler = {}; }

    void OnEnable() override;
    void Update() override;
    void OnBeginDrag(Engine::PointerEvent&) override { isDrag_ = true; }
    void OnDrag(Engine::PointerEvent&) override;
    void OnEndDrag(Engine::PointerEvent&) override;

    Engine::Handle<Engine::ScrollView> scroll;  ///< When empty, the one on the object.
    Framework::ScrollDir dire = Framework::ScrollDir::Horizontal;
    float startNormalized = 0, endNormalized = 0;  ///< Of the first page and of the last.
    float smoothSpeed = 0.1f;
    float oneChildStep = 0.3f;                           ///< How far a single page can be pulled.
    float scrollOtherPageRatio = 0.5f;                   ///< How much of a page a drag must pass to change it.
    Engine::AnimationCurve scaleCurve;                   ///< Without keys, pages are not scaled.
    Engine::ScriptFunction dragHandler, endDragHandler;  ///< Both get a page.

private:
    virtual int ItemsPerPage() const { return 1; }

    std::vector<Engine::Transform*> Pages() const;
    float Position() const { return scroll->NormalizedPosition()[static_cast<int>(dire)]; }
    float Step(int pages) const;
    int PageUnderView() const;
    float NextPosition(int pages);

    int targetIndex_ = 0;
    bool isDrag_ = false;
};

/// A page view that shows one item at a time.
class UIElasticScroll final : public PageView {};

/// For a view that shows several items at once.
class UIElasticScrollV2 final : public PageView {
public:
    int showNumPerPage = 1;

private:
    int ItemsPerPage() const override { return std::max(1, showNumPerPage); }
};

}  // namespace Velk
