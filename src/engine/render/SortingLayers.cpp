#include "engine/render/SortingLayers.h"

#include "engine/core/Errors.h"
#include "engine/core/PerRun.h"

namespace Engine::SortingLayers {
namespace {

struct Defined {
    std::vector<std::string> names{std::string(Default)};
    std::uint64_t definition = NextDefinition();

    /// Across runs, so that an index kept from an earlier run is never taken for one of this run's.
    static std::uint64_t NextDefinition() {
        static std::uint64_t last = 0;
        return ++last;
    }
};

} // namespace

std::uint64_t Definition() {
    return PerRun<Defined>().definition;
}

void Define(std::vector<std::string> names) {
    Defined& defined = PerRun<Defined>();
    defined.names = std::move(names);
    defined.definition = Defined::NextDefinition();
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
