#pragma once

#include "app/Core.Cheats/CheatItems.h"

namespace Core {

/// One page of the cheat panel.
struct CheatList {
    std::string Header;
    CheatItems Cheats;
    int Priority = 0;

    /// The higher priority comes first, and then the header that sorts first.
    bool operator<(const CheatList& other) const {
        return Priority != other.Priority ? Priority > other.Priority : Header < other.Header;
    }
};

/// Binding it is enough to put its lists on the panel. The panel keeps a provider alive for as long as it holds the
/// lists, so their handlers may capture `this`.
class ICheatProvider {
public:
    virtual ~ICheatProvider() = default;

    /// Built anew on each call, so that the values are current.
    virtual std::vector<CheatList> Cheats() = 0;
};

} // namespace Core
