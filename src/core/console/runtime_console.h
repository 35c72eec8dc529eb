#pragma once

#include <deque>

#include "platform/input/key_code.h"
#include "platform/math/shapes.h"
#include "platform/scene/scene_object.h"
#include "platform/text/pattern.h"

namespace RuntimeConsole {

struct Log {
    std::string message;
    Engine::LogKind type;
};

/// The engine's log in a window on the device, for testers. It hears the log while it is enabled.
class RuntimeConsole final : public Engine::Component {
public:
    /// Whether the console is offered at all, and whether as its window or as the floating button.
    bool Visible() const { return visible_; }
    bool Showing() const { return showing_; }
    void SetVisible(bool visible);
    void SetShowing(bool showing);

    /// Shows only the messages that a regular expression is found in; empty shows all. Raises for a bad expression,
    /// keeping the filter before.
    void SetFilter(std::string_view text);
    void Clear();
    const std::deque<Log>& ShownLogs() const { return filter_ ? filterLogs_ : logs_; }

    bool DefaultVisible = false;
    Engine::KeyCode toggleKey = Engine::KeyCode::BackQuote;
    bool shakeToOpen = true;
    float shakeAcceleration = 3;  ///< For the squared length of the acceleration.
    bool restrictLogCount = false;
    int maxLogs = 1000;
    Engine::Handle<Engine::SceneObject> floatButton, controlPanel;

    void Awake() override { GetSceneObject().KeepAcrossScenes(); }
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    void HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogKind type);
    void TrimExcessLogs(std::deque<Log>& list) const;
    void ShowParts() const;

    std::deque<Log> logs_, filterLogs_;
    std::optional<Engine::Pattern> filter_;
    bool visible_ = false, showing_ = false;
    Engine::Rect windowRect_;
    int fontSize_ = 0;
};

}  // namespace RuntimeConsole
