/*
 * Fills a label with the localized text of its key. Changes of key or parameters end in Localize,
 * which the manager also calls when it refreshes its holders. OnDestroy takes the module off the
 * manager's list.
 */
#include "ui/Core.Localization/LocalizationModule.h"

#include "engine/scene/Entity.h"
#include "engine/text/TextBlock.h"

namespace Core::Localization {

void LocalizationModule::Describe(Fields& field) {
    field("Key", _key);
    field("Target", _target);
    field("AutoLocalize", _autoLocalize);
    field("Localized", Localized);
}

void LocalizationModule::Inject(Injector& in) {
    in.Optional(_localizationManager);
}

void LocalizationModule::OnInjected() {
    if (_autoLocalize && _localizationManager) {
        _localizationManager->AddLocalizable(this);
        Localize();
    }
}

TextBlock* LocalizationModule::Target() const {
    return _target ? _target.Get() : Owner().GetComponent<TextBlock>();
}

void LocalizationModule::Localize() {
    // With no key, manager or label, the present text stays and Localized is not emitted.
    if (!_key.empty() && _localizationManager && Target()) {
        Target()->SetText(_localizationManager->Localize({_key, _parameters}));
        Localized.Emit();
    }
}

void LocalizationModule::UpdateKey(const LocalizationText& text) {
    // The key is set first, so the Localize in UpdateParameters shows it with its new parameters
    // at once.
    _key = text.Key();
    UpdateParameters(text.Parameters());
}

void LocalizationModule::ShowIfValid(const LocalizationText& text) {
    if (text.IsValid()) {
        UpdateKey(text);
    }
    Owner().SetActive(text.IsValid());
}

void LocalizationModule::UpdateParameters(TextParameters parameters) {
    _parameters = std::move(parameters);
    Localize();
}

void LocalizationModule::UpdateText(std::string_view text) {
    Require(Target()).SetText(text);
    // With the key gone, a later Localize leaves the literal alone.
    _key.clear();
}

void LocalizationModule::OnDestroy() {
    if (_localizationManager) {
        _localizationManager->RemoveLocalizable(this);
    }
}

} // namespace Core::Localization
