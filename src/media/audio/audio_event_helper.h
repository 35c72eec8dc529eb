#pragma once

#include <string>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/script/script_ref.h"

namespace Velk {

/// The scripts' way to the audio-event system. They know a started instance by a key, which is never reused. All
/// helpers share the playing instances, the end listener and the requests for it, since whichever updates first
/// delivers the ends. Times are in seconds.
class AudioEventHelper : public Engine::Component {
public:
    static constexpr int RESULT_STARTED = 0;
    static constexpr int RESULT_STOPPED = 1;

    /// Comes before anything else. `listener` is called with (key, RESULT_STOPPED). Raises for a bank that fails.
    void InitAudioStudio(const std::vector<std::string>& banks, Engine::ScriptFunction listener);

    /// `onStarted` is called at once, with (true, key, length), or with (false) when the bank does not load, no bank
    /// has the event or its sound does not decode; any other error is raised. A 3D event starts where `parent` is, if
    /// one is given, and does not follow it.
    void PlayEvent(const std::string& bank, const std::string& path, Engine::Vector3 position,
                   Engine::Transform* parent, Engine::ScriptFunction onStarted);
    void StopEvent(const std::string& key);
    void SetEventVolume(const std::string& key, float volume);
    /// 0 when the bank cannot be loaded; raises for an unknown event.
    float GetEventLength(const std::string& bank, const std::string& path);
    /// Asks for the end notice of that instance.
    void AddEventCallbackListener(std::string key);

    void Update() override;
};

}  // namespace Velk
