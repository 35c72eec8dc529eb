#pragma once

#include <memory>

#include "net/bytes/byte_order.h"

namespace Framework {

class OpCodeSet;

/// One message to or from a game server; docs/wire-protocols.md has the two headers. One thread at a time.
class ByteMsgPacket {
public:
    static constexpr int RECEIVE_HEADER_SIZE = 12;
    static constexpr int SEND_HEADER_SIZE = 13;
    /// The largest body that is accepted over TCP.
    static constexpr int MAX_RECV_SIZE = 10 * 1024 * 1024;

    /// Copies the payload of an outgoing frame.
    void SetSendData(ByteView data);
    /// The length of the outgoing frame, header included.
    std::size_t SendSize() const { return SEND_HEADER_SIZE + sendData_.size(); }
    /// What an outgoing frame costs while it waits to be sent: itself as well as its bytes, since for a short message
    /// the frame costs more than they do.
    std::size_t QueuedSize() const { return sizeof(ByteMsgPacket) + SendSize(); }
    /// Encodes the outgoing frame into `Buffer`, and logs it unless its op code is among `ignoreLogCmds`.
    void Serialize(const OpCodeSet& ignoreLogCmds);

    /// Decodes the header of an incoming frame, without judging its size.
    void parseHead(ByteView head);
    /// The body's length by the size field, which may be anything a peer likes: 0 or less means no body.
    std::int64_t BodyLength() const { return std::int64_t{packetSize} - (RECEIVE_HEADER_SIZE - kSizeFieldWidth); }

    /// The whole encoded frame after `Serialize`; the body of an incoming frame.
    ByteView Buffer() const { return buffer_; }
    /// Refers to `bytes` without copying them; `owner` keeps them alive.
    void SetBuffer(ByteView bytes, std::shared_ptr<const void> owner);

    /// Whether this frame is to be logged now.
    bool IsLogged(const OpCodeSet& ignoreLogCmds) const;

    std::int32_t packetSize = 0;  ///< The bytes that follow the size field.
    std::int32_t seqNo = 0;       ///< Outgoing only.
    std::int16_t extId = 0;
    std::uint8_t cmd = 0;
    std::uint8_t flag = 0;
    std::int16_t resultCode = 0;  ///< Incoming only.
    std::uint8_t upTag = 0;
    std::uint8_t downTag = 0;  ///< Incoming only.

private:
    static constexpr int kSizeFieldWidth = 4;

    Bytes sendData_;
    ByteView buffer_;
    std::shared_ptr<const void> bufferOwner_;
};

}  // namespace Framework
