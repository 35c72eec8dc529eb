#include "platform/window/window.h"

#include <SDL.h>

#include "platform/diagnostics/error.h"
#include "platform/runtime/host.h"
#include "platform/window/window_events.h"

namespace Engine {

namespace {

struct Display {
    SDL_Window* window;
    SDL_GLContext context;
};

void Require(bool succeeded, std::string_view action) {
    if (!succeeded) throw Error("cannot {}: {}", action, SDL_GetError());
}

Display OpenDisplay(const HostSettings& host) {
    // The application has its own handlers for the signals that ask it to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (host.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "start the video system");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Frames are drawn into a render texture; the window only receives the finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("nimcorax", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          host.headless ? 1 : host.screenWidth, host.headless ? 1 : host.screenHeight,
                                          SDL_WINDOW_OPENGL | (host.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN));
    Require(window != nullptr, "open a window");
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    Require(context != nullptr, "make an OpenGL ES 3 context");
    // The frame loop sets the pace.
    SDL_GL_SetSwapInterval(0);
    return {window, context};
}

}  // namespace

void Window::OpenContext() {
    if (window_) return;
    if (HasFailed()) throw Error(failure_);
    try {
        static const Display display = OpenDisplay(Host());
        Require(SDL_GL_MakeCurrent(display.window, display.context) == 0, "use the OpenGL ES 3 context");
        window_ = display.window;
    } catch (const Error& error) {
        failure_ = error.what();
        throw;
    }
}

void Window::PollEvents() {
    if (!window_ || Host().headless) return;
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    for (SDL_Event event; SDL_PollEvent(&event);)
        DeliverEvent(event, {static_cast<float>(width), static_cast<float>(height)});
}

std::pair<int, int> Window::PixelSize() const {
    std::pair<int, int> size;
    SDL_GL_GetDrawableSize(window_, &size.first, &size.second);
    return size;
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace Engine

#ifdef __SANITIZE_ADDRESS__
// The software rasteriser keeps what it has compiled until the process ends, where the leak checker cannot see it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n";
}
#endif
