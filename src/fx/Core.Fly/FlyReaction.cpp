/*
 * Decides which items a reaction answers to and how long its anchors stay registered, from a list
 * of items or from whole catalogues.
 */
#include "fx/Core.Fly/FlyReaction.h"

namespace Core::Fly {

void FlyReaction::Describe(Fields& field) {
    field("_itemReference", _itemReference);
    field("_useAnchors", _useAnchors);
    field("_dontUnregisterAnchors", _dontUnregisterAnchors);
    Super::Describe(field);
}

bool FlyReaction::CanReact(const Items::Pack& pack) const {
    return IsEnabled() && std::ranges::count(_itemReference, pack.Reference()) > 0;
}

void FlyReaction::OnStart() {
    if (_dontUnregisterAnchors) {
        // Registers once at the start; `OnEnable` and `OnDisable` then leave these anchors alone.
        RegisterAnchors(_itemReference);
    }
}

void FlyReaction::OnEnable() {
    if (_useAnchors && !_dontUnregisterAnchors) {
        RegisterAnchors(_itemReference);
    }
}

void FlyReaction::OnDisable() {
    // Needs no check of `_useAnchors`: with nothing registered, unregistering does nothing.
    if (!_dontUnregisterAnchors) {
        UnregisterAnchors();
    }
}

void FlyItemsReaction::Describe(Fields& field) {
    field("_itemConfigs", _itemConfigs);
    field("_useAnchors", _useAnchors);
    Super::Describe(field);
}

bool FlyItemsReaction::CanReact(const Items::Pack& pack) const {
    return std::ranges::any_of(_itemConfigs, [&](const auto& config) {
        // An empty catalogue matches nothing, while a null one fails `Require`.
        return std::ranges::count(Require(config).Items, pack.Reference()) > 0;
    });
}

void FlyItemsReaction::OnEnable() {
    if (_useAnchors) {
        // An item found in several catalogues gets one anchor, because `RegisterAnchors` skips
        // those it already holds.
        for (const auto& config : _itemConfigs) {
            RegisterAnchors(Require(config).Items);
        }
    }
}

} // namespace Core::Fly
