#pragma once

#include "engine/scene/WiredEvent.h"
#include "foundation/Core.Common/Common.h"
#include "interfaces/Core.Interface.Localization/ILocalizationManager.h"

namespace Engine {
class TextBlock;
}

namespace Core::Localization {

/// Keeps a label showing the text of a key. In a template: `"LocalizationModule": { "Key": "button.ok" }`.
class LocalizationModule final : public Component, public ILocalizable {
    ENGINE_TYPE(LocalizationModule, Component)

    /// After every change that `Localize` makes to the label.
    WiredEvent Localized;

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void OnInjected() override;

    const std::string& Key() const { return _key; }
    /// The label of the same entity, unless the template names one. Null when there is none.
    TextBlock* Target() const;

    void Localize() override;
    /// `UpdateKey("button.ok")`, or `UpdateKey({"common.level", 12})`.
    void UpdateKey(const LocalizationText& text);
    /// The same, and shows its entity; a text without a key hides it instead.
    void ShowIfValid(const LocalizationText& text);
    void UpdateParameters(TextParameters parameters);
    /// Shows a literal text, and forgets the key.
    void UpdateText(std::string_view text);

private:
    void OnDestroy() override;

    Ref<ILocalizationManager> _localizationManager;
    Ref<TextBlock> _target;
    std::string _key;
    TextParameters _parameters;
    /// Whether it shows its key on injection, and follows the locale.
    bool _autoLocalize = true;
};

} // namespace Core::Localization
