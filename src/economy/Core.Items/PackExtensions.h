#pragma once

#include "economy/Core.Items/Pack.h"
#include "interfaces/Core.Interface.Localization/Locale.h"

namespace Core::Items {

// A permanent pack keeps its status through all of these. A recharged or absent one is a `RangeError`.
PackPtr Negate(const PackPtr& pack);
PackPtr Multiply(const PackPtr& pack, int multiplier);
/// Rounds up.
PackPtr Multiply(const PackPtr& pack, float multiplier);
Packs Negate(const Packs& packs);
Packs Multiply(const Packs& packs, int multiplier);
Packs Multiply(const Packs& packs, float multiplier);

/// Counted packs become that many packs of one; the others stay whole.
Packs Split(const Packs& packs);
/// Summed for each item: the consumable packs, the transient and the unlimited; then the permanent ones as they are.
Packs Group(const Packs& packs);
/// Each pack takes in the later ones that it can merge with. Nulls are dropped.
Packs MergePacks(Packs packs);

/// The id of the icon's variant for this kind of pack in the view `spriteID`, such as "unlimited_hud".
std::string FormatSpriteData(const PackPtr& pack, const std::string& spriteID);

/// Flags. Asking for both `DigitGrouping` and `ShortLiteral` is asking for `PrefixPlus`.
enum class Format { None = 0, DigitGrouping = 1, ShortLiteral = 2, PrefixPlus = 3, ExcludeOne = 4 };
BOOST_DESCRIBE_ENUM(Format, None, DigitGrouping, ShortLiteral, PrefixPlus, ExcludeOne)

constexpr Format operator|(Format a, Format b) {
    return Format(int(a) | int(b));
}

/// The amounts that prices and counters show.
struct FormatExtensions {
    using Locale = Localization::Locale;

    /// The short form is that of `locale`'s language.
    static std::string Format(const PackPtr& pack, Items::Format format, Locale locale = Locale::EN);
    /// "1 234 567", the groups parted by plain spaces.
    static std::string FormatDigitGrouping(int amount);
    /// "1.2M" in English, "1,2 Mio." in German and "120万" in Japanese, which counts in ten thousands: each language
    /// shortens with its own units and decimal mark, and writes out in full what is below its smallest unit, its groups
    /// of digits parted as `FormatDigitGrouping` parts them.
    static std::string FormatShortLiteral(int amount, Locale locale = Locale::EN);
};

} // namespace Core::Items
