#pragma once

#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/shapes.h"

/// An immediate-mode GUI for debugging, drawn over everything else. It costs nothing until it is first used.
///
/// Its rectangles count pixels from the top left, as its layout runs. Every call raises outside Component::OnGUI, and
/// so does an End without its Begin; what is left open is closed at the end of the pass.
namespace Engine::DebugGui {

struct Style {
    int fontSize = 16;
    Color textColor = Color::white;
    Color background = Color::clear;  ///< Of a label with a place of its own.
    /// Whether a laid-out label shows the colours of console markup (diagnostics/console_markup.h), rather than the
    /// tags.
    bool richText = false;
};

void Label(const Rect& place, std::string_view text, const Style& style);

// Laid out one below the other, or side by side in a horizontal group. Outside any area they start at the top left.
void Label(std::string_view text, const Style& style = {});
/// True in the pass in which it was clicked.
bool Button(std::string_view text);
/// These two give the value as the user has left it.
bool Toggle(bool value, std::string_view text, Vector2 size = {});
std::string TextField(std::string text);

void BeginHorizontal();
void EndHorizontal();
void BeginVertical();
void EndVertical();
void BeginArea(const Rect& place, std::string_view caption = {});
void EndArea();
void BeginScrollView();
void EndScrollView();
/// A window that can be dragged by its title; gives the place to which it has been dragged.
Rect BeginWindow(int id, const Rect& place, std::string_view title);
void EndWindow();

/// The frame loop's step, after the components' OnGUI.
void Draw();

}  // namespace Engine::DebugGui
