/*
 * Encodes painted pictures and sound samples into the bytes of a media file with FFmpeg. An output
 * file owns the container and its temporary folder, and each track encoder adds one stream to it.
 * The order is fixed: create all the encoders, write the header, write each track to its end, then
 * write the trailer and read the file back.
 */
#include "support/mp4.h"

#include <algorithm>
#include <optional>

#include "platform/codecs/stream_decoder.h"
#include "platform/diagnostics/error.h"
#include "platform/files/files.h"
#include "support/temp_folder.h"

namespace Testing {

using namespace Engine::Codecs;

namespace {

// One stream with its codec. It refers to the file's context without owning it, so the output file
// must outlive it.
class TrackEncoder {
public:
    TrackEncoder(AVFormatContext& file, const char* encoder, const std::function<void(AVCodecContext&)>& configure)
        : file_(file), stream_(*avformat_new_stream(&file, nullptr)) {
        const AVCodec* codec = avcodec_find_encoder_by_name(encoder);
        if (!codec) throw Engine::Error("there is no encoder {}", encoder);
        codec_.reset(avcodec_alloc_context3(codec));
        // The global header puts the codec's setup data into its parameters, which are copied to
        // the stream below, instead of into the packets. The bit-exact flag keeps the output
        // repeatable.
        codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
        // Must come before the codec is opened, which fixes these settings.
        configure(*codec_);
        Check(avcodec_open2(codec_.get(), nullptr, nullptr), "open the encoder");
        Check(avcodec_parameters_from_context(stream_.codecpar, codec_.get()), "describe the track");
        // Only a request: writing the file header may choose another time base, which is why
        // Encode rescales.
        stream_.time_base = codec_->time_base;
    }

    void WritePictures(const Film& film) {
        for (int index = 0; index < film.frameCount; ++index) {
            // A new frame each time, because the encoder may still hold a reference to the last
            // one.
            const Frame frame(av_frame_alloc());
            frame->format = codec_->pix_fmt;
            frame->width = film.width;
            frame->height = film.height;
            // Counts in the codec's time base, which is one picture long.
            frame->pts = index;
            Check(av_frame_get_buffer(frame.get(), 0), "make a picture");
            for (int row = 0; row < film.height; ++row) {
                // Frames store the top row first, while `paint` counts y from the bottom: with a
                // height of 4, row 0 asks for y = 3.
                for (int x = 0; x < film.width; ++x) Plot(*frame, x, row, film.paint(index, x, film.height - 1 - row));
            }
            Encode(frame.get());
        }
        // No frame means the end, and brings out the packets that the encoder still holds back.
        Encode(nullptr);
    }

    /// One channel, in pieces of the encoder's size, or of 1024 samples where it takes any.
    void WriteSound(const Engine::Samples& sound) {
        // 2500 samples at a size of 1024 become pieces of 1024, 1024 and 452; only the last may be
        // short.
        const std::size_t pieceSize = codec_->frame_size > 0 ? codec_->frame_size : 1024;
        for (std::size_t first = 0; first < sound.values.size(); first += pieceSize) {
            const Frame frame(av_frame_alloc());
            frame->format = codec_->sample_fmt;
            frame->ch_layout = codec_->ch_layout;
            frame->nb_samples = static_cast<int>(std::min(pieceSize, sound.values.size() - first));
            // Counts samples, which fits the time base of 1/rate that SoundEncoder sets.
            frame->pts = static_cast<std::int64_t>(first);
            Check(av_frame_get_buffer(frame.get(), 0), "make a piece of sound");
            for (int i = 0; i < frame->nb_samples; ++i) PutValue(*frame, i, sound.values[first + i]);
            Encode(frame.get());
        }
        Encode(nullptr);
    }

private:
    /// A mono value in the frame's format, planar or not.
    static void PutValue(AVFrame& frame, int index, std::int16_t value) {
        // With one channel, planar and packed samples have the same layout in `data[0]`, so the
        // packed name covers both.
        switch (av_get_packed_sample_fmt(static_cast<AVSampleFormat>(frame.format))) {
            case AV_SAMPLE_FMT_S16: reinterpret_cast<std::int16_t*>(frame.data[0])[index] = value; break;
            // Stretches to the full range: 1 becomes 65536, and -32768 the lowest 32-bit value.
            case AV_SAMPLE_FMT_S32: reinterpret_cast<std::int32_t*>(frame.data[0])[index] = value * (1 << 16); break;
            case AV_SAMPLE_FMT_FLT: reinterpret_cast<float*>(frame.data[0])[index] = value / float{INT16_MAX}; break;
            default: throw Engine::Error("the encoder takes no sample format that is written here");
        }
    }

    /// By BT.601; the last of each four pixels gives them their hue.
    static void Plot(AVFrame& frame, int x, int row, Engine::Color color) {
        const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
        // For channels from 0 to 1, luma runs from 16 for black to 235 for white. The extra half
        // rounds, since the cast truncates.
        frame.data[0][row * frame.linesize[0] + x] = static_cast<std::uint8_t>(16.5f + 219 * luma);
        // The colour planes have half the width and height, hence the halved row and x. Grey gives
        // 128, and pure blue 128.5 + 126 * 0.886, which is 240.
        frame.data[1][row / 2 * frame.linesize[1] + x / 2] = static_cast<std::uint8_t>(128.5f + 126 * (color.b - luma));
        frame.data[2][row / 2 * frame.linesize[2] + x / 2] = static_cast<std::uint8_t>(128.5f + 160 * (color.r - luma));
    }

    void Encode(const AVFrame* frame) {
        Check(avcodec_send_frame(codec_.get(), frame), "encode");
        const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
        // One frame may yield no packet or several. The loop ends when the encoder wants more
        // input or has been drained.
        while (avcodec_receive_packet(codec_.get(), packet.get()) == 0) {
            // Done before rescaling, while one tick is still one picture, so that a packet without
            // a duration lasts a whole frame.
            packet->duration = std::max<std::int64_t>(packet->duration, 1);
            packet->stream_index = stream_.index;
            av_packet_rescale_ts(packet.get(), codec_->time_base, stream_.time_base);
            // Holds packets back to order them by time across the tracks, which EncodeFilm writes
            // one after another. It also takes over the packet's contents and leaves it blank for
            // the next round.
            Check(av_interleaved_write_frame(&file_, packet.get()), "write a packet");
        }
    }

    AVFormatContext& file_;
    AVStream& stream_;
    Owned<AVCodecContext, avcodec_free_context> codec_;
};

void CloseFile(AVFormatContext** file) {
    // After End the pointer is already null and this does nothing; it matters when an exception
    // skips End.
    avio_closep(&(*file)->pb);
    avformat_free_context(*file);
}

/// A file of the given format, written in a folder of its own: tracks are added, then Begin, the tracks' contents
/// and End.
class OutputFile {
public:
    explicit OutputFile(const char* format) {
        // Applies to the whole process, not just to this file.
        av_log_set_level(AV_LOG_QUIET);
        AVFormatContext* opened = nullptr;
        Check(avformat_alloc_output_context2(&opened, nullptr, format, nullptr), "start the file");
        file_.reset(opened);
        file_->flags |= AVFMT_FLAG_BITEXACT;
    }

    AVFormatContext& Context() { return *file_; }

    void Begin() {
        Check(avio_open(&file_->pb, path_.c_str(), AVIO_FLAG_WRITE), "create the file");
        Check(avformat_write_header(file_.get(), nullptr), "write the header");
    }

    std::string End() {
        // Also writes out the packets still held for interleaving, so every track must be finished
        // by now.
        Check(av_write_trailer(file_.get()), "end the file");
        // Flushes the buffered bytes to disk before the file is read.
        avio_closep(&file_->pb);
        return Engine::Files::Read(path_);
    }

private:
    // The order of these members matters: the path is built from the folder, and the file,
    // declared last, is closed before the folder is destroyed.
    const TempFolder folder_;
    const std::string path_ = folder_ / "media";
    Owned<AVFormatContext, CloseFile> file_;
};

TrackEncoder SoundEncoder(AVFormatContext& file, const Engine::Samples& sound, const char* encoder = "aac") {
    return TrackEncoder(file, encoder, [&](AVCodecContext& codec) {
        // Takes the first format that the encoder lists; PutValue throws if it cannot write that
        // one.
        codec.sample_fmt = codec.codec->sample_fmts[0];
        codec.sample_rate = sound.rate;
        codec.time_base = {1, sound.rate};
        // Two bits for each sample: 44100 Hz gives 88200 bits a second.
        codec.bit_rate = 2 * sound.rate;
        av_channel_layout_default(&codec.ch_layout, 1);
    });
}

}  // namespace

std::string EncodeFilm(const Film& film, const MediaFormat& format) {
    OutputFile file(format.container);
    std::optional<TrackEncoder> video;
    if (format.video) {
        video.emplace(file.Context(), format.video, [&](AVCodecContext& codec) {
            codec.width = film.width;
            codec.height = film.height;
            codec.pix_fmt = AV_PIX_FMT_YUV420P;
            codec.time_base = {1, film.frameRate};
        });
    }
    std::vector<TrackEncoder> audio;
    for (const Engine::Samples& sound : film.audioTracks)
        audio.push_back(SoundEncoder(file.Context(), sound, format.sound));

    // The header describes the streams, so all encoders have to exist by this point.
    file.Begin();
    if (video) video->WritePictures(film);
    for (size_t track = 0; track < audio.size(); ++track) audio[track].WriteSound(film.audioTracks[track]);
    return file.End();
}

std::string EncodeMp4(const Film& film) {
    return EncodeFilm(film, {});
}

std::string EncodeAdts(const std::vector<Engine::Samples>& pieces) {
    std::string stream;
    for (const Engine::Samples& piece : pieces) {
        OutputFile file("adts");
        TrackEncoder encoder = SoundEncoder(file.Context(), piece);
        file.Begin();
        encoder.WriteSound(piece);
        // ADTS repeats its header in every frame, so files joined end to end form one stream, even
        // if the pieces differ in rate. No pieces give an empty string.
        stream += file.End();
    }
    return stream;
}

}  // namespace Testing
