#pragma once

#include "ui/lists/typed_cell_list.h"

namespace Engine {
class Tween;
}

namespace Framework {

/// One line of a tree list: of which root, at which place, of which cell type and how long.
struct TreeNodeInfo : Engine::Shared {
    TreeNodeInfo(int ofRootType, int ofRootIndex, int cellType, int place, int cellLength)
        : rootType(ofRootType), rootIndex(ofRootIndex), type(cellType), index(place), length(cellLength) {}

    int rootType, rootIndex, type, index;
    int length;  ///< Along the scroll direction.
};

/// A root and its children, which are all alike and stand in lines.
struct TreeRootInfo final : TreeNodeInfo {
    /// A negative count is logged and taken as 0. Raises for children without a positive count for each line.
    TreeRootInfo(int rootType, int rootIndex, int rootLength, int childType, int childLength, int childCountEachLine,
                 int childCount, bool isExpanded);
    /// From a table with all of the constructor's keys.
    static std::shared_ptr<TreeRootInfo> Read(const Engine::ScriptTable& table);

    int ChildLines() const { return childNodeCount == 0 ? 0 : (childNodeCount - 1) / childNodeCountEachLine + 1; }

    float ChildMaskRatio;  ///< 0 closed, 1 open, -1 open from the far end; between them while it moves.
    const int childNodeType, childNodeLength, childNodeCountEachLine, childNodeCount;
};

/// A list of roots that open to show their children. While a root is partly open, its last line is cut and masked.
class TreeLoop final : public TypedCellList {
public:
    static constexpr float DefaultTweenTime = 0.5f;
    using Roots = std::vector<std::shared_ptr<TreeRootInfo>>;

    struct Handlers {
        Engine::Callback<Engine::RectTransform*, int, int> fillRoot;       ///< (cell, type, root index)
        Engine::Callback<Engine::RectTransform*, int, int, int> fillNode;  ///< And the node's index in its root.
        Engine::ScriptHandler fill;                                        ///< As fillNode, with -1 for a root.
        Engine::ScriptHandler select;                                      ///< (cell, isSelected)
    };

    /// A second call is refused with an error line. Both raise, changing nothing, for roots that would be longer
    /// than 2^24 units with all of them open.
    void Init(ScrollDir direction, Roots roots, Handlers handlers);
    void UpdateTreeInfoList(Roots roots);
    const Roots& InfoList() const { return roots_; }
    /// Where the root at that position starts, as last laid out.
    float StartOf(int root) const { return blocks_.at(root).start; }

    /// Moves the root at that position to a ratio. `onComplete` is called only at the end of an animation that no
    /// later one has replaced. Raises when there is no such root.
    void Open(int root, float ratio, bool hasTransition, float time, Engine::Callback<> onComplete);
    void ExpandOnly(bool bReverse, std::vector<int> roots);

    /// Node -1 is the root itself. Neither does anything for a record that is not in view.
    void SelectCell(int root, int node, bool isSelected);
    Engine::RectTransform* GetRenderCellRect(int root, int node) const;
    using TypedCellList::GetRenderCellRect;

    void CalculateAllCellsPosition() override;
    void ClearCells() override;
    void Clear();

private:
    /// A root as it was last laid out. Indices run through each root and then its children.
    struct Block {
        float LineStart(int line) const;
        /// How much of a line shows; 0 or less for a hidden one, 1 or more for a whole one.
        float LineShare(int line) const;

        std::shared_ptr<TreeRootInfo> root;
        float start, ratio;
        int index;
    };

    std::vector<int> VisibleIndices() const override;
    void UpdateCell(int index) override;
    void FillRoot(const Block& block);
    void FillNode(const Block& block, int node);

    Roots roots_;
    std::vector<Block> blocks_;
    std::map<int, std::shared_ptr<Engine::Tween>> tweens_;
    Handlers handlers_;
};

}  // namespace Framework
