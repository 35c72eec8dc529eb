#include "platform/codecs/media_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>
#include <utility>

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/codecs/sample_budget.h"
#include "platform/codecs/stream_decoder.h"
#include "platform/diagnostics/error.h"
#include "platform/math/scalar.h"
#include "platform/render/bitmap.h"
#include "platform/runtime/local.h"

namespace Engine {

using namespace Codecs;

namespace {

constexpr int kMinSampleRate = 1000, kMaxSampleRate = 384000;

MediaFile::VideoTrack DescribeVideo(const AVStream& stream, double seconds) {
    const double rate = stream.avg_frame_rate.den > 0 ? av_q2d(stream.avg_frame_rate) : 0;
    return {stream.index, stream.codecpar->width, stream.codecpar->height, static_cast<float>(rate),
            Math::TruncateToInt(stream.nb_frames > 0 ? static_cast<double>(stream.nb_frames) : seconds * rate)};
}

/// The converter wraps a value far beyond full scale round to the other end, and makes of one that is not a number
/// whatever the processor gives, so that a damaged file would crack at full volume: such values are held at full
/// scale, and those that are not numbers are silence.
template <class Value>
void BoundValues(AVFrame& frame) {
    Check(av_frame_make_writable(&frame), "prepare the sound");
    const bool isPlanar = av_sample_fmt_is_planar(static_cast<AVSampleFormat>(frame.format));
    const int planes = isPlanar ? frame.ch_layout.nb_channels : 1;
    const auto count = static_cast<std::size_t>(frame.nb_samples) * (isPlanar ? 1 : frame.ch_layout.nb_channels);
    for (std::uint8_t* plane : std::span(frame.extended_data, planes)) {
        for (Value& value : std::span(reinterpret_cast<Value*>(plane), count))
            value = std::isnan(value) ? 0 : Math::Clamp<Value>(value, -1, 1);
    }
}

void BoundFloatingValues(AVFrame& frame) {
    const AVSampleFormat format = av_get_packed_sample_fmt(static_cast<AVSampleFormat>(frame.format));
    if (format == AV_SAMPLE_FMT_FLT) BoundValues<float>(frame);
    if (format == AV_SAMPLE_FMT_DBL) BoundValues<double>(frame);
}

/// What the converter mixes down: speakers that it knows, one in front, and each pair of them whole or absent.
bool CanBeMixedDown(const AVChannelLayout& layout) {
    constexpr std::uint64_t kPairs[] = {AV_CH_FRONT_LEFT | AV_CH_FRONT_RIGHT, AV_CH_SIDE_LEFT | AV_CH_SIDE_RIGHT,
                                        AV_CH_BACK_LEFT | AV_CH_BACK_RIGHT,
                                        AV_CH_FRONT_LEFT_OF_CENTER | AV_CH_FRONT_RIGHT_OF_CENTER};
    if (layout.order != AV_CHANNEL_ORDER_NATIVE || (layout.u.mask & AV_CH_LAYOUT_SURROUND) == 0) return false;
    return std::ranges::none_of(kPairs, [&](std::uint64_t pair) { return std::popcount(layout.u.mask & pair) == 1; });
}

/// The channels of any other layout, of back speakers only say, or of none named, are taken as those of the usual
/// layout of as many.
void MakeMixable(AVFrame& frame) {
    AVChannelLayout& layout = frame.ch_layout;
    if (CanBeMixedDown(layout)) return;
    const int count = layout.nb_channels;
    av_channel_layout_uninit(&layout);
    av_channel_layout_default(&layout, count);
#if FF_API_OLD_CHANNEL_LAYOUT
    // The converter takes the older field of the layout over the newer one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    frame.channel_layout = layout.order == AV_CHANNEL_ORDER_NATIVE ? layout.u.mask : 0;
#pragma GCC diagnostic pop
#endif
}

/// Appends frames of any layout to `sound`, at the rate of the first, within the bounds of its memory.
class SoundCollector {
public:
    SoundCollector(Samples& sound, std::shared_ptr<SampleBudget> budget)
        : sound_(sound), maxBytes_(Local<SoundLimits>().maxSoundBytes) {
        if (budget) charge_ = std::make_shared<SampleCharge>(std::move(budget));
        sound_.charge = charge_;
    }

    void Append(AVFrame& frame) {
        if (frame.sample_rate < kMinSampleRate || frame.sample_rate > kMaxSampleRate)
            throw Error("a sample rate of {} Hz cannot be played", frame.sample_rate);
        if (sound_.values.empty()) sound_.rate = frame.sample_rate;
        MakeMixable(frame);
        BoundFloatingValues(frame);

        // The converter would lower one channel by 3 dB to spread it over two, so that is done here.
        const int channels = std::min(frame.ch_layout.nb_channels, sound_.channels);
        const Frame converted = Convert(frame, channels);
        MakeRoom(static_cast<std::size_t>(converted->nb_samples) * sound_.channels);
        const auto* values = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        for (int i = 0; i < converted->nb_samples * channels; ++i) {
            sound_.values.push_back(values[i]);
            if (channels < sound_.channels) sound_.values.push_back(values[i]);
        }
    }

private:
    /// Refuses values beyond the bounds before they are held, and never lets the room for them outgrow the sound's.
    void MakeRoom(std::size_t count) {
        constexpr std::size_t kValueBytes = sizeof(std::int16_t);
        std::vector<std::int16_t>& values = sound_.values;
        const std::size_t maxValues = maxBytes_ / kValueBytes;
        if (count > maxValues - values.size())
            throw Error("the sound is too long to be held in memory: more than {} bytes of samples", maxBytes_);
        if (charge_) charge_->Grow(count * kValueBytes);
        if (values.size() + count > values.capacity())
            values.reserve(std::min(maxValues, std::max(values.size() + count, 2 * values.capacity())));
    }

    Frame Convert(const AVFrame& frame, int channels) {
        Frame converted(av_frame_alloc());
        converted->format = AV_SAMPLE_FMT_S16;
        converted->sample_rate = sound_.rate;
        av_channel_layout_default(&converted->ch_layout, channels);
        if (swr_convert_frame(converter_.get(), converted.get(), &frame) < 0) {
            // The layout may change within a file; a closed converter sets itself up anew.
            swr_close(converter_.get());
            Check(swr_convert_frame(converter_.get(), converted.get(), &frame), "convert the sound");
        }
        return converted;
    }

    Samples& sound_;
    const std::size_t maxBytes_;
    std::shared_ptr<SampleCharge> charge_;
    Owned<SwrContext, swr_free> converter_{swr_alloc()};
};

void FreeScaler(SwsContext** scaler) {
    sws_freeContext(*scaler);
}

}  // namespace

MediaFile::MediaFile(std::string bytes) : bytes_(std::make_shared<const std::string>(std::move(bytes))) {
    const StreamDecoder decoder(bytes_);
    const AVFormatContext& container = decoder.Container();
    if (container.duration > 0) seconds_ = static_cast<double>(container.duration) / AV_TIME_BASE;
    for (const AVStream* stream : std::span(container.streams, container.nb_streams)) {
        const AVMediaType kind = stream->codecpar->codec_type;
        const bool isCover = stream->disposition & AV_DISPOSITION_ATTACHED_PIC;
        if (kind == AVMEDIA_TYPE_AUDIO) audioTracks_.push_back({stream->index, stream->id});
        if (kind == AVMEDIA_TYPE_VIDEO && !isCover && !video_) video_ = DescribeVideo(*stream, seconds_);
    }
    if (!video_ && audioTracks_.empty()) throw Error("the media file has neither sound nor video");
}

Samples MediaFile::DecodeSound(std::size_t track, int channels, std::stop_token stop,
                               std::shared_ptr<SampleBudget> budget) const {
    if (track >= audioTracks_.size()) throw Error("the media file has no audio track {}", track);
    StreamDecoder decoder(bytes_);
    decoder.Select(audioTracks_[track].stream);

    Samples sound{.channels = channels};
    SoundCollector collector(sound, std::move(budget));
    while (const Frame frame = decoder.Next()) {
        if (stop.stop_requested()) throw Error("the decoding was stopped");
        collector.Append(*frame);
    }
    if (sound.values.empty()) throw Error("the audio track holds no sound");
    return sound;
}

struct PictureReader::State {
    explicit State(const MediaFile& file) : decoder(file.bytes_) {}

    double TimeOf(const AVFrame& frame) const {
        return (static_cast<double>(frame.best_effort_timestamp) - firstTimeStamp) * secondsPerTick;
    }

    /// A picture that does not say how long it lasts lasts as long as the frame rate gives it, and one that would last
    /// beyond the length that the file claims lasts until then.
    double EndOf(const AVFrame& frame) const {
        const double start = TimeOf(frame);
        const double end = start + (frame.pkt_duration > 0 ? static_cast<double>(frame.pkt_duration) * secondsPerTick
                                                           : secondsPerFrame);
        return claimedSeconds > 0 && end > claimedSeconds ? std::max(start, claimedSeconds) : end;
    }

    Bitmap ToBitmap(const AVFrame& frame) {
        Bitmap picture(frame.width, frame.height, PixelFormat::Rgba32);
        PrepareScaler(frame);
        // The scaler writes past the end of a row, so it gets a padded frame of the library's own.
        const Frame rgba(av_frame_alloc());
        Check(sws_scale_frame(scaler.get(), rgba.get(), &frame), "convert the picture");
        const std::size_t rowSize = picture.Bytes().size() / frame.height;
        for (int y = 0; y < frame.height; ++y) {
            const std::uint8_t* row = rgba->data[0] + std::ptrdiff_t{frame.height - 1 - y} * rgba->linesize[0];
            std::memcpy(&picture.Bytes()[y * rowSize], row, rowSize);
        }
        return picture;
    }

    void PrepareScaler(const AVFrame& frame) {
        scaler.reset(sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                          static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler) throw Error("the video's pixel format cannot be shown");
        constexpr int kUnchanged = 1 << 16;
        const int* matrix = sws_getCoefficients(frame.colorspace);
        sws_setColorspaceDetails(scaler.get(), matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, true, 0,
                                 kUnchanged, kUnchanged);
    }

    StreamDecoder decoder;
    Owned<SwsContext, FreeScaler> scaler;
    Frame ahead;  ///< The next picture, which is not due yet.
    double firstTimeStamp = 0;
    double secondsPerTick = 0;
    double secondsPerFrame = 0;  ///< 0 when the file does not say.
    double claimedSeconds = 0;   ///< 0 when the file does not say.
    double endTime = 0;          ///< Of the last picture, once it has been given.
};

PictureReader::PictureReader(const MediaFile& file) : state_(std::make_unique<State>(file)) {
    if (!file.Video()) throw Error("the media file has no video");
    state_->decoder.Select(file.Video()->stream);
    state_->ahead = state_->decoder.Next();
    if (!state_->ahead) throw Error("the video holds no picture");
    CheckTextureSize(state_->ahead->width, state_->ahead->height);
    state_->firstTimeStamp = static_cast<double>(state_->ahead->best_effort_timestamp);
    state_->secondsPerTick = av_q2d(state_->decoder.Container().streams[file.Video()->stream]->time_base);
    if (file.Video()->frameRate > 0) state_->secondsPerFrame = 1 / file.Video()->frameRate;
    state_->claimedSeconds = file.Seconds();
}

PictureReader::~PictureReader() = default;

// Pictures that are due together, as those of a file that puts them a microsecond apart are, or those after a stall,
// are decoded a largest texture's worth of pixels at a time, so that one call cannot keep its thread for minutes. A
// picture costs the decoder as much as a picture of 128 x 128 pixels does on top of its own, however small it is.
std::optional<Bitmap> PictureReader::AdvanceTo(double time) {
    constexpr std::int64_t kMostPixels = std::int64_t{kMaxTextureSize} * kMaxTextureSize;
    constexpr std::int64_t kPixelsOfEachPicture = 128 * 128;
    Frame due;
    for (std::int64_t pixels = 0; state_->ahead && state_->TimeOf(*state_->ahead) <= time && pixels < kMostPixels;) {
        pixels += kPixelsOfEachPicture + std::int64_t{state_->ahead->width} * state_->ahead->height;
        due = std::exchange(state_->ahead, state_->decoder.Next());
    }
    if (due && !state_->ahead) state_->endTime = state_->EndOf(*due);
    return due ? std::optional(state_->ToBitmap(*due)) : std::nullopt;
}

bool PictureReader::IsExhausted() const {
    return !state_->ahead;
}

double PictureReader::EndTime() const {
    return state_->endTime;
}

void PictureReader::Seek(double time) {
    state_->decoder.Seek(Math::TruncateToInt<std::int64_t>(state_->firstTimeStamp + time / state_->secondsPerTick));
    state_->ahead = state_->decoder.Next();
}

}  // namespace Engine
