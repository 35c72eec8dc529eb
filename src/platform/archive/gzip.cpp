/*
 * Packs and unpacks gzip data in memory with zlib. Both directions loop over Step, which feeds one
 * piece of input and collects one buffer of output, until zlib returns something other than Z_OK;
 * that last result tells a finished stream from a failed one.
 */
#include "platform/archive/gzip.h"

#include <algorithm>
#include <array>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

#include "platform/diagnostics/error.h"

namespace Engine {

namespace {

// Adding 16 makes zlib write and expect a gzip wrapper instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
// zlib counts input in a uInt, which may be narrower than size_t.
constexpr std::size_t kMaxInputPerStep = 1 << 20;
constexpr std::string_view kMagic = "\x1f\x8b";

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// Runs deflate or inflate once: takes what it used from `input`, and appends what it made to `output`, which must
// not grow past `maxOutput`.
int Step(int (*code)(z_stream*, int), z_stream& stream, int flush, std::string_view& input, std::string& output,
         std::size_t maxOutput = std::string::npos) {
    std::array<char, 16 * 1024> buffer;
    const std::size_t offered = std::min(input.size(), kMaxInputPerStep);
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(offered);
    stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
    stream.avail_out = buffer.size();
    // The caller's flush goes with the last piece alone, since Z_FINISH promises that no more
    // input follows.
    const int result = code(&stream, offered == input.size() ? flush : Z_NO_FLUSH);
    input.remove_prefix(offered - stream.avail_in);
    const std::size_t made = buffer.size() - stream.avail_out;
    // Checked before appending, so `output` stays within the limit and the subtraction cannot
    // wrap: with 90 of 100 bytes held, 11 more throw.
    if (made > maxOutput - output.size()) throw Error("cannot decompress: it unpacks to more than {} bytes", maxOutput);
    output.append(buffer.data(), made);
    return result;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    int result =
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    const StreamEnd end(&stream, deflateEnd);
    std::string compressed;
    while (result == Z_OK) result = Step(deflate, stream, Z_FINISH, bytes, compressed);
    if (result != Z_STREAM_END) throw Error("cannot compress: {}", zError(result));
    return compressed;
}

std::string Gunzip(std::string_view compressed, std::size_t maxBytes) {
    z_stream stream{};
    int result = inflateInit2(&stream, kGzipWindowBits);
    const StreamEnd end(&stream, inflateEnd);
    std::string bytes;
    while (result == Z_OK) {
        result = Step(inflate, stream, Z_NO_FLUSH, compressed, bytes, maxBytes);
        // Another member follows, so the reset gives Z_OK and the loop goes on, with `bytes` and
        // its limit carried over.
        if (result == Z_STREAM_END && compressed.starts_with(kMagic)) result = inflateReset(&stream);
    }
    // No progress was possible: the input ran out before the stream's end, as it also does for
    // empty input.
    if (result == Z_BUF_ERROR) throw Error("cannot decompress: the gzip stream is cut short");
    if (result != Z_STREAM_END) throw Error("cannot decompress: {}", stream.msg ? stream.msg : zError(result));
    // Whatever follows the last member is not gzip: taking it as the end would accept a damaged or spliced stream.
    if (!compressed.empty()) throw Error("cannot decompress: {} bytes follow the last gzip member", compressed.size());
    return bytes;
}

}  // namespace Engine
