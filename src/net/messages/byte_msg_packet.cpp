/*
 * Encodes outgoing frames and decodes the headers of incoming ones, with multi-byte fields in
 * big-endian order. For sending, SetSendData has to come before Serialize, which builds header and
 * payload in one block. The encoded frame and a received body share buffer_, so setting one
 * replaces the other.
 */
#include "net/messages/byte_msg_packet.h"

#include <limits>

#include <fmt/core.h>

#include "core/logging/clogger.h"
#include "net/bytes/byte_array.h"
#include "net/bytes/endian_bit_converter.h"
#include "net/messages/op_code_set.h"

namespace Framework {

// The limit leaves room for the header, so that neither the int cast nor the frame length in
// Serialize can overflow.
void ByteMsgPacket::SetSendData(ByteView data) {
    constexpr std::size_t kLargest = std::numeric_limits<std::int32_t>::max() - SEND_HEADER_SIZE;
    if (data.size() > kLargest) ThrowRangeError(0, std::ssize(data), kLargest);
    sendData_.assign(data.begin(), data.end());
}

void ByteMsgPacket::Serialize(const OpCodeSet& ignoreLogCmds) {
    const auto payloadLength = static_cast<int>(sendData_.size());
    // The size field doesn't count its own four bytes: a payload of 10 gives 13 - 4 + 10 = 19, in
    // a frame of 23 bytes.
    packetSize = SEND_HEADER_SIZE - kSizeFieldWidth + payloadLength;

    const auto frame = std::make_shared<BigEndianByteArray>(SEND_HEADER_SIZE + payloadLength);
    frame->WriteInt(packetSize);
    frame->WriteInt(seqNo);
    frame->WriteShort(extId);
    frame->WriteByte(cmd);
    frame->WriteByte(flag);
    frame->WriteByte(upTag);
    CopyInto(frame->Buff(), SEND_HEADER_SIZE, sendData_);
    // The packet becomes the owner of the array, which keeps the view valid after this method
    // returns.
    SetBuffer(frame->Buff(), frame);

    if (!IsLogged(ignoreLogCmds)) return;
    CLogger::Log(fmt::format("==> Sender Auto Serialize Message,extId={},cmd={},size={}", extId, cmd, packetSize));
}

void ByteMsgPacket::parseHead(ByteView head) {
    head = Slice(head, 0, RECEIVE_HEADER_SIZE);
    const EndianBitConverter& bigEndian = EndianBitConverter::Big();
    packetSize = bigEndian.ToInt32(head, 0);
    extId = bigEndian.ToInt16(head, 4);
    cmd = head[6];
    flag = head[7];
    resultCode = bigEndian.ToInt16(head, 8);
    upTag = head[10];
    downTag = head[11];
}

void ByteMsgPacket::SetBuffer(ByteView bytes, std::shared_ptr<const void> owner) {
    buffer_ = bytes;
    bufferOwner_ = std::move(owner);
}

bool ByteMsgPacket::IsLogged(const OpCodeSet& ignoreLogCmds) const {
    return CLogger::Switches().enableLog && !ignoreLogCmds.Contains(OpCodeOf(extId, cmd));
}

}  // namespace Framework
