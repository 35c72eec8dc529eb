#include "support/memory_mappings.h"

#include <cstddef>

#include <sys/mman.h>
#include <unistd.h>

namespace Testing {

bool ShrinkingAMappingSparesWhatFollows() {
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* const mapping = mmap(nullptr, 4 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) return true;
    char* const next = static_cast<char*>(mapping) + 2 * page;
    *next = 'x';
    const bool shrunk = mremap(mapping, 2 * page, page, 0) == mapping;
    // Read through a pipe, so that a page taken away fails the write instead of the process.
    bool spared = true;
    int pipe_ends[2];
    if (shrunk && pipe(pipe_ends) == 0) {
        char read_back = 0;
        spared = write(pipe_ends[1], next, 1) == 1 && read(pipe_ends[0], &read_back, 1) == 1 && read_back == 'x';
        close(pipe_ends[0]);
        close(pipe_ends[1]);
    }
    munmap(mapping, 4 * page);
    return spared;
}

}  // namespace Testing
