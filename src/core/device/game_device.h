#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace Framework {

/// Follows the application's life, and does its quit work before any other component hears of the quit.
class GameDevice final : public Engine::Component {
public:
    /// From the component's creation until the quit notice. Any thread may ask these two.
    static bool IsRunning();
    /// False while the application is paused.
    static bool IsFront();

    /// What closes the connections at quit. They lie in a higher layer, so the application supplies this.
    static void SetSocketDisposal(std::function<void()> dispose);

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    Engine::QuitRank GetQuitRank() const override { return Engine::QuitRank::First; }
    void OnDestroy() override;
};

}  // namespace Framework
