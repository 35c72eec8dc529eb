#pragma once

#include <cstddef>

namespace Bench {

/// How often this thread has used `new`.
size_t AllocationCount();

/// How often `work` uses `new`.
template <class Work>
double Allocations(Work&& work) {
    const size_t before = AllocationCount();
    work();
    return static_cast<double>(AllocationCount() - before);
}

}  // namespace Bench
