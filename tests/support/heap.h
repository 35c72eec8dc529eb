#pragma once

#include <cstddef>

namespace Testing {

/// The bytes that the program's allocations hold now, touched or not, as the allocator in use counts them: the
/// sanitizers' allocators, where they stand in for the C library's, report none through its statistics.
std::size_t HeapBytes();

}  // namespace Testing
