/*
 * Reads the calling thread's processor clock, which stands still while the thread sleeps or waits.
 */
#include "support/thread_time.h"

#include <ctime>

namespace Testing {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace Testing
