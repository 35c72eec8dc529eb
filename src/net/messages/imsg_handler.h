#pragma once

#include "net/bytes/byte_order.h"

namespace Framework {

/// Takes every received message, on the main thread.
class IMsgHandler {
public:
    virtual ~IMsgHandler() = default;

    /// `data` is valid during the call only.
    virtual void Handle(std::int16_t resultCode, int extId, int cmd, ByteView data, std::uint8_t downTag,
                        int connType) = 0;
};

}  // namespace Framework
