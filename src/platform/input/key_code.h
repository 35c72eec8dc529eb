#pragma once

namespace Engine {

/// A key that types a character has that character's lower-case ASCII code.
// clang-format off
/// The keys of a keyboard; a key that stands for a character has that character's code.
enum class KeyCode {
    None = 0, Backspace = '\b', Tab = '\t', Return = '\r', Escape = 27, Space = ' ', Delete = 127,
    Quote = '\'', Comma = ',', Minus = '-', Period = '.', Slash = '/', Semicolon = ';', Equals = '=',
    LeftBracket = '[', Backslash = '\\', RightBracket = ']', BackQuote = '`',
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow = 128, DownArrow, LeftArrow, RightArrow, Insert, Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
};
// clang-format on

/// Every key's code is below this.
constexpr int kKeyCodeLimit = 256;

}  // namespace Engine
