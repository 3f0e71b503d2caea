#pragma once

#include "engine/core/CompositeFormat.h"
#include "engine/fields/Fields.h"

#include <memory>
#include <vector>

namespace Core::Localization {

class LocalizationText;

/// A number, a literal text, or a text that is localised before it is put in.
class TextParameter {
public:
    template <std::convertible_to<Engine::FormatArgument> T>
    TextParameter(T value) : _value(std::move(value)) {}
    TextParameter(LocalizationText text);

    /// Null unless it is a text to localise.
    const LocalizationText* Nested() const { return _nested.get(); }
    /// Of a text to localise, the key.
    const Engine::FormatArgument& Value() const { return _value; }

private:
    Engine::FormatArgument _value;
    std::shared_ptr<const LocalizationText> _nested;
};

using TextParameters = std::vector<TextParameter>;

/// A key with the values for its placeholders: `"shop.title"` or `{"common.level", 12}`. The key may also bring its
/// parameters along, as "common.level:12" or "goal:3;5", and then those count. An asset spells it as the key.
class LocalizationText {
public:
    LocalizationText() = default;
    LocalizationText(const char* key) : _key(key) {}
    LocalizationText(std::string_view key) : _key(key) {}
    LocalizationText(std::string key) : _key(std::move(key)) {}
    LocalizationText(std::string_view key, TextParameters parameters) : _key(key), _parameters(std::move(parameters)) {}

    template <std::convertible_to<TextParameter>... Rest>
    LocalizationText(std::string_view key, TextParameter first, Rest... rest)
        : _key(key), _parameters{std::move(first), TextParameter(std::move(rest))...} {}

    const std::string& Key() const { return _key; }
    const TextParameters& Parameters() const { return _parameters; }
    bool IsValid() const { return !_key.empty(); }

private:
    std::string _key;
    TextParameters _parameters;
};

} // namespace Core::Localization

template <>
struct Engine::Codec<Core::Localization::LocalizationText> {
    static void Read(Core::Localization::LocalizationText& text, const JsonReader& in, FieldOptions) {
        text = in.String();
    }
};
