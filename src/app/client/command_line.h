#pragma once

namespace Nimcorax {

/// The `nimcorax` command. Returns its exit status.
int RunCommandLine(int argc, const char* const* argv);

}  // namespace Nimcorax
