#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/diagnostics/error.h"

namespace Framework {

/// A binary heap that gives its smallest item first, by T's `<`. The sifting is spelled out so that equal items
/// leave in the same order on every platform.
template <class T>
class PriorityQueue {
public:
    void Enqueue(T item) {
        data_.push_back(std::move(item));
        for (size_t i = data_.size() - 1; i > 0 && data_[i] < data_[Parent(i)]; i = Parent(i)) {
            std::swap(data_[i], data_[Parent(i)]);
        }
    }

    T Dequeue() {
        if (data_.empty()) throw Engine::Error("the priority queue is empty");
        std::swap(data_.front(), data_.back());
        T smallest = std::move(data_.back());
        data_.pop_back();
        SiftDown();
        return smallest;
    }

    std::optional<T> Peek() const { return data_.empty() ? std::nullopt : std::optional(data_.front()); }
    int Count() const { return static_cast<int>(data_.size()); }
    bool Contains(const T& item) const { return std::find(data_.begin(), data_.end(), item) != data_.end(); }

    /// False once an item's order has changed while it was queued.
    bool IsConsistent() const {
        return std::is_heap(data_.begin(), data_.end(), [](const T& a, const T& b) { return b < a; });
    }

    std::string ToString() const {
        std::string text;
        for (const T& item : data_) text += fmt::format("{} ", item);
        return fmt::format("{}count = {}", text, Count());
    }

private:
    static size_t Parent(size_t index) { return (index - 1) / 2; }

    void SiftDown() {
        for (size_t child = 1; child < data_.size(); child = 2 * child + 1) {
            if (child + 1 < data_.size() && data_[child + 1] < data_[child]) ++child;
            if (!(data_[child] < data_[Parent(child)])) return;
            std::swap(data_[child], data_[Parent(child)]);
        }
    }

    std::vector<T> data_;
};

}  // namespace Framework
