#pragma once

#include "foundation/Core.Common/Common.h"
#include "foundation/Core.Common/Value.h"

namespace Core {

/// What the panel does after an item has run.
enum class CheatAction { None, Hide, Quit };

/// One control of the cheat panel, without its view. CheatItems.h has the kinds.
class CheatItem {
public:
    virtual ~CheatItem() = default;

    /// The name of the view that draws it.
    std::string_view Template() const { return _template; }
    const std::string& Title() const { return _title; }
    void SetTitle(std::string title) { Change(_title, std::move(title), OnTitleChange); }

    /// The tester has acted on it. Each kind says what `data` holds.
    virtual CheatAction Execute(const Value& /*data*/) { return CheatAction::None; }

    Signal<> OnTitleChange;

protected:
    explicit CheatItem(std::string_view view) : _template(view) {}

    template <class T>
    static void Change(T& member, T value, const Signal<>& changed) {
        if (member != value) {
            member = std::move(value);
            changed.Emit();
        }
    }

private:
    std::string_view _template;
    std::string _title;
};

using CheatItems = std::vector<std::shared_ptr<CheatItem>>;

} // namespace Core
