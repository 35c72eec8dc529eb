#include "platform/audio/events/sound_bank.h"

#include <nlohmann/json.hpp>

#include "platform/archive/zip_reader.h"
#include "platform/audio/playback.h"
#include "platform/diagnostics/error.h"
#include "platform/json/json.h"

namespace Engine {

namespace {

std::string ReadEntry(const ZipReader& archive, const std::string& name) {
    const ZipEntry* entry = archive.Find(name);
    if (!entry) throw Error("there is no \"{}\" in the bank", name);
    return archive.Read(*entry);
}

float ReadAmount(const nlohmann::json& record, const char* field, double fallback) {
    constexpr double kLargest = 1e6;
    const double amount = record.value(field, fallback);
    if (amount < 0 || amount > kLargest) throw Error("{}: expected a number from 0 to {}", field, kLargest);
    return static_cast<float>(amount);
}

std::string CheckedBus(std::string path) {
    if (!path.starts_with(SoundBank::kMasterBus))
        throw Error("the bus \"{}\" does not start with \"{}\"", path, SoundBank::kMasterBus);
    return path;
}

SoundBank::Event ReadEvent(const nlohmann::json& record, const ZipReader& archive) {
    SoundBank::Event event{
        .file = MediaFile(ReadEntry(archive, record.at("sound"))),
        .bus = CheckedBus(record.value("bus", std::string(SoundBank::kMasterBus))),
        .volume = ReadAmount(record, "volume", 1),
        .fadeOutSeconds = ReadAmount(record, "fadeOut", 0.25),
        .minDistance = ReadAmount(record, "minDistance", 1),
        .maxDistance = ReadAmount(record, "maxDistance", 20),
        .loops = record.value("loop", false),
        .is3D = record.value("is3D", false),
    };
    if (event.file.AudioTracks().empty()) throw Error("sound: the file has none");
    if (event.maxDistance <= event.minDistance) throw Error("maxDistance: expected more than minDistance");
    return event;
}

}  // namespace

std::shared_ptr<const Sound> SoundBank::Event::LoadSound() {
    if (!sound) sound = std::make_shared<Sound>(file.DecodeSound(0, is3D ? 1 : 2));
    return sound;
}

SoundBank SoundBank::Read(std::string bytes) {
    const ZipReader archive = ZipReader::FromMemory(std::move(bytes));
    const nlohmann::json index = ParseJson(ReadEntry(archive, "bank.json"));
    SoundBank bank;
    std::string subject = "bank.json";
    try {
        for (const std::string& bus : index.value("buses", std::vector<std::string>()))
            bank.buses.push_back(CheckedBus(bus));
        for (const auto& [path, record] : index.value("events", nlohmann::json::object_t())) {
            subject = path;
            bank.buses.push_back(bank.events.emplace(path, ReadEvent(record, archive)).first->second.bus);
        }
    } catch (const std::exception& error) {
        throw Error("{}: {}", subject, error.what());
    }
    return bank;
}

}  // namespace Engine
