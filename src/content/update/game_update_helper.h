#pragma once

#include <memory>
#include <string>

#include "content/update/hot_update_event_type.h"
#include "content/update/script_relay.h"
#include "platform/object/shared.h"

namespace Framework::HotUpdate {

struct ResponseVersionManifestData;
struct UpdateQuery;

/// The hot-update script's handle on GameUpdateMgr: it registers a handler for each event, starts the update, and
/// answers the events that wait with `DoNext`.
class GameUpdateHelper : public Engine::Shared {
public:
    /// Made on first use, so that it always exists for a script; scripts may replace it, and setting nil leaves
    /// none until one is set.
    static std::shared_ptr<GameUpdateHelper>& Instance();

    void AddListener(int event, Engine::ScriptFunction handler, Engine::ScriptTable receiver);
    void ClearListeners() { relay_.ClearListeners(); }

    void StartUpdate(const UpdateQuery& query);
    void StartUpdate(std::string versionManifestUrl, std::string projectManifestUrl);
    /// Starts the download or retries the failed step, whichever the flow waits for; otherwise does nothing.
    void DoNext() { relay_.DoNext(); }

    /// Calls the handler of event 1 or 2, without a run.
    void RequestRemoteVersion(const UpdateQuery& query);

private:
    void AddUpdateListeners();
    void OnVersionFailure(const std::string& error);
    void OnVersion(const ResponseVersionManifestData& manifest);

    ScriptRelay<HotUpdateEventType> relay_;
    bool subscribed_ = false;
};

}  // namespace Framework::HotUpdate
