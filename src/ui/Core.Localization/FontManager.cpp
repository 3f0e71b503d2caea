/*
 * Sets the text language, then sets up every configured main font at once: its entry for the
 * locale is found, the main font and the fallbacks are loaded, and the chain is attached. The
 * returned task ends when all of them are done.
 */
#include "ui/Core.Localization/FontManager.h"

#include "engine/text/ShapedText.h"

namespace Core::Localization {

void FontManager::Inject(Injector& in) {
    in.Optional(_settings);
}

Task<> FontManager::SetupFontFallbacks(Locale locale) {
    SetTextLanguage(LanguageCode(locale));
    std::vector<Task<>> setups;
    if (_settings) {
        for (const FontConfig& config : _settings->Configs) {
            setups.push_back(Setup(config, locale));
        }
    }
    return WhenAll(std::move(setups));
}

Task<> FontManager::Setup(FontConfig config, Locale locale) {
    // The coroutine owns its copy of the config, so this iterator stays valid across the awaits
    // below.
    const auto fallback = std::ranges::find(config.Fallbacks, locale, &FontFallback::Locale);
    if (fallback == config.Fallbacks.end()) {
        co_return;
    }
    const std::shared_ptr<Font> main = co_await LoadFont(config.MainFont);
    if (!main) {
        co_return;
    }
    std::vector<Task<std::shared_ptr<Font>>> loads;
    for (const FontAssetReference& reference : fallback->Fonts) {
        loads.push_back(LoadFont(reference));
    }
    std::vector<std::shared_ptr<Font>> chain;
    // Awaited in the order listed, so the chain keeps that order whichever load ends first. A font
    // that failed is left out.
    for (const auto& load : loads) {
        if (std::shared_ptr<Font> font = co_await load) {
            chain.push_back(std::move(font));
        }
    }
    // Replaces the former chain, even with an empty one if no fallback loaded.
    main->SetFallbacks(std::move(chain));
}

Task<std::shared_ptr<Font>> FontManager::LoadFont(FontAssetReference reference) {
    if (!reference) {
        Log::Error("[FontManager] LoadFont: assetRef == null");
        co_return nullptr;
    }
    const auto font = std::dynamic_pointer_cast<Font>(co_await Assets::LoadAsync<Asset>(reference.Guid()));
    if (font) {
        _loaded.insert(font);
    } else {
        Log::Error("[FontManager] Can't load font '{}'", reference.Guid());
    }
    co_return font;
}

} // namespace Core::Localization
