/*
 * Lays out a scrolling tree of roots and their children and fills the cells that are in view. Each
 * change of the list or of a ratio runs UpdateCells, which calls CalculateAllCellsPosition to turn
 * roots_ into blocks_, then VisibleIndices to pick records, then UpdateCell to fill them. One
 * running index numbers each root followed by its children, and blocks_ maps it back to a root and
 * a node. Open animates a ratio by repeating this update at each step of its tween.
 */
#include "ui/lists/tree_loop.h"

#include <algorithm>

#include "core/logging/clogger.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/mask.h"

namespace Framework {

using namespace Engine;

namespace {

// Measured with every root open, the longest that the tree can be.
void RequireUsable(const TreeLoop::Roots& roots) {
    // The running indices are ints, so the count is summed in 64 bits and stopped long before an
    // int could overflow.
    constexpr int64_t kMostNodes = 10'000'000;
    int64_t nodes = 0;
    double length = 0;
    for (const auto& root : roots) {
        if (!root) throw Error("a root record is missing");
        if ((nodes += int64_t{root->childNodeCount} + 1) > kMostNodes)
            throw Error("a tree has at most {} nodes", kMostNodes);
        length += root->length + static_cast<double>(root->childNodeLength) * root->ChildLines();
    }
    RequireExactLength(length);
}

// A cell that was never cut gets no Image or Mask. Once added, the two stay on the cell and are
// switched on and off, since a pooled cell can serve a cut line now and a whole one later.
void SetMasked(SceneObject& cell, bool masked) {
    if (!masked && !cell.GetComponent<Mask>()) return;
    cell.GetOrAddComponent<Image>().SetEnabled(masked);
    auto& mask = cell.GetOrAddComponent<Mask>();
    mask.showMaskGraphic = false;
    mask.SetEnabled(masked);
}

}  // namespace

TreeRootInfo::TreeRootInfo(int ofType, int ofIndex, int rootLength, int childType, int childLength,
                           int childCountEachLine, int childCount, bool isExpanded)
    : TreeNodeInfo(ofType, ofIndex, ofType, ofIndex, rootLength),
      ChildMaskRatio(isExpanded ? 1 : 0),
      childNodeType(childType),
      childNodeLength(childLength),
      childNodeCountEachLine(childCountEachLine),
      childNodeCount(std::max(0, childCount)) {
    if (childCount < 0) CLogger::LogError("nodeCount >= 0 not satisfy");
    // ChildLines and FillNode divide by this count, so it must be positive wherever there are
    // children. Without children ChildLines returns 0 before it divides.
    if (childCount > 0 && childCountEachLine < 1)
        throw Error("a line needs a child at least, not {}", childCountEachLine);
}

std::shared_ptr<TreeRootInfo> TreeRootInfo::Read(const ScriptTable& table) {
    const auto number = [&](std::string_view key) { return table.Get<int>(key); };
    return std::make_shared<TreeRootInfo>(number("rootType"), number("rootIndex"), number("rootLength"),
                                          number("childNodeType"), number("childNodeLength"),
                                          number("childNodeCountEachLine"), number("childNodeCount"),
                                          table.Get<bool>("isExpanded"));
}

// Opening from the far end, the lines that are still hidden wait at the start, and the others follow the root.
float TreeLoop::Block::LineStart(int line) const {
    const float hiddenLines = ratio < 0 ? static_cast<float>(root->ChildLines()) * (ratio + 1) : 0;
    return start + static_cast<float>(root->length) +
           std::max(0.0f, static_cast<float>(line) - hiddenLines) * static_cast<float>(root->childNodeLength);
}

float TreeLoop::Block::LineShare(int line) const {
    const int lines = root->ChildLines();
    return std::abs(ratio) * static_cast<float>(lines) - static_cast<float>(ratio < 0 ? lines - 1 - line : line);
}

void TreeLoop::Init(ScrollDir direction, Roots roots, Handlers handlers) {
    // Checked before Attach, so that unusable roots raise while the list is still untouched.
    RequireUsable(roots);
    if (!Attach(direction, "TreeLoop")) return;
    handlers_ = std::move(handlers);
    UpdateTreeInfoList(std::move(roots));
}

void TreeLoop::UpdateTreeInfoList(Roots roots) {
    RequireInit();
    RequireUsable(roots);
    roots_ = std::move(roots);
    // The old cells are pooled first, because the same index may now stand for another record of
    // another type.
    UpdateCells(true, true);
}

void TreeLoop::CalculateAllCellsPosition() {
    blocks_.clear();
    float start = 0;
    int index = 0;
    for (const auto& root : roots_) {
        // NaN is taken as closed, since a clamp does not reliably remove it and it would spoil the
        // start of every later root.
        const float ratio = std::isnan(root->ChildMaskRatio) ? 0 : Math::Clamp(root->ChildMaskRatio, -1.0f, 1.0f);
        blocks_.push_back({root, start, ratio, index});
        start += static_cast<float>(root->length) +
                 static_cast<float>(root->childNodeLength) * static_cast<float>(root->ChildLines()) * std::abs(ratio);
        // A root with 3 children at index 0 takes indices 0 to 3, so the next root gets 4. Closed
        // children keep their indices, which therefore do not shift when a root opens.
        index += 1 + root->childNodeCount;
    }
    SetContentLength(start);
}

// Blocks, lines and nodes are walked in order, which gives the rising indices that the binary
// search in UpdateVisualCells depends on. A cut line is tested with its full length, so it may be
// listed slightly before it reaches the view.
std::vector<int> TreeLoop::VisibleIndices() const {
    std::vector<int> visible;
    for (const Block& block : blocks_) {
        const TreeRootInfo& root = *block.root;
        if (IsInView(block.start, static_cast<float>(root.length))) visible.push_back(block.index);
        if (block.ratio == 0 || root.childNodeLength <= 0) continue;
        for (int line = 0; line < root.ChildLines(); ++line) {
            if (block.LineShare(line) <= 0 ||
                !IsInView(block.LineStart(line), static_cast<float>(root.childNodeLength)))
                continue;
            const int first = line * root.childNodeCountEachLine;
            // The difference is compared, because first plus a very large count for each line
            // could overflow an int.
            for (int node = first; node < root.childNodeCount && node - first < root.childNodeCountEachLine; ++node)
                visible.push_back(block.index + 1 + node);
        }
    }
    return visible;
}

void TreeLoop::UpdateCell(int index) {
    // Finds the last block that starts at or before the index: with blocks at 0 and 4, index 3
    // belongs to the first one, as node 2. The block is copied, as a handler may lay out the list
    // again and replace blocks_ while the fill is still using it.
    const Block block = *std::prev(std::ranges::upper_bound(blocks_, index, {}, &Block::index));
    index == block.index ? FillRoot(block) : FillNode(block, index - block.index - 1);
}

void TreeLoop::FillRoot(const Block& block) {
    const TreeRootInfo& root = *block.root;
    RectTransform& cell = CellFor(block.index, root.type);
    cell.SetName(fmt::format("Root{0}", root.rootIndex));
    // A pooled cell may still be masked from a cut line when roots and children share a cell type.
    SetMasked(cell.GetSceneObject(), false);
    Place(cell, block.start, static_cast<float>(root.length), 0, ContentLength(CrossAxis()));
    handlers_.fillRoot(&cell, root.type, root.rootIndex);
    handlers_.fill(cell, root.type, root.rootIndex, -1);
}

void TreeLoop::FillNode(const Block& block, int node) {
    const TreeRootInfo& root = *block.root;
    const int line = node / root.childNodeCountEachLine, column = node % root.childNodeCountEachLine;
    const float share = std::min(block.LineShare(line), 1.0f);
    const float width = ContentLength(CrossAxis()) / static_cast<float>(root.childNodeCountEachLine);

    RectTransform& cell = CellFor(block.index + 1 + node, root.childNodeType);
    cell.SetName(fmt::format("Node_{0}_{1}", root.rootIndex, node));
    SetMasked(cell.GetSceneObject(), share < 1);
    Place(cell, block.LineStart(line), share * static_cast<float>(root.childNodeLength),
          width * static_cast<float>(column), width);
    handlers_.fillNode(&cell, root.childNodeType, root.rootIndex, node);
    handlers_.fill(cell, root.childNodeType, root.rootIndex, node);
}

// The position is that in the list, not the record's rootIndex. The ratio is stored as given and
// clamped at the next layout.
void TreeLoop::Open(int root, float ratio, bool hasTransition, float time, Callback<> onComplete) {
    RequireInit();
    if (root < 0 || root >= std::ssize(roots_)) throw Error("the tree has no root {}", root);
    // The earlier animation is stopped even when no new one follows, or it would overwrite the
    // ratio set here.
    if (const auto running = tweens_.extract(root)) running.mapped()->Kill();
    // The record itself is captured, so an animation keeps writing to the root it began with even
    // if the list is replaced meanwhile.
    const auto setRatio = [this, record = roots_[root]](float value) {
        record->ChildMaskRatio = value;
        UpdateCells(true, false);
    };
    if (!hasTransition) return setRatio(ratio);
    tweens_[root] = Tween::Start(roots_[root]->ChildMaskRatio, ratio, time, setRatio);
    tweens_[root]->SetTarget(*this).OnComplete(onComplete);
}

// Sorted, the list is searched rather than counted through for each root.
void TreeLoop::ExpandOnly(bool bReverse, std::vector<int> roots) {
    RequireInit();
    std::ranges::sort(roots);
    for (int i = 0; i < std::ssize(roots_); ++i)
        roots_[i]->ChildMaskRatio = !std::ranges::binary_search(roots, i) ? 0 : bReverse ? -1 : 1;
    UpdateCells(true, false);
}

// Checks against the last layout rather than roots_. Node -1 adds 0 to the block's index and so
// gives the root's own cell.
RectTransform* TreeLoop::GetRenderCellRect(int root, int node) const {
    if (root < 0 || root >= std::ssize(blocks_) || node < -1 || node >= blocks_[root].root->childNodeCount)
        return nullptr;
    return GetRenderCellRect(blocks_[root].index + 1 + node);
}

void TreeLoop::SelectCell(int root, int node, bool isSelected) {
    if (RectTransform* cell = GetRenderCellRect(root, node)) handlers_.select(cell, isSelected);
}

void TreeLoop::ClearCells() {
    // The tweens are stopped before the cells go, since each of their steps would run an update
    // that builds cells again.
    for (const auto& entry : std::exchange(tweens_, {})) entry.second->Kill();
    TypedCellList::ClearCells();
}

void TreeLoop::Clear() {
    Detach();
    handlers_.fillRoot = {};
    handlers_.fillNode = {};
    ClearCells();
    // With no blocks left, GetRenderCellRect returns null for every root until the next layout.
    blocks_.clear();
}

}  // namespace Framework
