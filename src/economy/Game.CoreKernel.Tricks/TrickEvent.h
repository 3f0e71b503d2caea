/*
 * Names the booster events and carries what each is about: a config, an item reference, or
 * neither. The type string tells the events apart, while the constructor decides which of the two
 * fields is filled. A listener therefore has to know which form the sender of a type uses.
 */
#pragma once

#include "economy/Game.CoreKernel.Tricks/TricksConfig.h"

namespace Game::Tricks {

class TrickEvent final : public Event {
public:
    // These are views of string literals, valid for the whole run, so they can be passed about
    // without a copy.
    static constexpr std::string_view UNLOCK = "TrickEvent.UNLOCK";
    static constexpr std::string_view UNLOCKED = "TrickEvent.UNLOCKED";
    /// The level's clock stands still between these two.
    static constexpr std::string_view SHOW_BUY_WINDOW = "TrickEvent.SHOW_BUY_WINDOW";
    static constexpr std::string_view HIDE_BUY_WINDOW = "TrickEvent.HIDE_BUY_WINDOW";
    static constexpr std::string_view BOUGHT_FOR_COINS = "TrickEvent.BOUGHT_FOR_COINS";
    static constexpr std::string_view BOUGHT_FOR_ADS = "TrickEvent.BOUGHT_FOR_ADS";
    static constexpr std::string_view SHOW_UNLOCK_WINDOW = "TrickEvent.SHOW_UNLOCK_WINDOW";
    static constexpr std::string_view CLICK_UNLOCK_WINDOW = "TrickEvent.CLICK_UNLOCK_WINDOW";
    static constexpr std::string_view START_ACTIVATION = "TrickEvent.START_ACTIVATION";
    static constexpr std::string_view END_ACTIVATION = "TrickEvent.END_ACTIVATION";
    /// And between these two.
    static constexpr std::string_view START_ANIMATION = "TrickEvent.START_ANIMATION";
    static constexpr std::string_view END_ANIMATION = "TrickEvent.END_ANIMATION";
    static constexpr std::string_view HIGHLIGHT = "TrickEvent.HIGHLIGHT";
    static constexpr std::string_view REMOVE_HIGHLIGHT = "TrickEvent.REMOVE_HIGHLIGHT";
    static constexpr std::string_view SHOW_HIGHLIGHT_TUTORIAL = "TrickEvent.SHOW_HIGHLIGHT_TUTORIAL";
    static constexpr std::string_view HIDE_HIGHLIGHT_TUTORIAL = "TrickEvent.HIDE_HIGHLIGHT_TUTORIAL";
    /// Before the level is asked, and after it has used the booster.
    static constexpr std::string_view APPLY = "TrickEvent.APPLY";
    static constexpr std::string_view POST_APPLY = "TrickEvent.POST_APPLY";
    static constexpr std::string_view MARK_CELL = "TrickEvent.MARK_CELL";

    // Leaves HelperReference at its default. With the type alone, Config is null too, so a
    // listener must test it before reading.
    explicit TrickEvent(std::string_view type, TrickConfigPtr config = nullptr)
        : Event(type), Config(std::move(config)) {}
    // Leaves Config null. A listener that needs the config can look it up with TricksConfig::Get,
    // which gives null for an item that is no booster.
    TrickEvent(std::string_view type, Items::ItemReference helperReference)
        : Event(type), HelperReference(std::move(helperReference)) {}

    // Keeps the config alive as long as the event. The const fixes the pointer only, not the
    // shared object behind it.
    const TrickConfigPtr Config;
    const Items::ItemReference HelperReference;
};

} // namespace Game::Tricks
