#include "platform/audio/events/sound_bank.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/archive/zip_reader.h"
#include "platform/audio/events/audio_event_system.h"
#include "platform/audio/playback.h"
#include "platform/codecs/sample_budget.h"
#include "platform/diagnostics/error.h"
#include "platform/json/json.h"
#include "platform/runtime/local.h"

namespace Engine {

namespace {

/// Reads each entry once, and refuses one before it is inflated when the bank would hold more than its bound.
class EntryReader {
public:
    explicit EntryReader(std::string bytes)
        : archive_(ZipReader::FromMemory(std::move(bytes))),
          budget_(std::make_shared<SampleBudget>(Local<SoundLimits>().maxBankBytes, "the bank's sounds")) {}

    std::string Read(const std::string& name, std::uint64_t maxBytes = SoundBank::kMaxBytes) {
        const ZipEntry* entry = archive_.Find(name);
        if (!entry) throw Error("there is no \"{}\" in the bank", name);
        if (entry->size > SoundBank::kMaxBytes - declared_)
            throw Error("\"{}\" would take the bank beyond {} MiB", name, SoundBank::kMaxBytes >> 20);
        if (entry->size > maxBytes) throw Error("\"{}\" is larger than {} MiB", name, maxBytes >> 20);
        declared_ += entry->size;
        return archive_.Read(*entry);
    }

    const std::shared_ptr<SoundBank::Source>& SourceOf(const std::string& name) {
        std::shared_ptr<SoundBank::Source>& source = sources_[name];
        if (!source) source = std::make_shared<SoundBank::Source>(name, Read(name), budget_);
        return source;
    }

    /// Once the sources are all read: a budget that lacks room first drops what nothing plays.
    void LetTheBudgetReclaim() {
        std::vector<std::weak_ptr<SoundBank::Source>> sources;
        for (const auto& [name, source] : sources_) sources.push_back(source);
        budget_->SetReclaim([sources = std::move(sources)] {
            for (const auto& source : sources) {
                if (const auto held = source.lock()) held->DropIdleSamples();
            }
        });
    }

private:
    ZipReader archive_;
    std::shared_ptr<SampleBudget> budget_;
    std::uint64_t declared_ = 0;
    std::map<std::string, std::shared_ptr<SoundBank::Source>> sources_;
};

float ReadAmount(const nlohmann::json& record, const char* field, double fallback) {
    constexpr double kLargest = 1e6;
    const double amount = record.value(field, fallback);
    if (amount < 0 || amount > kLargest) throw Error("{}: expected a number from 0 to {}", field, kLargest);
    return static_cast<float>(amount);
}

// Each level of a bus path is a bus of its own, so a deep path would define a great many.
std::string CheckedBus(std::string path) {
    if (!path.starts_with(SoundBank::kMasterBus))
        throw Error("the bus \"{}\" does not start with \"{}\"", path, SoundBank::kMasterBus);
    if (path.size() > SoundBank::kMaxBusPathLength)
        throw Error("a bus path has at most {} characters", SoundBank::kMaxBusPathLength);
    const auto depth = static_cast<std::size_t>(std::ranges::count(path, '/')) - 1;
    if (depth > SoundBank::kMaxBusDepth) throw Error("a bus path has at most {} levels", SoundBank::kMaxBusDepth);
    return path;
}

SoundBank::Event ReadEvent(const nlohmann::json& record, EntryReader& entries) {
    SoundBank::Event event{
        .source = entries.SourceOf(record.at("sound")),
        .bus = CheckedBus(record.value("bus", std::string(SoundBank::kMasterBus))),
        .volume = ReadAmount(record, "volume", 1),
        .fadeOutSeconds = ReadAmount(record, "fadeOut", 0.25),
        .minDistance = ReadAmount(record, "minDistance", 1),
        .maxDistance = ReadAmount(record, "maxDistance", 20),
        .loops = record.value("loop", false),
        .is3D = record.value("is3D", false),
    };
    if (event.maxDistance <= event.minDistance) throw Error("maxDistance: expected more than minDistance");
    return event;
}

// A sound that cannot be read or decoded only keeps its events from playing, so it is told from the other errors.
template <class Read>
auto AsUndecodable(const std::string& name, Read read) {
    try {
        return read();
    } catch (const AudioEventUndecodable&) {
        throw;
    } catch (const Error& error) {
        throw AudioEventUndecodable("{}: {}", name, error.what());
    }
}

}  // namespace

// The same bytes give the same answer, so the bytes go to the file, or give way to the failure, which later calls
// repeat at once, where each would copy and probe up to the whole bound on an entry again.
const MediaFile& SoundBank::Source::File() {
    if (file) return *file;
    if (fileFailure) throw AudioEventUndecodable("{}", *fileFailure);
    try {
        MediaFile read = AsUndecodable(name, [&] { return MediaFile(std::exchange(bytes, {})); });
        if (read.AudioTracks().empty()) throw AudioEventUndecodable("{}: the sound file has no sound", name);
        return file.emplace(std::move(read));
    } catch (const AudioEventUndecodable& error) {
        fileFailure = error.what();
        throw;
    }
}

std::shared_ptr<const Sound> SoundBank::Source::Decode(int channels) {
    std::shared_ptr<const Sound>& samples = channels == 1 ? mono : stereo;
    if (!samples) samples = AsUndecodable(name, [&] { return std::make_shared<Sound>(DecodeSamples(channels)); });
    return samples;
}

// The same bytes give the same answer, but for the budget's, so a sound that does not decode, which may take the whole
// bound on a sound to find out, is not decoded again at each play.
Samples SoundBank::Source::DecodeSamples(int channels) {
    std::optional<std::string>& failure = channels == 1 ? monoFailure : stereoFailure;
    if (failure) throw Error("{}", *failure);
    const MediaFile& read = File();
    try {
        return read.DecodeSound(0, channels, {}, budget);
    } catch (const SampleBudgetExceeded&) {
        throw;
    } catch (const Error& error) {
        failure = error.what();
        throw;
    }
}

double SoundBank::Source::Seconds() {
    const std::shared_ptr<const Sound>& decoded = mono ? mono : stereo;
    return decoded ? decoded->Seconds() : File().Seconds();
}

void SoundBank::Source::DropIdleSamples() {
    for (std::shared_ptr<const Sound>* samples : {&mono, &stereo}) {
        if (samples->use_count() == 1) samples->reset();
    }
}

SoundBank SoundBank::Read(std::string bytes) {
    EntryReader entries(std::move(bytes));
    const nlohmann::json index = ParseJson(entries.Read("bank.json", kMaxIndexBytes));
    SoundBank bank;
    std::string subject = "bank.json";
    try {
        for (const std::string& bus : index.value("buses", std::vector<std::string>()))
            bank.buses.push_back(CheckedBus(bus));
        for (const auto& [path, record] : index.value("events", nlohmann::json::object_t())) {
            subject = path;
            bank.buses.push_back(bank.events.emplace(path, ReadEvent(record, entries)).first->second.bus);
        }
    } catch (const std::exception& error) {
        throw Error("{}: {}", subject, error.what());
    }
    entries.LetTheBudgetReclaim();
    return bank;
}

}  // namespace Engine
