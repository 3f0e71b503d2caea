/*
 * Runs what the tester does to a control. Execute unwraps the panel's data into the type that the
 * kind expects, hands it to the handler and keeps what the handler gives back. Changed options and
 * replaced children are announced through a signal, and the helpers at the end build titled groups
 * and closing buttons.
 */
#include "app/Core.Cheats/CheatItems.h"

namespace Core::Cheats {

Checkbox::Checkbox(std::string label, bool value, std::function<bool(bool)> handler)
    : CheatItem("Checkbox"), _label(std::move(label)), _value(value), _handler(std::move(handler)) {}

CheatAction Checkbox::Execute(const Value& data) {
    // The handler has the last word: asked for true, it may return false, and the box then holds
    // false.
    _value = _handler(Require(data.If<bool>()));
    return CheatAction::None;
}

Dropdown::Dropdown(std::string value, std::vector<std::string> options, std::function<std::string(std::string)> handler)
    : CheatItem("Dropdown"), _value(std::move(value)), _options(std::move(options)), _handler(std::move(handler)) {}

void Dropdown::UpdateOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // With the value "B" and the new options "A" and "C", the value becomes "A". The handler is
    // not told.
    if (std::ranges::find(_options, _value) == _options.end()) {
        _value = _options.empty() ? "" : _options.front();
    }
    // Emitted last, so that a listener reads options and value that already agree.
    Updated.Emit();
}

CheatAction Dropdown::Execute(const Value& data) {
    _value = _handler(At(_options, Require(data.If<int>())));
    return CheatAction::None;
}

Input::Input(std::string value, Handler handler)
    : CheatItem("Input"), _value(std::move(value)), _handler(std::move(handler)) {}

CheatAction Input::Execute(const Value& data) {
    auto [action, value] = _handler(Require(data.If<std::string>()));
    _value = std::move(value);
    return action;
}

void Container::Update(CheatItems cheats) {
    _cheats = std::move(cheats);
    Updated.Emit();
}

std::shared_ptr<Button> Hiding(std::string label, std::function<void()> action) {
    // The action runs first: if it throws, no Hide is returned.
    return Make<Button>(std::move(label), [action = std::move(action)] {
        action();
        return CheatAction::Hide;
    });
}

std::shared_ptr<GroupH> Row(std::string title, CheatItems cheats) {
    return Titled(std::move(title), Make<GroupH>(std::move(cheats)));
}

std::shared_ptr<GroupV> Column(std::string title, CheatItems cheats) {
    return Titled(std::move(title), Make<GroupV>(std::move(cheats)));
}

} // namespace Core::Cheats
