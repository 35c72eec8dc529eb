#pragma once

namespace Testing {

/// Whether shrinking a mapping in place with mremap leaves the memory after its old end as it was. qemu-user with a
/// reserved guest address space (QEMU_RESERVED_VA) breaks this: it takes back the pages that follow the old end
/// instead of the freed tail. Lua's allocator shrinks its large blocks so, and loses the heap that lies after them.
bool ShrinkingAMappingSparesWhatFollows();

}  // namespace Testing
