#pragma once

#include <functional>

#include "platform/files/file_faults.h"

namespace Testing {

/// Runs `write` in a child process that dies at its nth file operation (counted from 1), at once and without any
/// cleanup, as a killed process would. False if `write` ended before that operation. Before that, `faults` may fail
/// operations, as `FileFaults` does.
bool KilledAtOperation(int n, const std::function<void()>& write, const Engine::FileFaults::Rule& faults = {});

}  // namespace Testing
