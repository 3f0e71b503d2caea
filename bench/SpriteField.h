#pragma once

#include "bench/BareQuads.h"

namespace Bench {

/// The yardstick scene: one backdrop and 300 moving, overlapping sprites from one atlas, at 540 x 960.
class SpriteField {
public:
    static constexpr int Count = 300;
    static inline const Engine::Vec2 ScreenSize{540, 960};
    /// Large enough that the engine samples the same texels as the bare calls, and no smaller copy.
    static inline const Engine::Vec2 SpriteSize{120};

    /// Loads the pictures, from the assets of the run that is going.
    SpriteField();

    const std::shared_ptr<Engine::Sprite>& Backdrop() const { return _backdrop; }
    /// Of the sprite at `index`, from 0 to `Count`.
    const std::shared_ptr<Engine::Sprite>& Picture(int index) const { return _icons[index % _icons.size()]; }
    static Engine::Vec2 PlaceOf(int index, int frame);

    /// The whole frame with bare GL calls, into `bare`'s own framebuffer.
    void DrawBare(BareQuads& bare, int frame) const;

private:
    std::shared_ptr<Engine::Sprite> _backdrop;
    std::vector<std::shared_ptr<Engine::Sprite>> _icons;
};

/// Until the drawing is done, not only queued.
double SecondsToDraw(const std::function<void()>& draw);

} // namespace Bench
