#include "engine/render/SortingLayers.h"

#include "engine/core/Errors.h"
#include "engine/core/PerRun.h"

namespace Engine::SortingLayers {
namespace {

struct Defined {
    std::vector<std::string> names{std::string(Default)};
};

} // namespace

void Define(std::vector<std::string> names) {
    PerRun<Defined>().names = std::move(names);
}

const std::vector<std::string>& Names() {
    return PerRun<Defined>().names;
}

int IndexOf(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    if (found == Names().end()) {
        throw ArgumentError("There is no sorting layer \"{}\"", name);
    }
    return static_cast<int>(found - Names().begin());
}

} // namespace Engine::SortingLayers
