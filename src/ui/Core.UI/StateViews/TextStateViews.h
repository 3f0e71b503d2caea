/*
 * State views for labels: one changes the localization key, the other the text material. Both get
 * their entry from StateViewOf, so a state that no entry lists applies the default.
 */
#pragma once

#include "engine/text/TextBlock.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/StateViews/StateView.h"

namespace Core::UI {

/// Its entries are keys; parameters that the label had are dropped.
class StateViewLocalization final : public StateViewOf<Localization::LocalizationModule, std::string> {
    ENGINE_TYPE(StateViewLocalization, StateViewOf)

private:
    void Apply(Localization::LocalizationModule& target, const std::string& key) override { target.UpdateKey(key); }
};

// The material is set on the text block alone, so the text itself stays as it is.
class StateViewTextMaterial final : public StateViewOf<TextBlock, TextMaterial> {
    ENGINE_TYPE(StateViewTextMaterial, StateViewOf)

private:
    void Apply(TextBlock& target, const TextMaterial& material) override { target.SetTextMaterial(material); }
};

} // namespace Core::UI
