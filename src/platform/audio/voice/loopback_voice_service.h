#pragma once

#include <map>
#include <set>

#include "platform/audio/microphone.h"
#include "platform/audio/playback.h"
#include "platform/audio/voice/voice_service.h"
#include "platform/codecs/samples.h"

namespace Engine {

class AudioClip;

/// The client's own voice service. Nothing leaves the process: the other members of a room are those that a test or
/// a script puts there. It records for real, but has no voice effects and recognises no speech, and says so.
class LoopbackVoiceService final : public VoiceService {
public:
    enum Failure {
        kInvalidArgument = 1,
        kWrongState = 2,  ///< Not initialised, or in or out of a room or a recording when it should not be.
        kNotAuthorized = 3,
        kNotSupported = 4,
        kNoMicrophone = 5,
        kCannotWrite = 6,
        kDisconnected = 7,
    };

    /// Raises when another service has been installed.
    static LoopbackVoiceService& Current();

    // The far side.
    void AddMember(const std::string& roomId, const std::string& userId, int teamId);
    void RemoveMember(const std::string& userId);
    /// The member says the clip over and over; null ends that. Raises for an unknown member.
    void Speak(const std::string& userId, AudioClip* clip);
    /// As when the connection to the room is lost.
    void Disconnect();

    int Init(const std::string& appId, const std::string& userId) override;
    int Uninit() override;
    void Poll() override;
    void SetPaused(bool paused) override;
    std::string MakeAuthBuffer(int appId, const std::string& roomId, const std::string& userId,
                               const std::string& key) const override;

    int EnterRoom(const std::string& roomId, RoomType type, const std::string& authBuffer) override;
    int ExitRoom() override;
    std::optional<RoomType> CurrentRoomType() const override;
    int ChangeRoomType(RoomType type) override;
    int SetRangeMode(RangeMode mode) override;
    int SetTeam(int teamId) override;
    int SetBlocked(const std::string& userId, bool blocked) override;

    void EnableMic(bool enabled) override;
    void EnableSpeaker(bool enabled) override { speakerOn_ = enabled; }
    int MicState() const override { return micOn_; }
    int SpeakerState() const override { return speakerOn_; }
    void SetMicVolume(int volume) override;
    void SetSpeakerVolume(int volume) override;
    int MicVolume() const override { return micVolume_; }
    int SpeakerVolume() const override { return speakerVolume_; }
    int SetVoiceEffect(int effect) override { return effect == 0 ? kOk : kNotSupported; }

    void AuthorizeRecording(const std::string& authBuffer) override { recordingAuth_ = authBuffer; }
    void SetMaxRecordingLength(int milliseconds) override { maxRecordingMs_ = milliseconds; }
    int StartRecording(const std::string& filePath, const std::string& language) override;
    int StopRecording() override;
    int CancelRecording() override;

private:
    struct Account {
        int appId;
        std::string userId;
    };
    struct Room {
        std::string id;
        RoomType type;
    };
    struct Member {
        std::string roomId;
        int teamId = 0;
        Handle<AudioClip> speech;
        std::optional<Playback> playback;
    };
    struct Recording {
        std::string filePath;
        std::unique_ptr<Microphone> microphone;
        Samples heard{.rate = Microphone::kRate};
    };

    bool Authorizes(const std::string& authBuffer, const std::string& roomId) const;
    bool IsInRoom(const std::string& roomId) const { return room_ && room_->id == roomId; }
    void AnnounceRoom();
    void Announce(MemberChange change, std::vector<std::string> userIds);
    void LeaveRoom();
    void MixMembers();
    /// Takes what the microphone has heard; true once the recording is as long as it may be.
    bool Listen();

    std::optional<Account> account_;
    std::optional<Room> room_;
    std::map<std::string, Member> members_;
    std::set<std::string> blocked_;
    RangeMode rangeMode_ = RangeMode::Everyone;
    int teamId_ = 0;
    bool paused_ = false, micOn_ = false, speakerOn_ = false;
    int micVolume_ = kMaxVolume / 2, speakerVolume_ = kMaxVolume / 2;

    std::string recordingAuth_;
    int maxRecordingMs_ = 60000;
    std::optional<Recording> recording_;

    std::vector<std::function<void()>> events_;
};

}  // namespace Engine
