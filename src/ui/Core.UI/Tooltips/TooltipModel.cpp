/*
 * Assembles tooltip models and compares them. The text factories settle the parameters, create a
 * model on the text template and append one line; the adding methods return the model, so calls
 * can be chained. TooltipController uses ContentEquals to tell whether a requested tooltip is the
 * one already open.
 */
#include "ui/Core.UI/Tooltips/TooltipModel.h"

#include "ui/Core.UI/Tooltips/TooltipContent.h"

namespace Core::UI {

TooltipParameters TooltipModel::BuildParameters(Entity& target, TooltipPosition position) {
    const auto* provider = target.GetComponent<TooltipParametersProvider>();
    // The provider may name a target of its own, so the result need not point at `target`.
    return provider ? provider->Parameters() : TooltipParameters(target, position);
}

std::shared_ptr<TooltipModel> TooltipModel::CreateTextTooltip(TooltipParameters parameters,
                                                              Localization::LocalizationText text, bool alignTextLeft) {
    auto model = std::make_shared<TooltipModel>(std::move(parameters), "templates/tooltips/TextTooltip");
    model->AddContentText(std::move(text), alignTextLeft ? "templates/tooltips/LeftTextContent" : "");
    return model;
}

std::shared_ptr<TooltipModel> TooltipModel::CreateTextTooltip(Entity& target, Localization::LocalizationText text,
                                                              TooltipPosition position) {
    return CreateTextTooltip(BuildParameters(target, position), std::move(text));
}

TooltipModel& TooltipModel::AddContentText(Localization::LocalizationText text, std::string key) {
    // Read before the line is appended, and counts other modules too: after one text and one
    // button, the next text becomes "text_2" with order 2.
    const auto index = static_cast<int>(Injections.size());
    return AddContent(std::make_shared<TooltipContentTextInjection>(std::move(text), std::move(key),
                                                                    fmt::format("text_{0}", index), index));
}

TooltipModel& TooltipModel::AddContent(std::shared_ptr<IUIModuleInjection> injection) {
    Injections.push_back(std::move(injection));
    return *this;
}

bool TooltipModel::ContentEquals(const TooltipModel& other) const {
    const auto isInOther = [&](const auto& own) {
        return std::ranges::any_of(other.Injections,
                                   [&](const auto& theirs) { return Require(own) == Require(theirs); });
    };
    // Parameters match on target and position alone, so a different timeout or width still counts
    // as equal. The modules may stand in any order.
    return Parameters == other.Parameters && Injections.size() == other.Injections.size() &&
           std::ranges::all_of(Injections, isInOther);
}

} // namespace Core::UI
