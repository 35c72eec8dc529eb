#pragma once

namespace Testing {

/// The processor time that this thread has taken, in seconds. Growth in time is measured so, since the load of other
/// processes on the machine lengthens the time on the clock, and a test that tells linear from quadratic by it fails.
double ThreadSeconds();

}  // namespace Testing
