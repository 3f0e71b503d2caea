/*
 * Moves, ages and removes the live particles of one system, then adds the new ones that are due.
 * Births build up as two debts, one for distance travelled and one for time, and the fraction left
 * after each payout waits for the next step, so the rate holds whatever the step length. `Start`
 * resets the clock, both debts and the last position. Once emission ends, `Step` still moves the
 * particles that are left.
 */
#include "engine/particles/ParticleSimulation.h"

namespace Engine {
namespace {

// Floor in seconds for the cycle, by which `DueByTime` divides, and for each lifetime.
constexpr float ShortestTime = 0.001f;

// Finds the first key later than `age` and blends from the one before it. With keys at 0.2 and
// 0.6, age 0.3 lies a quarter of the way between them. Outside the keys the nearest one holds. The
// two blended times always differ, even among duplicates, because `last.Time <= age < next->Time`.
Color ColorAt(std::span<const ColorKey> keys, float age) {
    const auto next = std::ranges::upper_bound(keys, age, {}, &ColorKey::Time);
    if (next == keys.begin()) {
        return keys.empty() ? Color::White() : next->Color;
    }
    const ColorKey& last = *std::prev(next);
    return next == keys.end() ? last.Color : Lerp(last.Color, next->Color, InverseLerp(last.Time, next->Time, age));
}

// Works from the start values each time, so the curves never compound from step to step.
void ApplyCurves(const ParticleSettings& settings, Particle& particle) {
    const float age = particle.Age();
    particle.Size = particle.StartSize * (settings.SizeOverLifetime ? settings.SizeOverLifetime->Evaluate(age) : 1);
    particle.Color = particle.StartColor * ColorAt(settings.ColorOverLifetime, age);
}

/// Takes the whole particles out of what is owed.
int Settle(float& owed) {
    // A debt of 2.7 pays out 2 and keeps 0.7.
    const int whole = Truncate(owed);
    owed = Clamp01(owed - static_cast<float>(whole));
    return whole;
}

// Length of the transformed x axis, which stands for the whole scale.
float ScaleOf(const Mat4& matrix) {
    return glm::length(Vec3(matrix[0]));
}

} // namespace

void ParticleSimulation::Start(std::uint32_t seed) {
    _random = Random(seed);
    _emitting = true;
    _time = 0;
    _owedByTime = 0;
    _owedByDistance = 0;
    _lastPosition.reset();
}

void ParticleSimulation::Step(const ParticleSettings& settings, float seconds, const Mat4& emitter,
                              Vec3 worldPosition) {
    // Gravity takes the emitter's scale but not its rotation, so turning the emitter does not turn
    // the fall.
    const Vec3 pull = Vec3(settings.Gravity, 0) * (ScaleOf(emitter) * seconds);
    // Exponential decay gives the same drag however the time is cut up: two half steps keep as
    // much speed as one whole step.
    const float kept = std::exp(-settings.Drag * seconds);
    for (Particle& particle : _particles) {
        particle.RemainingLifetime -= seconds;
        particle.Velocity = particle.Velocity * kept + pull;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
        ApplyCurves(settings, particle);
    }
    // Erasing keeps the order and births go to the back, so the oldest particle stays first.
    std::erase_if(_particles, [](const Particle& particle) { return particle.RemainingLifetime <= 0; });
    if (!_emitting) {
        return;
    }

    // The first step after `Start` has no last position and counts as no travel.
    const Vec3 travel = worldPosition - std::exchange(_lastPosition, worldPosition).value_or(worldPosition);
    _owedByDistance += settings.RateOverDistance * glm::length(travel);
    const std::size_t firstOfTrail = _particles.size();
    Emit(settings, Settle(_owedByDistance), emitter);
    if (settings.Space == SimulationSpace::World) {
        // Strewn along the way, so that a fast emitter leaves a line and not clumps.
        const auto trail = std::span(_particles).subspan(firstOfTrail);
        // All were born at the emitter's new position. Of four, the first moves back by 3/4 of the
        // way, then 1/2, 1/4 and 0.
        for (std::size_t i = 0; i < trail.size(); ++i) {
            trail[i].Position -= travel * (1 - static_cast<float>(i + 1) / trail.size());
        }
    }
    Emit(settings, DueByTime(settings, seconds), emitter);
}

// Births beyond `MaxParticles` are dropped, not owed, since `Settle` has already taken them off
// the debt.
void ParticleSimulation::Emit(const ParticleSettings& settings, int count, const Mat4& emitter) {
    for (int i = 0; i < count && std::ssize(_particles) < settings.MaxParticles; ++i) {
        _particles.push_back(Spawn(settings, emitter));
    }
}

int ParticleSimulation::DueByTime(const ParticleSettings& settings, float seconds) {
    const double duration = std::max(settings.Duration, ShortestTime);
    const double end = settings.Loop ? std::numeric_limits<double>::max() : duration;
    const double from = std::clamp(_time - settings.StartDelay, 0.0, end);
    _time += seconds;
    const double to = std::clamp(_time - settings.StartDelay, 0.0, end);
    // The step that reaches the end still pays for its share of time below.
    _emitting = to < end;

    _owedByTime += settings.Rate * static_cast<float>(to - from);
    for (const ParticleBurst& burst : settings.Bursts) {
        // Counts how often the burst falls from `from` up to but not including `to`. With a cycle
        // of 2 and a burst at 0.5, going from 0.4 to 0.6 gives ceil(0.05) - ceil(-0.05) = 1.
        const double times = std::ceil((to - burst.Time) / duration) - std::ceil((from - burst.Time) / duration);
        _owedByTime += static_cast<float>(times * burst.Count);
    }
    return Settle(_owedByTime);
}

Particle ParticleSimulation::Spawn(const ParticleSettings& settings, const Mat4& emitter) {
    const EmitterShape& shape = settings.Shape;
    const float angle = glm::radians(shape.Direction + shape.Spread * Draw({-0.5f, 0.5f}));
    const Vec2 heading(std::cos(angle), std::sin(angle));
    // Drawing between the squares and taking the root spreads particles evenly over the ring's
    // area; a plain draw would crowd them towards the centre.
    const Vec2 place = shape.Kind == EmitterKind::Circle ? heading * std::sqrt(Draw(shape.Radius * shape.Radius))
                                                         : shape.Size * Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};

    Particle particle;
    particle.Position = emitter * Vec4(place, 0, 1);
    // A zero fourth component leaves the emitter's translation out of the velocity.
    particle.Velocity = emitter * Vec4(heading * Draw(settings.Speed), 0, 0);
    particle.Rotation.z = Draw(settings.Rotation);
    particle.Spin = {Draw(settings.Tumble), Draw(settings.Tumble), Draw(settings.Spin)};
    particle.Lifetime = std::max(Draw(settings.Lifetime), ShortestTime);
    particle.RemainingLifetime = particle.Lifetime;
    particle.StartSize = Draw(settings.Size);
    if (!settings.Colors.empty()) {
        particle.StartColor = settings.Colors[_random.Bits() % settings.Colors.size()];
    }
    // Newborn particles are not stepped until the next call, so they need their size and colour
    // now.
    ApplyCurves(settings, particle);
    return particle;
}

float ParticleSimulation::Draw(Vec2 range) {
    return Lerp(range.x, range.y, _random.Value());
}

} // namespace Engine
