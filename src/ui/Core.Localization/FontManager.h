#pragma once

#include "ui/Core.Localization/FontSettings.h"

namespace Core::Localization {

/// Gives each main font the fallback chain that the locale needs.
class FontManager final : public Object {
    ENGINE_TYPE(FontManager, Object)

    void Inject(Injector& in) override;

    /// A font that has no fallbacks listed for the locale keeps those it has. The locale's own rules for lines hold
    /// for the text shaped from then on.
    Task<> SetupFontFallbacks(Locale locale);

private:
    Task<> Setup(FontConfig config, Locale locale);
    /// Logs and gives null where the reference leads to no font.
    Task<std::shared_ptr<Font>> LoadFont(FontAssetReference reference);

    Ref<FontSettings> _settings;
    /// Held for good: a main font that was loaded anew would have lost its chain.
    std::set<std::shared_ptr<Font>> _loaded;
};

} // namespace Core::Localization
