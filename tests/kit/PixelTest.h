#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "tests/kit/EngineTest.h"

namespace Kit {

/// For tests of what is drawn: a black screen of 100 x 100 pixels, under a camera whose world units are those pixels.
class PixelTest : public EngineTest {
public:
    static constexpr Engine::Color Red{1, 0, 0, 1};
    static constexpr Engine::Color Green{0, 1, 0, 1};
    static constexpr Engine::Color Blue{0, 0, 1, 1};
    static constexpr Engine::Color Black = Engine::Color::Black();
    static constexpr Engine::Color White = Engine::Color::White();

    struct Pixel {
        int X;
        int Y;
        Engine::Color Color;
    };

    /// A sprite of 20 x 20 world units around its centre, made of equal squares of these colours, top row first.
    static std::shared_ptr<Engine::Sprite> Chequer(int columns, const std::vector<Engine::Color>& colors,
                                                   Engine::Vec4 border = {});

    /// Captures the screen, and compares red, green and blue within rounding.
    testing::AssertionResult Shows(const std::vector<Pixel>& pixels);
    static Engine::Camera& MainCamera() { return Find<Engine::Camera>("Camera"); }

protected:
    void SetUp() override;
    void Configure(Engine::Platform& platform) override;
};

} // namespace Kit
