#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/codecs/samples.h"

namespace Engine {

class Bitmap;
class SampleBudget;

/// A sound or video file in memory: WAV, Ogg, MP3, FLAC, AAC, MP4 or WebM. Copies share the bytes, and any thread may
/// use one.
class MediaFile {
public:
    struct VideoTrack {
        int stream = 0;
        int width = 0;
        int height = 0;
        float frameRate = 0;  ///< 0 when the file does not say.
        int frameCount = 0;
    };
    struct AudioTrack {
        int stream = 0;
        int id = 0;  ///< The file's own number for it.
    };

    /// Reads the headers. Raises unless there is sound or video.
    explicit MediaFile(std::string bytes);

    /// 0 when the file does not say.
    double Seconds() const { return seconds_; }
    const std::optional<VideoTrack>& Video() const { return video_; }
    const std::vector<AudioTrack>& AudioTracks() const { return audioTracks_; }

    /// A whole track, mixed to one or two channels, and charged to `budget` if one is given. Raises when it holds
    /// nothing that decodes, when it would pass `SoundLimits::maxSoundBytes` or the budget, and when it is stopped.
    Samples DecodeSound(std::size_t track, int channels, std::stop_token stop = {},
                        std::shared_ptr<SampleBudget> budget = nullptr) const;

private:
    friend class PictureReader;

    std::shared_ptr<const std::string> bytes_;
    double seconds_ = 0;
    std::optional<VideoTrack> video_;
    std::vector<AudioTrack> audioTracks_;
};

/// Decodes a file's video as time goes on. Times are seconds from its first picture.
class PictureReader {
public:
    /// Raises unless a first picture decodes.
    explicit PictureReader(const MediaFile& file);
    ~PictureReader();

    /// The picture to show at `time`, as Rgba32; nothing while the last one given still holds. One call decodes the
    /// pixels of one largest texture at most, each picture counted as 16,384 more, and one picture at least, so a call
    /// may give an earlier picture, which the next calls go on from.
    std::optional<Bitmap> AdvanceTo(double time);
    bool IsExhausted() const;
    /// Once it is exhausted: when its last picture ends.
    double EndTime() const;
    /// Lets the next AdvanceTo start from any time.
    void Seek(double time);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Engine
