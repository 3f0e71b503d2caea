#pragma once

#include "ui/Core.UI/Windows/Window.h"

namespace Game::Admin {

class MasterWindowModel final : public UI::WindowModel {
public:
    MasterWindowModel() : WindowModel("templates/admin/MasterWindow") {}
};

/// A sample of the kit, with no behaviour of its own.
class MasterWindow final : public UI::WindowOf<MasterWindowModel> {
    ENGINE_TYPE(MasterWindow, UI::WindowOf<MasterWindowModel>)
};

} // namespace Game::Admin
