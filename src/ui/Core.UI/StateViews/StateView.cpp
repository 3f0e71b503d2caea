/*
 * Compares the name before the first bar, then recurses on the rest: "Off|Locked" matches "Locked"
 * on the second call.
 */
#include "ui/Core.UI/StateViews/StateView.h"

namespace Core::UI {

bool StateView::Lists(std::string_view names, std::string_view state) {
    const std::size_t bar = names.find('|');
    return names.substr(0, bar) == state || (bar != std::string_view::npos && Lists(names.substr(bar + 1), state));
}

} // namespace Core::UI
