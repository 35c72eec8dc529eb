/*
 * Provides the range error, the checked copy and the decimal dump for byte data.
 */
#include "net/bytes/byte_order.h"

#include "platform/diagnostics/error.h"

namespace Framework {

void ThrowRangeError(std::int64_t index, std::int64_t count, std::size_t size) {
    throw Engine::Error("out of range: {} bytes at index {} of {}", count, index, size);
}

void CopyInto(std::span<std::uint8_t> target, std::int64_t index, ByteView source) {
    // Raises before any byte is changed if the source does not fit.
    const auto place = Slice(target, index, std::ssize(source));
    // An empty view may hold a null pointer, which memmove must not be given even for zero bytes.
    if (!source.empty()) std::memmove(place.data(), source.data(), source.size());
}

std::string DecimalDump(ByteView bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) text += std::to_string(byte) + ' ';
    return text;
}

}  // namespace Framework
