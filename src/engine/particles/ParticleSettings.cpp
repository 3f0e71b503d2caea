/*
 * Names the fields of the particle settings and their nested types for a Fields visitor, and finds
 * which part of a sprite sheet a particle shows at a given age.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/fields/Fields.h"

namespace Engine {

void ParticleBurst::Describe(Fields& field) {
    field("time", Time);
    field("count", Count);
}

void EmitterShape::Describe(Fields& field) {
    field("kind", Kind);
    field("radius", Radius);
    field("size", Size);
    field("direction", Direction);
    field("spread", Spread);
}

void ColorKey::Describe(Fields& field) {
    field("time", Time);
    field("color", Color);
}

void ParticleSheet::Describe(Fields& field) {
    field("columns", Columns);
    field("rows", Rows);
    field("row", Row);
    field("cycles", Cycles);
    field("frameOverTime", FrameOverTime);
}

void ParticleSettings::Describe(Fields& field) {
    field("duration", Duration);
    field("loop", Loop);
    field("prewarm", Prewarm);
    field("playOnEnable", PlayOnEnable);
    field("startDelay", StartDelay);
    field("maxParticles", MaxParticles);
    field("space", Space);
    field("scaling", Scaling);
    field("rate", Rate);
    field("rateOverDistance", RateOverDistance);
    field("bursts", Bursts);
    field("shape", Shape);
    field("lifetime", Lifetime);
    field("speed", Speed);
    field("size", Size);
    field("rotation", Rotation);
    field("spin", Spin);
    field("tumble", Tumble);
    field("colors", Colors);
    field("gravity", Gravity);
    field("drag", Drag);
    field("sizeOverLifetime", SizeOverLifetime);
    field("colorOverLifetime", ColorOverLifetime);
    field("sheet", Sheet);
}

Rect ParticleSheet::FrameAt(float age) const {
    // At least one column and row, as both are divisors below.
    const int across = std::max(Columns, 1);
    const int up = std::max(Rows, 1);
    const float progress = (FrameOverTime ? FrameOverTime->Evaluate(age) : age) * Cycles;
    // Keeps the fraction, so cycles repeat and a progress of exactly 1 is back at the first frame.
    // Infinity or NaN would make the casts to int undefined.
    const float phase = std::isfinite(progress) ? progress - std::floor(progress) : 0;
    // With 4 columns, 2 rows and a phase of 0.6, the whole sheet gives frame 4, the rectangle {0,
    // 0.5, 0.25, 0.5}. With Row set to 1 it gives 2 + 4 = 6, which starts at 0.5, 0.5.
    const int unwrapped =
        Row ? static_cast<int>(phase * across) + *Row * across : static_cast<int>(phase * across * up);
    // A Row past the last wraps round: row 2 of 2 shows row 0.
    const int frame = unwrapped % (across * up);
    const int frameRow = frame / across;
    const Vec2 size(1.f / across, 1.f / up);
    return {frame % across * size.x, frameRow * size.y, size.x, size.y};
}

} // namespace Engine
