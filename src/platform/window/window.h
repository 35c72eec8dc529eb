#pragma once

#include <string>
#include <utility>

struct SDL_Window;

namespace Engine {

/// The client's window, as a Local; when headless, only its OpenGL ES 3 context. Nothing is opened before first use.
///
/// Window and context belong to the process, and later clients take them over: making them is slow, and GPU objects
/// may then be freed in any order.
class Window {
public:
    /// Makes the context current, opening it if need be. Raises when the system has none to give.
    void OpenContext();
    /// Whether OpenContext has raised.
    bool HasFailed() const { return !failure_.empty(); }

    /// The frame loop's step: hands the player's doings to Input, and focus, pause and quit to Application.
    void PollEvents();

    /// These two need the context to be open.
    std::pair<int, int> PixelSize() const;
    void Swap();

private:
    SDL_Window* window_ = nullptr;
    std::string failure_;
};

}  // namespace Engine
