#include "platform/codecs/stream_decoder.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/diagnostics/error.h"
#include "platform/render/pixel_format.h"

namespace Engine::Codecs {

namespace {

constexpr int kReadBufferSize = 16 * 1024;

// Playlists and the like are left out, and so is every protocol: no file may make us open another.
constexpr const char* kFormats = "wav,ogg,mp3,flac,aac,mov,matroska";
constexpr const char* kProtocols = "none";

// The largest block that the libraries need: a picture of the largest texture, as Rgba32, and its padding.
constexpr std::size_t kLargestBlock = std::size_t{kMaxTextureSize} * kMaxTextureSize * 4 + (1 << 20);

/// Once for the process. The libraries' reasons reach the caller as errors, so their own console lines only repeat
/// them. And no block that they take may be larger than they can need: some tables of a file are given what their
/// counts claim before any entry is read, so a few bytes could ask for gigabytes.
void SetUpLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_level(AV_LOG_QUIET);
        av_max_alloc(kLargestBlock);
    });
}

}  // namespace

void Check(int result, const char* action) {
    if (result >= 0) return;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof reason);
    throw Error("cannot {}: {}", action, reason);
}

StreamDecoder::StreamDecoder(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {
    SetUpLibraries();
    auto* buffer = static_cast<unsigned char*>(av_malloc(kReadBufferSize));
    input_.reset(avio_alloc_context(buffer, kReadBufferSize, 0, this, Read, nullptr, MoveTo));

    AVFormatContext* container = avformat_alloc_context();
    container->pb = input_.get();
    container->format_whitelist = av_strdup(kFormats);
    container->protocol_whitelist = av_strdup(kProtocols);
    Check(avformat_open_input(&container, "", nullptr, nullptr), "read the media file");
    container_.reset(container);
    Check(avformat_find_stream_info(container, nullptr), "read the media file's tracks");
}

void StreamDecoder::Select(int stream) {
    const AVCodecParameters* parameters = container_->streams[stream]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    if (!codec) throw Error("there is no decoder for {}", avcodec_get_name(parameters->codec_id));
    codec_.reset(avcodec_alloc_context3(codec));
    Check(avcodec_parameters_to_context(codec_.get(), parameters), "set up the decoder");
    codec_->pkt_timebase = container_->streams[stream]->time_base;
    codec_->max_pixels = std::int64_t{kMaxTextureSize} * kMaxTextureSize;
    Check(avcodec_open2(codec_.get(), codec, nullptr), "open the decoder");
    stream_ = stream;
}

Frame StreamDecoder::Next() {
    Frame frame(av_frame_alloc());
    const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    while (avcodec_receive_frame(codec_.get(), frame.get()) < 0) {
        if (drained_) return nullptr;
        drained_ = av_read_frame(container_.get(), packet.get()) < 0;
        if (drained_ || packet->stream_index == stream_)
            avcodec_send_packet(codec_.get(), drained_ ? nullptr : packet.get());
        av_packet_unref(packet.get());
    }
    return frame;
}

void StreamDecoder::Seek(std::int64_t timeStamp) {
    Check(av_seek_frame(container_.get(), stream_, timeStamp, AVSEEK_FLAG_BACKWARD), "seek in the video");
    avcodec_flush_buffers(codec_.get());
    drained_ = false;
}

int StreamDecoder::Read(void* self, std::uint8_t* buffer, int size) {
    auto& decoder = *static_cast<StreamDecoder*>(self);
    const std::size_t count = std::min<std::size_t>(size, decoder.bytes_->size() - decoder.position_);
    if (count == 0) return AVERROR_EOF;
    std::memcpy(buffer, decoder.bytes_->data() + decoder.position_, count);
    decoder.position_ += count;
    return static_cast<int>(count);
}

std::int64_t StreamDecoder::MoveTo(void* self, std::int64_t offset, int origin) {
    auto& decoder = *static_cast<StreamDecoder*>(self);
    const auto size = static_cast<std::int64_t>(decoder.bytes_->size());
    if (origin & AVSEEK_SIZE) return size;
    if ((origin & ~AVSEEK_FORCE) != SEEK_SET || offset < 0 || offset > size) return AVERROR(EINVAL);
    decoder.position_ = static_cast<std::size_t>(offset);
    return offset;
}

void StreamDecoder::FreeInput(AVIOContext** input) {
    av_freep(&(*input)->buffer);
    avio_context_free(input);
}

}  // namespace Engine::Codecs
