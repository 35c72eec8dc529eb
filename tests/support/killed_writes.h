#pragma once

#include <functional>

namespace Testing {

/// Runs `write` in a child process that dies at its nth file operation (counted from 1), at once and without any
/// cleanup, as a killed process would. False if `write` ended before that operation.
bool KilledAtOperation(int n, const std::function<void()>& write);

}  // namespace Testing
