/*
 * Scales, merges, splits and groups item packs, and turns them into icon ids and amount texts. The
 * scaling overloads meet in Scaled, which builds the result by the kind of pack; the list versions
 * run the single-pack ones over a copy. Group filters by kind and leaves the summing to
 * MergePacks. Format chooses between plain, grouped and short numbers, and the last two share
 * Grouped. Nothing here keeps state, and the caller's packs and lists stay as they were.
 */
#include "economy/Core.Items/PackExtensions.h"

#include "foundation/Core.Common/Extensions/TextExtensions.h"

#include "foundation/Core.Common/TimeText.h"

namespace Core::Items {
namespace {

/// `scale` takes an amount or a period, and gives the same type back.
template <class Scale>
PackPtr Scaled(const PackPtr& pack, Scale scale) {
    // Null is tested first, so that Kind is not called on it. One such pack in a list makes the
    // whole list call throw.
    if (!pack || pack->Kind() == PackKind::Recharged) {
        throw RangeError("This kind of pack cannot be scaled. (Parameter 'pack')");
    }
    if (const auto* counted = pack->As<CountedPack>()) {
        return counted->WithAmount(scale(counted->Amount()));
    }
    if (const auto* unlimited = pack->As<UnlimitedPack>()) {
        return std::make_shared<UnlimitedPack>(pack->Reference(), scale(unlimited->Period()));
    }
    // A permanent pack has no quantity to scale, so even Negate gives back a copy of it.
    return pack->Clone();
}

struct ShortUnit {
    std::int64_t Size = 0;
    // Points at a literal in ShortFormOf, which lives as long as the program, so nothing has to
    // own the text.
    std::string_view Suffix;
};

/// How a language shortens a large number. The units are from the largest down; a no-break space keeps the number
/// and its unit on one line. A language whose word for thousands is too long for a price writes those out in full.
struct ShortForm {
    std::string_view DecimalMark;
    std::vector<ShortUnit> Units;
};

ShortForm ShortFormOf(Localization::Locale locale) {
    switch (locale) {
    case Localization::Locale::RU: return {",", {{1'000'000, "\u00A0млн"}}};
    case Localization::Locale::DE: return {",", {{1'000'000, "\u00A0Mio."}}};
    case Localization::Locale::ES: return {",", {{1'000'000, "\u00A0M"}}};
    case Localization::Locale::FR: return {",", {{1'000'000, "\u00A0M"}, {1000, "\u00A0k"}}};
    case Localization::Locale::PT: return {",", {{1'000'000, "\u00A0mi"}}};
    case Localization::Locale::IT: return {",", {{1'000'000, "\u00A0Mln"}}};
    case Localization::Locale::JA: return {".", {{100'000'000, "億"}, {10'000, "万"}}};
    case Localization::Locale::ZH: return {".", {{100'000'000, "亿"}, {10'000, "万"}}};
    case Localization::Locale::KO: return {".", {{100'000'000, "억"}, {10'000, "만"}}};
    case Localization::Locale::AR: return {".", {{1'000'000, "\u00A0مليون"}}};
    case Localization::Locale::HI: return {".", {{10'000'000, "\u00A0करोड़"}, {100'000, "\u00A0लाख"}}};
    // English comes here, as does a locale without a case of its own.
    default: return {".", {{1'000'000, "M"}, {1000, "k"}}};
    }
}

// The type of `multiplier` picks the overload of Multiply, so an int goes through Truncate and a
// float is rounded up.
template <class Multiplier>
Packs MultiplyEach(Packs packs, Multiplier multiplier) {
    for (PackPtr& pack : packs) {
        pack = Multiply(pack, multiplier);
    }
    return packs;
}

// True if the bits of `flags` are all set. PrefixPlus is 3, so DigitGrouping alone does not pass
// for it (1 | 3 is 3, not 1), while PrefixPlus does pass for DigitGrouping (3 | 1 is 3).
bool Has(Format format, Format flags) {
    return (format | flags) == format;
}

} // namespace

PackPtr Negate(const PackPtr& pack) {
    return Multiply(pack, -1);
}

PackPtr Multiply(const PackPtr& pack, int multiplier) {
    // The product is taken in double, because an int would overflow at 2'000'000'000 times 2.
    return Scaled(pack, [multiplier]<class T>(T value) { return Truncate<T>(double(value) * multiplier); });
}

PackPtr Multiply(const PackPtr& pack, float multiplier) {
    // 3 times 1.5 is 4.5 and becomes 5, but -3 times 1.5 is -4.5 and becomes -4: a negative amount
    // is rounded towards zero.
    return Scaled(pack, [multiplier](auto value) { return CeilToInt(float(value) * multiplier); });
}

Packs Negate(const Packs& packs) {
    return Multiply(packs, -1);
}

Packs Multiply(const Packs& packs, int multiplier) {
    return MultiplyEach(packs, multiplier);
}

Packs Multiply(const Packs& packs, float multiplier) {
    return MultiplyEach(packs, multiplier);
}

Packs Split(const Packs& packs) {
    Packs result;
    for (const PackPtr& pack : packs) {
        if (const auto* counted = pack ? pack->As<CountedPack>() : nullptr) {
            // An amount of 3 adds the same pointer to a pack of one three times. Zero and negative
            // amounts add nothing; without the max, a negative one would turn into a huge count.
            result.insert(result.end(), std::max(counted->Amount(), 0), counted->WithAmount(1));
        } else {
            result.push_back(pack);
        }
    }
    return result;
}

Packs Group(const Packs& packs) {
    Packs result;
    // The order here is the order of the result. A kind that is not listed, such as Recharged, is
    // left out, and so are nulls.
    for (const PackKind kind : {PackKind::Consumable, PackKind::Transient, PackKind::Unlimited, PackKind::Permanent}) {
        Packs ofKind = packs;
        std::erase_if(ofKind, [kind](const PackPtr& pack) { return !pack || pack->Kind() != kind; });
        std::ranges::copy(kind == PackKind::Permanent ? ofKind : MergePacks(ofKind), std::back_inserter(result));
    }
    return result;
}

Packs MergePacks(Packs packs) {
    for (auto first = packs.begin(); first != packs.end(); ++first) {
        // A merged pack stays in the place of the first, so a, b, a becomes a, b. Used slots are
        // set to null and erased at the end, which keeps both iterators valid; the test of
        // `*first` passes over them.
        for (auto later = first + 1; *first && later != packs.end(); ++later) {
            if (PackPtr merged = (*first)->Merge(*later)) {
                *first = std::move(merged);
                *later = nullptr;
            }
        }
    }
    std::erase(packs, nullptr);
    return packs;
}

std::string FormatSpriteData(const PackPtr& pack, const std::string& spriteID) {
    const std::string suffix = spriteID.empty() ? "" : "_" + spriteID;
    // Null is read as consumable and, like a recharged pack, gets the bare `spriteID`. For a
    // transient pack "hud" gives "transient_hud", and an empty id gives "transient".
    switch (pack ? pack->Kind() : PackKind::Consumable) {
    case PackKind::Transient: return "transient" + suffix;
    case PackKind::Unlimited: return "unlimited" + suffix;
    case PackKind::Permanent: return "permanent" + suffix;
    default: return spriteID;
    }
}

std::string FormatExtensions::Format(const PackPtr& pack, Items::Format format, Locale locale) {
    using enum Items::Format;
    std::string text;
    if (const auto* counted = pack ? pack->As<CountedPack>() : nullptr) {
        const int amount = counted->Amount();
        // Returns before the prefix is added, so an amount of 1 gives an empty text even with
        // PrefixPlus.
        if (amount == 1 && Has(format, ExcludeOne)) {
            return {};
        }
        // Tested before ShortLiteral, and PrefixPlus has both bits: with it 1234567 becomes "+1
        // 234 567", not "+1.2M".
        if (Has(format, DigitGrouping)) {
            text = FormatDigitGrouping(amount);
        } else {
            text = Has(format, ShortLiteral) ? FormatShortLiteral(amount, locale) : std::to_string(amount);
        }
    } else if (const auto* unlimited = pack ? pack->As<UnlimitedPack>() : nullptr) {
        text = TimeText::Format(unlimited->Period(), TimeFormat::d_h_m_s_short, ":");
    }
    return Has(format, PrefixPlus) ? "+" + text : text;
}

namespace {

std::string Grouped(int amount, std::string_view separator) {
    std::string text = std::to_string(amount);
    // Works from the right, so that an insertion does not shift the places still to come: 1234567
    // is cut at 4, then at 1. The limit of 1 for negative amounts keeps a separator from following
    // the minus, so -123456 is cut at 4 alone.
    for (int at = int(text.size()) - 3; at > (amount < 0 ? 1 : 0); at -= 3) {
        text.insert(std::size_t(at), separator);
    }
    return text;
}

} // namespace

std::string FormatExtensions::FormatDigitGrouping(int amount) {
    return Grouped(amount, NumberGroupSeparator);
}

std::string FormatExtensions::FormatShortLiteral(int amount, Locale locale) {
    // Widened before abs, as the magnitude of the lowest int does not fit in an int.
    const std::int64_t magnitude = std::abs(std::int64_t(amount));
    const ShortForm form = ShortFormOf(locale);
    for (const ShortUnit& unit : form.Units) {
        if (magnitude >= unit.Size) {
            // Tenths are cut off, not rounded, so 999'999 in English is "999.9k" and not "1000k";
            // zero tenths are left out, so 1'040'000 is "1M". The sign comes from `amount /
            // unit.Size`, which cannot be 0 here: -1'250'000 gives "-1.2M".
            const std::int64_t tenths = magnitude % unit.Size * 10 / unit.Size;
            return fmt::format("{}{}{}", amount / unit.Size,
                               tenths > 0 ? fmt::format("{}{}", form.DecimalMark, tenths) : "", unit.Suffix);
        }
    }
    // What a language does not shorten it writes out in full, grouped as every amount written in full is.
    return Grouped(amount, NumberGroupSeparator);
}

} // namespace Core::Items
