/*
 * Implements the arithmetic and the JSON form of a closed interval for three number types. The
 * integer operations share helpers that wrap on overflow, and the float ones use plain arithmetic.
 * The member bodies are templates kept out of the header, so another number type needs its own
 * instantiation lines at the end, for the range and for its codec.
 */
#include "foundation/Core.Common/Range.h"

namespace Core {
namespace {

template <class T>
T Sum(T a, T b) {
    if constexpr (std::is_integral_v<T>) {
        return WrappingAdd(a, b);
    } else {
        return a + b;
    }
}

template <class T>
T Difference(T a, T b) {
    if constexpr (std::is_integral_v<T>) {
        return WrappingSubtract(a, b);
    } else {
        return a - b;
    }
}

// Gives the two ends their key names for the object form, so that `Range` itself needs no
// `Describe`.
template <class T>
struct StoredRange {
    Range<T> range;

    void Describe(Fields& field) {
        field("_from", range.From);
        field("_to", range.To);
    }
};

} // namespace

template <class T>
T Range<T>::Length() const {
    return Difference(To, From);
}

template <class T>
T Range<T>::Center() const {
    return Sum(From, To) / 2;
}

template <class T>
float Range<T>::Ratio(T value) const {
    using Real = std::conditional_t<std::is_integral_v<T>, double, float>;
    // The two comparisons come first, so an empty range never divides by zero: for [5, 5], 5 gives
    // 0 and 6 gives 1. Integers divide as doubles, since whole division would lose the fraction:
    // 15 in [10, 20] gives 5 / 10 = 0.5.
    return value <= From ? 0 : value >= To ? 1 : float(Real(Difference(value, From)) / Real(Length()));
}

template <class T>
T Range<T>::Lerp(float ratio) const {
    if constexpr (std::is_integral_v<T>) {
        // In [0, 5] a ratio of 0.5 gives 2.5, rounded to 2, and 1.5 gives 7.5, rounded to 8.
        return ratio <= 0 ? From : Truncate<T>(std::nearbyint(double(From) + double(ratio) * double(Length())));
    } else {
        return From + Clamp01(ratio) * Length();
    }
}

template <class T>
T Range<T>::Random() const {
    Engine::Random& random = Engine::Random::Shared();
    if constexpr (std::is_same_v<T, std::int32_t>) {
        // The generator leaves out its upper end, so one is added to keep `To` among the results.
        return random.Range(From, Sum(To, 1));
    } else {
        return Lerp(random.Value());
    }
}

template <class T>
std::optional<Range<T>> Range<T>::Intersect(const Range& other) const {
    // [1, 5] and [3, 8] give [3, 5]; [1, 3] and [3, 5] give none.
    return IsIntersects(other) ? std::optional(Range{std::max(From, other.From), std::min(To, other.To)})
                               : std::nullopt;
}

template <class T>
std::string Range<T>::ToString() const {
    return fmt::format("[{}:{}]", Value(From).ToString(), Value(To).ToString());
}

template <class T>
Range<T> Range<T>::operator+(T offset) const {
    return {Sum(From, offset), Sum(To, offset)};
}

template <class T>
Range<T> Range<T>::operator-(T offset) const {
    return {Difference(From, offset), Difference(To, offset)};
}

template struct Range<std::int32_t>;
template struct Range<std::int64_t>;
template struct Range<float>;

} // namespace Core

template <class T>
void Engine::Codec<Core::Range<T>>::Read(Core::Range<T>& range, const JsonReader& in, FieldOptions) {
    if (in.Kind() == JsonKind::Array) {
        const auto ends = ReadValue<std::array<T, 2>>(in);
        range = {ends[0], ends[1]};
    } else {
        range = ReadValue<Core::StoredRange<T>>(in).range;
    }
}

template <class T>
void Engine::Codec<Core::Range<T>>::Write(const Core::Range<T>& range, JsonWriter& out, FieldOptions) {
    // The object form is written even for a range that was read from an array.
    WriteValue(Core::StoredRange<T>{range}, out);
}

template struct Engine::Codec<Core::RangeInt>;
template struct Engine::Codec<Core::RangeLong>;
template struct Engine::Codec<Core::RangeFloat>;
