/*
 * Carries the config into the booster windows and, for a purchase, the result back out. The model
 * names the template of its window, so showing a model is enough to choose the window.
 */
#pragma once

#include "economy/Game.CoreKernel.Tricks/TricksConfig.h"
#include "interfaces/Core.Interface.Advert.Banner/IHideBanner.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::Tricks {

BOOST_DEFINE_ENUM_CLASS(BuyTrickResult, Nope, Bought)

class BuyTrickWindowModel final : public UI::WindowModel {
public:
    explicit BuyTrickWindowModel(TrickConfigPtr config)
        : WindowModel("templates/tricks/BuyTrickWindow"), Config(std::move(config)) {}

    const TrickConfigPtr Config;
    // Starts as Nope, so closing the window in whatever way without a purchase reads as not
    // bought.
    BuyTrickResult Result = BuyTrickResult::Nope;
};

class UnlockTrickWindowModel final : public UI::WindowModel, public Advert::IHideBanner {
public:
    explicit UnlockTrickWindowModel(TrickConfigPtr config)
        : WindowModel("templates/tricks/UnlockTrickWindow"), Config(std::move(config)) {}

    const TrickConfigPtr Config;
};

} // namespace Game::Tricks
