#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

namespace Engine {

/// An enumeration gets its names from `BOOST_DESCRIBE_ENUM(Kind, A, B)` beside it, or by being declared with
/// `BOOST_DEFINE_ENUM_CLASS(Kind, A, B)`.
template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

struct EnumEntry {
    std::string_view name;
    std::int64_t value;
};

using EnumTable = std::span<const EnumEntry>;

namespace Detail {

template <template <class...> class List, class... Descriptors>
constexpr auto EntriesOf(List<Descriptors...>) {
    return std::array<EnumEntry, sizeof...(Descriptors)>{
        EnumEntry{Descriptors::name, static_cast<std::int64_t>(Descriptors::value)}...};
}

} // namespace Detail

/// Empty for an enumeration without names.
template <class E>
EnumTable EnumTableOf() {
    if constexpr (NamedEnum<E>) {
        static constexpr auto entries = Detail::EntriesOf(boost::describe::describe_enumerators<E>());
        return entries;
    } else {
        return {};
    }
}

std::string EnumName(EnumTable table, std::int64_t value);
std::optional<std::int64_t> ParseEnum(EnumTable table, std::string_view text, bool ignoreCase);

/// A value without a name gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumName(EnumTableOf<E>(), static_cast<std::int64_t>(value));
}

/// From a name or a decimal number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
    const auto value = ParseEnum(EnumTableOf<E>(), text, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

} // namespace Engine
