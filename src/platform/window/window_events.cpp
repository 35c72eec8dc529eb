/*
 * Translates SDL events into calls on Input and Application. DeliverEvent picks a helper by event
 * type, and the helpers turn SDL's key codes, button numbers and positions into the engine's own.
 * Mouse and touch positions both pass through ScreenPoint, so they end up in the same coordinates,
 * which count from the bottom left. Nothing is kept between events.
 */
#include "platform/window/window_events.h"

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/runtime/application.h"

namespace Engine {

namespace {

// The keys whose SDL codes lie outside the ranges that DeliverKey converts by arithmetic. Two SDL
// keys may share one of ours: the keypad's Enter arrives as Return, and the Back key as Escape.
constexpr std::pair<SDL_Keycode, KeyCode> kNamedKeys[] = {
    {SDLK_UP, KeyCode::UpArrow},        {SDLK_DOWN, KeyCode::DownArrow},     {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},  {SDLK_INSERT, KeyCode::Insert},      {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},           {SDLK_PAGEUP, KeyCode::PageUp},      {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_KP_ENTER, KeyCode::Return},   {SDLK_LSHIFT, KeyCode::LeftShift},   {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_RCTRL, KeyCode::RightControl}, {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt},     {SDLK_AC_BACK, KeyCode::Escape},
};

void DeliverKey(SDL_Keycode key, bool down) {
    Input& input = Input::Get();
    // Up to SDLK_DELETE, which is 127, SDL's codes are ASCII and go through with the same number:
    // "a" is 97 on both sides.
    if (key > 0 && key <= SDLK_DELETE) return input.PushKey(static_cast<KeyCode>(key), down);
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        // Both sets number F1 to F12 in a row, so the distance from F1 carries over: F5 becomes F1
        // + 4.
        return input.PushKey(static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + key - SDLK_F1), down);
    }
    // A key that is not in the table is dropped.
    for (const auto& [theirs, ours] : kNamedKeys) {
        if (theirs == key) input.PushKey(ours, down);
    }
}

/// From fractions of the window, counted from its top left.
Vector2 ScreenPoint(float across, float down) {
    // Turns the vertical axis round and scales to the host's screen size, which the window need
    // not share. On a 1280 by 720 screen, 0.5 across and 0.25 down gives (640, 540).
    return {across * Host().screenWidth, (1 - down) * Host().screenHeight};
}

void MoveMouse(int x, int y, Vector2 windowSize) {
    // The half aims at the middle of the pixel: in a window 100 wide, x = 0 gives 0.005 and x = 99
    // gives 0.995, so neither edge is hit exactly.
    Input::Get().PushMouseMove(ScreenPoint((x + 0.5f) / windowSize.x, (y + 0.5f) / windowSize.y));
}

void DeliverButton(const SDL_MouseButtonEvent& event, Vector2 windowSize) {
    // Moves first, so the press is counted at the place where it happened.
    MoveMouse(event.x, event.y, windowSize);
    // Ours count left 0, right 1, middle 2, while SDL has the middle button before the right one.
    // Other buttons match nothing and are ignored.
    for (int ours = 0; const int theirs : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE}) {
        if (event.button == theirs) Input::Get().PushMouseButton(ours, event.state == SDL_PRESSED);
        ++ours;
    }
}

void DeliverFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // SDL's finger ids have 64 bits; the mask keeps the low 31, so the int is not negative. The
    // position is already a fraction of the window, so no window size is needed.
    Input::Get().PushTouch(static_cast<int>(event.fingerId & 0x7FFFFFFF), phase, ScreenPoint(event.x, event.y));
}

void DeliverWindowChange(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::Get().NotifyFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::Get().NotifyFocus(false);
}

}  // namespace

void DeliverEvent(const SDL_Event& event, Vector2 windowSize) {
    switch (event.type) {
        case SDL_KEYDOWN: return DeliverKey(event.key.keysym.sym, true);
        case SDL_KEYUP: return DeliverKey(event.key.keysym.sym, false);
        case SDL_TEXTINPUT: return Input::Get().PushText(event.text.text);
        case SDL_MOUSEMOTION: return MoveMouse(event.motion.x, event.motion.y, windowSize);
        case SDL_MOUSEBUTTONDOWN:
        // Press and release share a case because DeliverButton reads the state from the event.
        case SDL_MOUSEBUTTONUP: return DeliverButton(event.button, windowSize);
        case SDL_MOUSEWHEEL: return Input::Get().PushScroll(event.wheel.preciseY);
        case SDL_FINGERDOWN: return DeliverFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return DeliverFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return DeliverFinger(event.tfinger, TouchPhase::Ended);
        case SDL_WINDOWEVENT: return DeliverWindowChange(event.window);
        case SDL_APP_WILLENTERBACKGROUND: return Application::Get().NotifyPause(true);
        case SDL_APP_DIDENTERFOREGROUND: return Application::Get().NotifyPause(false);
        case SDL_APP_LOWMEMORY: return Application::Get().NotifyLowMemory();
        case SDL_QUIT: return Application::Get().Quit();
        default: return;
    }
}

}  // namespace Engine
