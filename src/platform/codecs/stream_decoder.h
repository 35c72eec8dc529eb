#pragma once

#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

// For this folder only: it includes the decoding libraries.
namespace Engine::Codecs {

template <auto kFree>
struct Freer {
    template <class T>
    void operator()(T* pointer) const {
        kFree(&pointer);
    }
};

/// Owns what one of the libraries' `free(T**)` functions releases.
template <class T, auto kFree>
using Owned = std::unique_ptr<T, Freer<kFree>>;
using Frame = Owned<AVFrame, av_frame_free>;

/// Raises, with the library's reason, for a negative result.
void Check(int result, const char* action);

/// Opens a file in memory, and decodes one of its streams.
class StreamDecoder {
public:
    explicit StreamDecoder(std::shared_ptr<const std::string> bytes);
    StreamDecoder(const StreamDecoder&) = delete;

    const AVFormatContext& Container() const { return *container_; }

    /// Comes before the two calls below.
    void Select(int stream);
    /// Null at the end. Damaged packets are passed over.
    Frame Next();
    /// Goes to the key frame at or before a time stamp of the stream.
    void Seek(std::int64_t timeStamp);

private:
    static int Read(void* self, std::uint8_t* buffer, int size);
    static std::int64_t MoveTo(void* self, std::int64_t offset, int origin);
    static void FreeInput(AVIOContext** input);

    std::shared_ptr<const std::string> bytes_;
    std::size_t position_ = 0;
    Owned<AVIOContext, FreeInput> input_;
    Owned<AVFormatContext, avformat_close_input> container_;
    Owned<AVCodecContext, avcodec_free_context> codec_;
    int stream_ = -1;
    bool drained_ = false;
};

}  // namespace Engine::Codecs
