#pragma once

#include <utility>
#include <vector>

namespace Framework {

/// A binary heap; `Above(a, b)` says that a belongs above b.
///
/// The grid search lowers keys in place, so the order is not always intact. Exactly which elements are compared
/// therefore decides its routes, and a standard heap would find other ones.
template <class T, class Above>
class UHeap {
public:
    bool empty() const { return elements_.empty(); }
    size_t size() const { return elements_.size(); }
    const T& top() const { return elements_.front(); }
    void clear() { elements_.clear(); }

    void push(T element) {
        elements_.push_back(std::move(element));
        rise(size() - 1);
    }

    void pop() {
        if (empty()) return;
        elements_.front() = std::move(elements_.back());
        elements_.pop_back();
        sink(0);
    }

private:
    /// Goes on to the root even after a step that changed nothing.
    void rise(size_t index) {
        for (; index > 0; index = (index - 1) / 2) {
            if (IsAbove(index, (index - 1) / 2)) swap(index, (index - 1) / 2);
        }
    }

    /// Of two equal children it takes the right one.
    void sink(size_t index) {
        for (size_t left; (left = 2 * index + 1) < size();) {
            const size_t right = left + 1;
            const bool takeLeft = right == size() || (IsAbove(left, right) && IsAbove(left, index));
            const size_t child = takeLeft ? left : right;
            if (!IsAbove(child, index)) return;
            swap(std::exchange(index, child), child);
        }
    }

    bool IsAbove(size_t a, size_t b) const { return Above()(elements_[a], elements_[b]); }
    void swap(size_t a, size_t b) { std::swap(elements_[a], elements_[b]); }

    std::vector<T> elements_;
};

}  // namespace Framework
