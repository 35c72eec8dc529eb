#pragma once

#include <initializer_list>
#include <utility>

#include "platform/input/key_code.h"

namespace Engine {

/// What scripts, content and replay files call the keys.
// clang-format off
inline constexpr std::initializer_list<std::pair<const char*, KeyCode>> kKeyNames = {
    {"None", KeyCode::None}, {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab}, {"Return", KeyCode::Return},
    {"Escape", KeyCode::Escape}, {"Space", KeyCode::Space}, {"Delete", KeyCode::Delete}, {"Quote", KeyCode::Quote},
    {"Comma", KeyCode::Comma}, {"Minus", KeyCode::Minus}, {"Period", KeyCode::Period}, {"Slash", KeyCode::Slash},
    {"Semicolon", KeyCode::Semicolon}, {"Equals", KeyCode::Equals}, {"LeftBracket", KeyCode::LeftBracket},
    {"Backslash", KeyCode::Backslash}, {"RightBracket", KeyCode::RightBracket}, {"BackQuote", KeyCode::BackQuote},
    {"Digit0", KeyCode::Digit0}, {"Digit1", KeyCode::Digit1}, {"Digit2", KeyCode::Digit2}, {"Digit3", KeyCode::Digit3},
    {"Digit4", KeyCode::Digit4}, {"Digit5", KeyCode::Digit5}, {"Digit6", KeyCode::Digit6}, {"Digit7", KeyCode::Digit7},
    {"Digit8", KeyCode::Digit8}, {"Digit9", KeyCode::Digit9}, {"A", KeyCode::A}, {"B", KeyCode::B}, {"C", KeyCode::C},
    {"D", KeyCode::D}, {"E", KeyCode::E}, {"F", KeyCode::F}, {"G", KeyCode::G}, {"H", KeyCode::H}, {"I", KeyCode::I},
    {"J", KeyCode::J}, {"K", KeyCode::K}, {"L", KeyCode::L}, {"M", KeyCode::M}, {"N", KeyCode::N}, {"O", KeyCode::O},
    {"P", KeyCode::P}, {"Q", KeyCode::Q}, {"R", KeyCode::R}, {"S", KeyCode::S}, {"T", KeyCode::T}, {"U", KeyCode::U},
    {"V", KeyCode::V}, {"W", KeyCode::W}, {"X", KeyCode::X}, {"Y", KeyCode::Y}, {"Z", KeyCode::Z},
    {"UpArrow", KeyCode::UpArrow}, {"DownArrow", KeyCode::DownArrow}, {"LeftArrow", KeyCode::LeftArrow},
    {"RightArrow", KeyCode::RightArrow}, {"Insert", KeyCode::Insert}, {"Home", KeyCode::Home}, {"End", KeyCode::End},
    {"PageUp", KeyCode::PageUp}, {"PageDown", KeyCode::PageDown}, {"F1", KeyCode::F1}, {"F2", KeyCode::F2},
    {"F3", KeyCode::F3}, {"F4", KeyCode::F4}, {"F5", KeyCode::F5}, {"F6", KeyCode::F6}, {"F7", KeyCode::F7},
    {"F8", KeyCode::F8}, {"F9", KeyCode::F9}, {"F10", KeyCode::F10}, {"F11", KeyCode::F11}, {"F12", KeyCode::F12},
    {"LeftShift", KeyCode::LeftShift}, {"RightShift", KeyCode::RightShift}, {"LeftControl", KeyCode::LeftControl},
    {"RightControl", KeyCode::RightControl}, {"LeftAlt", KeyCode::LeftAlt}, {"RightAlt", KeyCode::RightAlt},
};
// clang-format on

}  // namespace Engine
