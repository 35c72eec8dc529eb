/*
 * Holds drawn pixels and compares them with expected colours. Construction from the screen or a
 * render target ends in the constructor that takes a bitmap, so saving as PNG happens in one
 * place. Shows and Count read through At, which raises outside the picture.
 */
#include "support/picture.h"

#include <cstdlib>

#include "platform/files/files.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"
#include "platform/runtime/local.h"

namespace Testing {

using namespace Engine;

namespace {

struct SavedPictures {
    int count = 0;
};

bool Matches(Color a, Color b, float tolerance) {
    const Color gap = a - b;
    // The widest gap of the four channels decides, alpha included: at tolerance 0.02, a red of
    // 0.99 matches 1 and 0.97 does not.
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) <= tolerance;
}

std::string Text(Color color) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

}  // namespace

Picture::Picture() : Picture(Screen::Target()) {}

Picture::Picture(RenderTexture& target) : Picture(target.Read()) {}

Picture::Picture(Bitmap pixels) : pixels_(std::move(pixels)) {
    const char* folder = std::getenv("NIMCORAX_PICTURES");
    if (!folder) return;
    // GoogleTest gives null here when no test is running, so with the folder set, pictures must be
    // made inside a test.
    const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
    Files::Write(fmt::format("{}/{}.{}.png", folder, test, ++Local<SavedPictures>().count), pixels_.EncodePng());
}

Color Picture::At(int x, int y) const {
    if (!pixels_.Contains(x, y)) throw Error("the picture has no pixel ({}, {})", x, y);
    return ToColor(pixels_.Get(x, y));
}

testing::AssertionResult Picture::Shows(int x, int y, Color expected, float tolerance) const {
    if (Matches(At(x, y), expected, tolerance)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("pixel ({}, {}) is {}, not {}", x, y, Text(At(x, y)),
                                                      Text(expected));
}

int Picture::Count(Color color, float tolerance) const {
    return Count(color, {0, 0, pixels_.Width(), pixels_.Height()}, tolerance);
}

int Picture::Count(Color color, PixelRect area, float tolerance) const {
    int count = 0;
    // An empty area counts zero; one that reaches past the picture raises through At.
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) count += Matches(At(x, y), color, tolerance);
    }
    return count;
}

}  // namespace Testing
