#pragma once

#include "app/Core.Cheats/CheatItems.h"
#include "app/Core.Cheats/CheatList.h"

namespace Core::Admin {

/// Draws cheat items as widgets. It runs none of them itself, since a cheat may change the lists that are being drawn.
class CheatView {
public:
    /// What the tester did to an item.
    struct Request {
        std::shared_ptr<CheatItem> Item;
        Value Data;
    };

    /// Each under a header that folds.
    std::optional<Request> Draw(const std::vector<CheatList>& pages);

    /// The screen pixel of the header, button or check box with this label, if the last frame drew one.
    std::optional<Vec2> PlaceOf(const std::string& label) const;

private:
    void DrawItem(const std::shared_ptr<CheatItem>& item);
    void DrawGroup(const Cheats::Group& group);

    // Each gives what to run the item with, if the tester has acted on it.
    std::optional<Value> DrawControl(const CheatItem& item);
    std::optional<Value> DrawCheckbox(const Cheats::Checkbox& checkbox);
    static std::optional<Value> DrawDropdown(const Cheats::Dropdown& dropdown);
    static std::optional<Value> DrawInput(const Cheats::Input& input);
    template <class T>
    std::optional<Value> DrawIncrement(const Cheats::Increment<T>& increment);

    bool Button(const std::string& label);
    void Remember(const std::string& label);

    std::optional<Request> _request;
    std::map<std::string, Vec2> _places;
};

} // namespace Core::Admin
