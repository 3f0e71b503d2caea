#pragma once

#include "interfaces/Core.Interface.Localization/LocalizationText.h"
#include "interfaces/Core.Interface.UI/IUIModule.h"
#include "ui/Core.UI/Tooltips/TooltipParameters.h"
#include "ui/Core.UI/UIModel.h"

namespace Core::UI {

/// A bubble that points at a target: `_tooltips->Show(TooltipModel::CreateTextTooltip(Owner(), "shop.hint"));`.
class TooltipModel : public UIModel {
public:
    static constexpr std::string_view DefaultTemplate = "templates/tooltips/Tooltip";

    explicit TooltipModel(TooltipParameters parameters, std::string_view address = DefaultTemplate)
        : UIModel(std::string(address)), Parameters(std::move(parameters)) {}
    TooltipModel(Entity& target, TooltipPosition position) : TooltipModel(BuildParameters(target, position)) {}

    /// A `TooltipParametersProvider` on the target overrules `position`.
    static TooltipParameters BuildParameters(Entity& target,
                                             TooltipPosition position = TooltipParameters::DEFAULT_RELATIVE_POSITION);
    static std::shared_ptr<TooltipModel>
    CreateTextTooltip(TooltipParameters parameters, Localization::LocalizationText text, bool alignTextLeft = false);
    static std::shared_ptr<TooltipModel>
    CreateTextTooltip(Entity& target, Localization::LocalizationText text,
                      TooltipPosition position = TooltipParameters::DEFAULT_RELATIVE_POSITION);

    /// `key` is the line's template, if not the usual one.
    TooltipModel& AddContentText(Localization::LocalizationText text, std::string key = {});
    TooltipModel& AddContent(std::shared_ptr<IUIModuleInjection> injection);
    /// The same modules at the same place, whatever their texts.
    bool ContentEquals(const TooltipModel& other) const;

    const TooltipParameters Parameters;
    UI::Injections Injections;
    /// A press on the bubble.
    std::function<void()> ClickCallback;
    std::function<void()> CloseCallback;
};

} // namespace Core::UI
