/*
 * Decodes sound files into shared samples in three steps. The constructor reads only what the file
 * tells about itself, LoadAudioData starts a job, and the first LoadState call after the job ends
 * takes its result. Nothing hands the sound over unless LoadState or LoadedSound is called, so a
 * caller that waits must keep asking.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/playback.h"
#include "platform/codecs/decoding_job.h"
#include "platform/codecs/media_file.h"
#include "platform/codecs/sample_budget.h"
#include "platform/diagnostics/debug.h"
#include "platform/runtime/local.h"

namespace Engine {

namespace {

struct ClipBudget {
    std::shared_ptr<SampleBudget> budget =
        std::make_shared<SampleBudget>(Local<SoundLimits>().maxClipBytes, "the decoded clips");
};

}  // namespace

std::shared_ptr<SampleBudget> AudioClip::Budget() {
    return Local<ClipBudget>().budget;
}

// Without a job the clip is NotLoaded, with one it is Loading until the job is done.
struct AudioClip::Encoded {
    MediaFile file;
    std::optional<DecodingJob<Samples>> job;
};

AudioClip::AudioClip(std::string file, std::string origin)
    : encoded_(new Encoded{MediaFile(std::move(file))}), origin_(std::move(origin)) {
    if (encoded_->file.AudioTracks().empty()) throw Error("the file has no sound");
    length_ = static_cast<float>(encoded_->file.Seconds());
}

AudioClip::AudioClip(const Samples& samples)
    : sound_(std::make_shared<Sound>(samples)), length_(static_cast<float>(samples.Seconds())) {}

AudioClip::~AudioClip() = default;

void AudioClip::LoadAudioData() {
    if (!encoded_ || encoded_->job) return;
    // The job works on its own copy of the file and its own share of the budget, so it never reads
    // the clip.
    encoded_->job.emplace([file = encoded_->file, budget = Budget()](std::stop_token stop) {
        return file.DecodeSound(0, 2, stop, budget);
    });
}

AudioLoadState AudioClip::LoadState() {
    if (encoded_ && !encoded_->job) return AudioLoadState::NotLoaded;
    if (encoded_ && !encoded_->job->IsDone()) return AudioLoadState::Loading;
    // Emptying encoded_ before Take makes the outcome final: after a failure both pointers are
    // null, so later calls give Failed without logging again.
    if (const auto encoded = std::move(encoded_)) {
        try {
            sound_ = std::make_shared<Sound>(encoded->job->Take());
            length_ = static_cast<float>(sound_->Seconds());
        } catch (const std::exception& error) {
            Debug::LogError(fmt::format("The audio clip '{}' cannot be loaded: {}", origin_.empty() ? Name() : origin_,
                                        error.what()));
        }
    }
    return sound_ ? AudioLoadState::Loaded : AudioLoadState::Failed;
}

std::shared_ptr<const Sound> AudioClip::LoadedSound() {
    return LoadState() == AudioLoadState::Loaded ? sound_ : nullptr;
}

}  // namespace Engine
