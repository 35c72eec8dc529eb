#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/client/exit_status.h"
#include "app/client/frame_pacer.h"
#include "app/client/package.h"
#include "platform/runtime/runtime.h"

namespace Nimcorax {

/// The options of `nimcorax run`.
struct ClientOptions {
    std::string game;        ///< A package file or a project folder.
    std::string dataFolder;  ///< When empty, one named after the game in the user's data folder.
    bool headless = false;
    int width = Engine::HostSettings().screenWidth;
    int height = Engine::HostSettings().screenHeight;
    std::optional<int> frames;
    std::optional<float> step;  ///< In seconds; without it, frames are paced in real time.
    std::string inputFile;
    std::string screenshotFile;
    bool debug = false;
    bool strict = false;
};

/// A whole client, with its start-up scene loaded and no frame run yet. One can exist at a time; destroying it
/// quits it and leaves nothing behind.
class Client {
public:
    /// Raises when the client cannot start.
    explicit Client(ClientOptions options);

    /// False once it has been asked to quit or has run its frames.
    bool IsRunning() const;
    void RunFrame();
    /// Saves the screenshot, sends the quit notices and gives the exit status.
    int Finish();

    /// Runs frames until the client ends by itself or `shouldQuit` says so, and finishes.
    int Run(const std::function<bool()>& shouldQuit);

private:
    ClientOptions options_;
    Package package_;
    Engine::Runtime runtime_;
    FramePacer pacer_;
};

}  // namespace Nimcorax
