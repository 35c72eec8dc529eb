#pragma once

namespace Nimcorax {

/// Hands the lower layers the callbacks through which they reach the layers above them.
void ConnectLayers();

}  // namespace Nimcorax
