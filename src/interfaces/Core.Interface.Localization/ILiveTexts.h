#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Core::Localization {

/// The text store of the live-operations backend.
class ILiveTexts {
public:
    virtual ~ILiveTexts() = default;
    /// `name` is "<group>/<key>". Without such a text, the answer is nothing or the name itself.
    virtual std::optional<std::string> GetText(const std::string& name) const = 0;
    /// Takes a language code, such as "en".
    virtual void SetLanguage(std::string_view code) = 0;
};

} // namespace Core::Localization
