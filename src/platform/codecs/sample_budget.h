#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/diagnostics/error.h"

namespace Engine {

/// What decoded sound may hold in memory, in bytes of samples, as an `Engine::Local`. Set it before the sounds that it
/// is to bound are decoded: a bank takes its budget when it is loaded, the clips theirs when the first is decoded.
struct SoundLimits {
    /// One sound, whole: about 11 minutes of stereo at 48 kHz.
    std::size_t maxSoundBytes = 128 * 1024 * 1024;
    /// The decoded sounds of one bank, held at once.
    std::size_t maxBankBytes = 256 * 1024 * 1024;
    /// The decoded clips of the client, those of videos included, held at once.
    std::size_t maxClipBytes = 256 * 1024 * 1024;
};

/// The samples would take a budget beyond its bound.
class SampleBudgetExceeded : public Error {
public:
    using Error::Error;
};

/// Bytes of decoded samples that a group of sounds may hold at once. Any thread.
class SampleBudget {
public:
    /// `group` names the sounds in an error: "the bank's sounds".
    SampleBudget(std::size_t maxBytes, std::string group) : maxBytes_(maxBytes), group_(std::move(group)) {}

    /// Called, on the thread that decodes, when a sound would pass the bound, before it is refused: the place to drop
    /// samples that nothing plays.
    void SetReclaim(std::function<void()> reclaim) { reclaim_ = std::move(reclaim); }
    std::size_t HeldBytes() const;

private:
    friend class SampleCharge;

    bool TryTake(std::size_t bytes);
    void Take(std::size_t bytes);
    void GiveBack(std::size_t bytes);

    mutable std::mutex mutex_;
    const std::size_t maxBytes_;
    std::size_t heldBytes_ = 0;
    const std::string group_;
    std::function<void()> reclaim_;
};

/// One sound's share of a budget. It grows as the sound is decoded, and is given back when it is dropped, which the
/// last holder of the samples does.
class SampleCharge {
public:
    explicit SampleCharge(std::shared_ptr<SampleBudget> budget) : budget_(std::move(budget)) {}
    ~SampleCharge();
    SampleCharge(const SampleCharge&) = delete;
    SampleCharge& operator=(const SampleCharge&) = delete;

    /// Raises SampleBudgetExceeded, and takes nothing, when the budget has no room for `bytes` more.
    void Grow(std::size_t bytes);

private:
    std::shared_ptr<SampleBudget> budget_;
    std::size_t bytes_ = 0;
};

}  // namespace Engine
