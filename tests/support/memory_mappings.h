#pragma once

namespace Testing {

/// Whether shrinking a mapping in place with mremap leaves the memory after its old end as it was. qemu-user with a
/// reserved guest address space (QEMU_RESERVED_VA) breaks this: it takes back the pages that follow the old end
/// instead of the freed tail. Lua's allocator shrinks its large blocks so, and loses the heap that lies after them.
bool ShrinkingAMappingSparesWhatFollows();

/// The start of the reason that a test gives when it skips for that.
constexpr const char* kShrinkingLosesWhatFollows =
    "shrinking a memory mapping here destroys the memory after it, as qemu-user does with QEMU_RESERVED_VA";

}  // namespace Testing
