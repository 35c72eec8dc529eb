#pragma once

namespace Nimcorax {

/// The exit status of a client that cannot start, and of a strict one after an uncaught error.
constexpr int kFailureStatus = 1;

}  // namespace Nimcorax
