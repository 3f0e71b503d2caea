#pragma once

#include "ui/Core.UI/UIController.h"

namespace Game::Advisor {

/// A pointer that guides the player. Whoever shows it keeps the model, and hides it again.
class AdvisorModel : public UI::UIModel {
protected:
    using UIModel::UIModel;
};

class AdvisorController final : public UI::UIControllerOf<AdvisorModel> {
    ENGINE_TYPE(AdvisorController, UI::UIControllerOf<AdvisorModel>)
};

} // namespace Game::Advisor
