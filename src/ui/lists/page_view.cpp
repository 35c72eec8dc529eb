/*
 * Moves a scroll view towards a target page, or lets a drag pull it within limits, and scales the
 * pages to match. Update asks NextPosition for the position in each frame, while the drag events
 * only switch the mode and choose the target through PageUnderView. Step, the normalized distance
 * between neighbouring pages, underlies all of this and is negative when the end lies below the
 * start.
 */
#include "ui/lists/page_view.h"

#include "platform/runtime/time.h"

namespace Velk {

using namespace Engine;

void PageView::OnEnable() {
    if (!scroll) scroll = GetComponent<ScrollView>();
    isDrag_ = false;
    targetIndex_ = PageUnderView();
}

std::vector<Transform*> PageView::Pages() const {
    std::vector<Transform*> pages = scroll->content ? scroll->content->Children() : std::vector<Transform*>();
    // Page numbers count active children only, so switching one off renumbers those after it.
    std::erase_if(pages, [](const Transform* page) { return !page->GetSceneObject().IsActiveSelf(); });
    return pages;
}

float PageView::Step(int pages) const {
    if (pages == 1) return oneChildStep;
    // From 0 to 1, five pages shown singly are 0.25 apart; shown three at a time they have two
    // steps of 0.5.
    return pages > ItemsPerPage() ? (endNormalized - startNormalized) / static_cast<float>(pages - ItemsPerPage()) : 0;
}

// Leaving the present target takes `scrollOtherPageRatio` of a page, either way; elsewhere the nearest page counts.
int PageView::PageUnderView() const {
    const int pages = static_cast<int>(Pages().size()), last = pages - ItemsPerPage();
    if (pages < 2 || Step(pages) == 0) return 0;
    const float place = (Position() - startNormalized) / Step(pages);
    if (!(place > 0)) return 0;
    if (place >= static_cast<float>(last)) return last;

    const int before = static_cast<int>(place);
    const float past = place - static_cast<float>(before), ratio = std::abs(scrollOtherPageRatio);
    // With a ratio of 0.3, a place of 1.4 gives page 2 when the target is 1, and 1.6 gives page 1
    // when the target is 2.
    if (targetIndex_ == before + 1) return 1 - past > ratio ? before : before + 1;
    return past > (targetIndex_ == before ? ratio : 0.5f) ? before + 1 : before;
}

void PageView::OnDrag(PointerEvent&) {
    if (!dragHandler) return;
    Debug::Log(fmt::format("dragHandler.CallAndDispose: {0}", targetIndex_));
    dragHandler(PageUnderView());
}

void PageView::OnEndDrag(PointerEvent&) {
    // Cleared before the handler runs, so GetTargetIndex gives it the new page instead of -1.
    isDrag_ = false;
    targetIndex_ = PageUnderView();
    if (!endDragHandler) return;
    Debug::Log(fmt::format("endDragHandler.CallAndDispose: {0}", targetIndex_));
    endDragHandler(targetIndex_);
}

float PageView::NextPosition(int pages) {
    if (pages < (isDrag_ ? 1 : 2)) return startNormalized;
    if (isDrag_) {
        // A drag can pull one step past either end; the bounds are sorted because the start may be
        // the larger.
        const float first = startNormalized - Step(pages), last = endNormalized + Step(pages);
        return Math::Clamp(Position(), std::min(first, last), std::max(first, last));
    }
    if (targetIndex_ < 0 || targetIndex_ >= pages) targetIndex_ = 0;
    return Math::Lerp(Position(), startNormalized + Step(pages) * static_cast<float>(targetIndex_),
                      smoothSpeed * Time::DeltaTime());
}

void PageView::Update() {
    const std::vector<Transform*> pages = Pages();
    const int count = static_cast<int>(pages.size());
    scroll->SetNormalizedPosition(static_cast<int>(dire), NextPosition(count));
    if (scaleCurve.Keys().empty()) return;

    const float step = Step(count), unit = step == 0 ? 1 : std::abs(step);
    for (int i = 0; i < count; ++i) {
        // A single page keeps the scale for distance 0 even while it is pulled.
        const float distance =
            count == 1 ? 0 : std::abs(startNormalized + static_cast<float>(i) * step - Position()) / unit;
        pages[i]->SetLocalScale(Vector3::one * scaleCurve.Evaluate(distance));
    }
}

}  // namespace Velk
