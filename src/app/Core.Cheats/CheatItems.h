#pragma once

#include "app/Core.Cheats/CheatItem.h"

namespace Core::Cheats {

class Button final : public CheatItem {
public:
    /// The executor gives a `CheatAction`, or nothing for `None`.
    template <std::invocable Executor>
    Button(std::string label, Executor executor) : CheatItem("Button"), _label(std::move(label)) {
        if constexpr (std::is_void_v<std::invoke_result_t<Executor>>) {
            _executor = [executor]() mutable {
                executor();
                return CheatAction::None;
            };
        } else {
            _executor = std::move(executor);
        }
    }

    const std::string& Label() const { return _label; }
    void SetLabel(std::string label) { Change(_label, std::move(label), OnLabelChange); }
    CheatAction Execute(const Value&) override { return _executor(); }

    Signal<> OnLabelChange;

private:
    std::string _label;
    std::function<CheatAction()> _executor;
};

// In the kinds with a handler, it gets the value that the tester asks for, and gives the one that then holds.

class Checkbox final : public CheatItem {
public:
    Checkbox(std::string label, bool value, std::function<bool(bool)> handler);

    const std::string& Label() const { return _label; }
    bool GetValue() const { return _value; }
    /// Takes a `bool`.
    CheatAction Execute(const Value& data) override;

private:
    std::string _label;
    bool _value;
    std::function<bool(bool)> _handler;
};

class Dropdown final : public CheatItem {
public:
    Dropdown(std::string value, std::vector<std::string> options, std::function<std::string(std::string)> handler);

    const std::string& GetValue() const { return _value; }
    const std::vector<std::string>& Options() const { return _options; }
    /// A value that is not among them gives way to the first.
    void UpdateOptions(std::vector<std::string> options);
    /// Takes the option's index.
    CheatAction Execute(const Value& data) override;

    Signal<> Updated;

private:
    std::string _value;
    std::vector<std::string> _options;
    std::function<std::string(std::string)> _handler;
};

template <class T>
class Increment final : public CheatItem {
public:
    /// The panel offers each of `steps` as a button beside the value.
    Increment(T value, std::function<T(T)> handler, std::vector<T> steps)
        : CheatItem(std::is_integral_v<T> ? "IncrementInt" : "IncrementFloat"),
          _value(value),
          _handler(std::move(handler)),
          _steps(std::move(steps)) {}

    T GetValue() const { return _value; }
    void SetValue(T value) { Change(_value, value, OnValueChange); }
    const std::vector<T>& Steps() const { return _steps; }

    /// Takes a `T`.
    CheatAction Execute(const Value& data) override {
        SetValue(_handler(Require(data.If<T>())));
        return Action;
    }

    CheatAction Action = CheatAction::None;
    Signal<> OnValueChange;

private:
    T _value;
    std::function<T(T)> _handler;
    std::vector<T> _steps;
};

using IncrementInt = Increment<int>;
using IncrementFloat = Increment<float>;

class Input final : public CheatItem {
public:
    using Handler = std::function<std::pair<CheatAction, std::string>(std::string)>;

    Input(std::string value, Handler handler);

    const std::string& GetValue() const { return _value; }
    /// Takes the text that was entered.
    CheatAction Execute(const Value& data) override;

private:
    std::string _value;
    Handler _handler;
};

class Text final : public CheatItem {
public:
    explicit Text(std::string value) : CheatItem("Text"), _value(std::move(value)) {}

    const std::string& GetValue() const { return _value; }
    void SetValue(std::string value) { Change(_value, std::move(value), OnValueChange); }

    Signal<> OnValueChange;

private:
    std::string _value;
};

/// Base of the items that hold others.
class Group : public CheatItem {
public:
    const CheatItems& Cheats() const { return _cheats; }

protected:
    Group(std::string_view view, CheatItems cheats) : CheatItem(view), _cheats(std::move(cheats)) {}

    CheatItems _cheats;
};

/// A row.
class GroupH final : public Group {
public:
    explicit GroupH(CheatItems cheats) : Group("GroupH", std::move(cheats)) {}
};

/// A column.
class GroupV final : public Group {
public:
    explicit GroupV(CheatItems cheats) : Group("GroupV", std::move(cheats)) {}
};

/// A group whose items can be replaced while it is shown.
class Container final : public Group {
public:
    explicit Container(CheatItems cheats = {}) : Group("Container", std::move(cheats)) {}

    void Update(CheatItems cheats);

    Signal<> Updated;
};

/// `Cheats::Make<Cheats::Button>("Copy", [this] { Copy(); })`
template <class Kind, class... Args>
std::shared_ptr<Kind> Make(Args&&... args) {
    return std::make_shared<Kind>(std::forward<Args>(args)...);
}

template <class Kind>
std::shared_ptr<Kind> Titled(std::string title, std::shared_ptr<Kind> item) {
    item->SetTitle(std::move(title));
    return item;
}

/// A button that closes the panel.
std::shared_ptr<Button> Hiding(std::string label, std::function<void()> action);

// Titled groups.
std::shared_ptr<GroupH> Row(std::string title, CheatItems cheats);
std::shared_ptr<GroupV> Column(std::string title, CheatItems cheats);

} // namespace Core::Cheats
