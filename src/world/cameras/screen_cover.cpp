/*
 * Stretches a white texture over the screen under the wanted tint, then puts back the tint that
 * other GUI drawing shares.
 */
#include "world/cameras/screen_cover.h"

#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/render/texture_2d.h"

namespace Velk {

using namespace Engine;

void CoverScreen(Color color) {
    // Also turns away an alpha that is NaN.
    if (!(color.a > 0)) return;
    const Color tint = Gui::Tint();
    Gui::SetTint(color);
    Gui::DrawTexture(Screen::Area(), Texture2D::White());
    Gui::SetTint(tint);
}

}  // namespace Velk
