/*
 * Counts uses of `operator new` per thread, for callers that subtract two readings around a piece
 * of work.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;

}  // namespace

size_t Bench::AllocationCount() {
    return allocations;
}

// Replaced for the whole benchmark program, only to count.
[[gnu::noinline]] void* operator new(size_t size) {
    // Counted before the attempt, so a failed allocation counts too.
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
