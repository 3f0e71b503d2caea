/*
 * Turns a step's id into its configured number and sends that number to analytics. The start of
 * the application is tracked through a subscription, other steps through Track. The config is
 * loaded as an asset when the installer runs.
 */
#include "services/Game.Funnel/FunnelTracker.h"

#include "engine/assets/Assets.h"
#include "foundation/Core.Common/ApplicationEventSignal.h"

namespace Game::Funnel {

void FunnelConfig::FunnelItem::Describe(Fields& field) {
    field("id", id);
    field("index", index);
}

// Searches from the back, which is how the later of two equal ids wins: with a = 1, b = 2, a = 3,
// the id a gives 3. An unknown id gives nullopt.
std::optional<int> FunnelConfig::TryGetIndex(std::string_view id) const {
    const auto found = std::ranges::find(_funnelItems.rbegin(), _funnelItems.rend(), id, &FunnelItem::id);
    return found == _funnelItems.rend() ? std::nullopt : std::optional(found->index);
}

void FunnelProfile::Describe(Fields& field) {
    field("PassedSteps", _passedSteps).Replace();
    field("CurrentStep", _currentStep);
}

// The set holds an id once, while the counter goes up with each call. At the largest int it wraps
// around instead of overflowing.
void FunnelProfile::AddStep(const std::string& stepId) {
    _passedSteps.insert(stepId);
    Set(_currentStep, WrappingAdd(_currentStep, 1));
}

void FunnelTracker::Inject(Injector& in) {
    in(_analytics);
    in(_config);
}

void FunnelTracker::Subscribe(Handlers& on) {
    on(ApplicationEventSignal::STARTED, &FunnelTracker::OnApplicationStarted);
}

void FunnelTracker::Track(std::string_view stepId) {
    if (const std::optional<int> index = _config->TryGetIndex(stepId)) {
        Track(*index);
    }
}

void FunnelInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<FunnelConfig>();
    types.AddPolymorphs<FunnelProfile>();
}

void FunnelInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<FunnelConfig>("settings/services/FunnelConfig"));
    container.Bind<FunnelTracker>().Eager();
}

} // namespace Game::Funnel
