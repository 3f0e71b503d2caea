/*
 * Pairs the data of a tooltip line with the module that displays it. A TooltipModel collects the
 * injections; UIModuleOf ties a module class to its injection class, and OnInitialize reads the
 * data through Injection().
 */
#pragma once

#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/Modules/UIModule.h"

namespace Core::UI {

// A declaration is enough for the Ref below; the source file includes the full class because it
// uses OnClick.
class ClickHandler;

/// A module that animates in after its bubble, and out before it.
class ITooltipContent {
public:
    virtual ~ITooltipContent() = default;

    virtual Task<> Show() = 0;
    virtual Task<> Hide() = 0;
};

// An empty `key` stands for the usual template.

class TooltipContentTextInjection final : public UIModuleInjection {
public:
    TooltipContentTextInjection(Localization::LocalizationText text, std::string key, std::string instanceID,
                                int order);

    const Localization::LocalizationText Text;
};

class TooltipContentButtonInjection final : public UIModuleInjection {
public:
    TooltipContentButtonInjection(Localization::LocalizationText text, std::function<void()> callback, std::string key,
                                  int order);

    const Localization::LocalizationText Text;
    // May be empty; OnInitialize then leaves the click handler with nothing connected.
    const std::function<void()> Callback;
};

class TooltipContentText final : public UIModuleOf<TooltipContentTextInjection> {
    ENGINE_TYPE(TooltipContentText, UIModule)

    void Describe(Fields& field) override;

private:
    Task<> OnInitialize(CancellationToken) override;

    Ref<Localization::LocalizationModule> _text;
};

class TooltipContentButton final : public UIModuleOf<TooltipContentButtonInjection> {
    ENGINE_TYPE(TooltipContentButton, UIModule)

    void Describe(Fields& field) override;

private:
    Task<> OnInitialize(CancellationToken) override;

    Ref<Localization::LocalizationModule> _label;
    // Has to be bound, as OnInitialize uses it without a test for null.
    Ref<ClickHandler> _clickHandler;
};

} // namespace Core::UI
