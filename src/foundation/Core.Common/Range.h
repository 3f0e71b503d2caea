#pragma once

#include "engine/platform/Random.h"
#include "foundation/Core.Common/Value.h"

namespace Core {

/// A closed interval. An asset spells it {"_from": 1, "_to": 3}, or [1, 3].
template <class T>
struct Range {
    T From = 0;
    T To = 0;

    T Length() const;
    T Center() const;
    /// From 0 to 1.
    float Ratio(T value) const;
    /// Integers round halves to even, and go on beyond a ratio of 1; floats are clamped.
    T Lerp(float ratio) const;
    /// Both ends included.
    T Random() const;

    /// A float is compared in single precision, an integer exactly.
    template <class Number>
    bool Contains(Number value) const {
        using Common = std::common_type_t<T, Number>;
        return Common(From) <= Common(value) && Common(value) <= Common(To);
    }
    /// Ranges that only touch do not.
    bool IsIntersects(const Range& other) const { return other.From < To && From < other.To; }
    std::optional<Range> Intersect(const Range& other) const;

    std::string ToString() const;

    Range operator+(T offset) const;
    Range operator-(T offset) const;
    bool operator==(const Range&) const = default;
};

using RangeInt = Range<std::int32_t>;
using RangeLong = Range<std::int64_t>;
using RangeFloat = Range<float>;

} // namespace Core

template <class T>
struct Engine::Codec<Core::Range<T>> {
    static void Read(Core::Range<T>& range, const JsonReader& in, FieldOptions);
    static void Write(const Core::Range<T>& range, JsonWriter& out, FieldOptions);
};
