/*
 * Builds small test sprites and compares captured pixels with wanted colours. `Configure` sets the
 * screen size as the run starts, and `SetUp` adds the camera once the engine is there, so that a
 * world position equals a pixel position.
 */
#include "tests/kit/PixelTest.h"

namespace Kit {

using namespace Engine;

namespace {

constexpr int ScreenSide = 100;
constexpr int SpriteSide = 20;
constexpr float Tolerance = 0.03f;

} // namespace

std::shared_ptr<Sprite> PixelTest::Chequer(int columns, const std::vector<Color>& colors, Vec4 border) {
    const int rows = static_cast<int>(colors.size()) / columns;
    std::vector<std::uint8_t> texels;
    for (int y = 0; y < SpriteSide; ++y) {
        for (int x = 0; x < SpriteSide; ++x) {
            // Integer division picks the square, row first, so the order of the operations
            // matters. With 4 colours in 2 columns, x = 5 and y = 10 give row 1 and column 0, thus
            // `colors[2]`.
            const Color color = colors[y * rows / SpriteSide * columns + x * columns / SpriteSide];
            for (const float channel : {color.r, color.g, color.b, 1.f}) {
                // Colours are stored multiplied by their alpha, and the 1 in the list becomes the
                // alpha itself: red at half alpha gives about 128, 0, 0, 128.
                texels.push_back(RoundToInt(channel * color.a * 255));
            }
        }
    }
    const auto texture = std::make_shared<Texture>(SpriteSide, SpriteSide, Texture::Format::Rgba);
    texture->Write({0, 0, SpriteSide, SpriteSide}, texels);
    return std::make_shared<Sprite>(texture, Rect{0, 0, 1, 1}, SpriteShape{Vec2(SpriteSide), Vec2(0.5f), border, 1});
}

testing::AssertionResult PixelTest::Shows(const std::vector<Pixel>& pixels) {
    const Bitmap picture = Capture();
    for (const auto& [x, y, wanted] : pixels) {
        const Color found = picture.At(x, y);
        const Color off = found - wanted;
        // The largest difference of a single channel decides, and alpha is not compared. The first
        // pixel that is off ends the check.
        if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) > Tolerance) {
            return testing::AssertionFailure()
                   << fmt::format("({}, {}) is ({:.2f}, {:.2f}, {:.2f}), not ({:.2f}, {:.2f}, {:.2f})", x, y, found.r,
                                  found.g, found.b, wanted.r, wanted.g, wanted.b);
        }
    }
    return testing::AssertionSuccess();
}

void PixelTest::SetUp() {
    EngineTest::SetUp();
    Entity& entity = Entity::Create("Camera");
    // Centred at (50, 50) with a half height of 50, the view spans 0 to 100 on both axes.
    entity.SetPosition(Vec3(ScreenSide / 2.f, ScreenSide / 2.f, -10));
    entity.AddComponent<Camera>().SetOrthographicSize(ScreenSide / 2.f);
}

void PixelTest::Configure(Platform& platform) {
    platform.Screen.Size = Vec2i(ScreenSide);
}

} // namespace Kit
