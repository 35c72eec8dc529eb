#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/replaceable_service.h"
#include "platform/binding/callback.h"

namespace Engine {

/// Voice rooms, and recording with speech recognition. An int result is 0 or the service's failure code; where an
/// event follows, 0 only means that the request was taken. Main thread only.
class VoiceService : public ReplaceableService<VoiceService> {
public:
    static constexpr int kOk = 0;
    static constexpr int kRecordingTooShort = 4103;
    /// Volumes run from 0 to this; half of it leaves the sound as it is.
    static constexpr int kMaxVolume = 200;

    enum RoomType { kFluent = 1, kStandard = 2, kHighQuality = 3 };
    enum MemberChange { kEntered = 1, kLeft = 2, kBeganSending = 5, kEndedSending = 6 };
    /// Whom the user hears.
    enum class RangeMode { Everyone = 0, Team = 1 };

    struct Outcome {
        int status = kOk;
        std::string errorText;
    };
    struct Recognition {
        int code = kOk;
        std::string fileId, filePath, text;
    };

    static std::unique_ptr<VoiceService> MakeStandIn();

    virtual int Init(const std::string& appId, const std::string& userId) = 0;
    virtual int Uninit() = 0;
    /// The events are raised here and nowhere else.
    virtual void Poll() = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual std::string MakeAuthBuffer(int appId, const std::string& roomId, const std::string& userId,
                                       const std::string& key) const = 0;

    virtual int EnterRoom(const std::string& roomId, RoomType type, const std::string& authBuffer) = 0;
    virtual int ExitRoom() = 0;
    /// None outside a room.
    virtual std::optional<RoomType> CurrentRoomType() const = 0;
    virtual int ChangeRoomType(RoomType type) = 0;
    virtual int SetRangeMode(RangeMode mode) = 0;
    virtual int SetTeam(int teamId) = 0;
    virtual int SetBlocked(const std::string& userId, bool blocked) = 0;

    virtual void EnableMic(bool enabled) = 0;
    virtual void EnableSpeaker(bool enabled) = 0;
    /// 1 for on and 0 for off.
    virtual int MicState() const = 0;
    virtual int SpeakerState() const = 0;
    virtual void SetMicVolume(int volume) = 0;
    virtual void SetSpeakerVolume(int volume) = 0;
    virtual int MicVolume() const = 0;
    virtual int SpeakerVolume() const = 0;
    /// 0 is the plain voice.
    virtual int SetVoiceEffect(int effect) = 0;

    /// Recording needs a buffer for the room "0".
    virtual void AuthorizeRecording(const std::string& authBuffer) = 0;
    /// A recording stops by itself at this length.
    virtual void SetMaxRecordingLength(int milliseconds) = 0;
    virtual int StartRecording(const std::string& filePath, const std::string& language) = 0;
    /// Writes the file; `recognized` follows.
    virtual int StopRecording() = 0;
    /// No file, and no event.
    virtual int CancelRecording() = 0;

    CallbackList<const Outcome&> roomEntered, roomTypeChanged, roomDisconnected;
    CallbackList<> roomExited;
    CallbackList<int, const std::vector<std::string>&> membersChanged;  ///< A MemberChange, and the users.
    CallbackList<const Recognition&> recognized;
};

}  // namespace Engine
