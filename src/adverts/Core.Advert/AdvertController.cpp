/*
 * Builds a scene's placements from the current configuration and drives them until the scene ends.
 * Ad units are set up first, then the placements whose requirements pass are created and
 * registered with the manager, and only then are they initialized. Without an enabled repository
 * or a configuration, the list stays empty, and ticking and disposal do nothing.
 */
#include "adverts/Core.Advert/AdvertController.h"

namespace Core::Advert {

void AdvertController::Inject(Injector& in) {
    in(_container);
    in(_repository);
    in(_manager);
    in(_provider);
    in(_checker);
}

void AdvertController::Initialize() {
    if (!_repository->Enabled()) {
        Log::Warning("[Advert] DISABLED!");
        return;
    }
    const auto config = _repository->Refresh();
    if (!config) {
        return;
    }

    // Rewarded adverts are set up even if no placement uses them or the list is missing; the other
    // types only if a placement of theirs is listed, whether or not it is then produced.
    _provider->Setup(AdvertType::Rewarded, config->RewardedAdUnit);
    if (!config->Placements) {
        Log::Error("[Advert] AdvertConfig has no placements!");
        return;
    }
    for (const AdvertType type : {AdvertType::Interstitial, AdvertType::Banner}) {
        if (std::ranges::any_of(*config->Placements, [&](auto& one) { return one && one->GetAdvertType() == type; })) {
            _provider->Setup(type, config->GetAdUnit(type));
        }
    }

    for (const auto& placement : *config->Placements) {
        if (placement && _checker->Check(placement->ProduceRequirements)) {
            Produce(*config, placement);
        }
    }
    // A separate pass, so that every placement is registered before the first one is initialized.
    std::ranges::for_each(_placements, &AdvertPlacement::Initialize);
}

void AdvertController::Produce(const AdvertConfig& config, const std::shared_ptr<AdvertPlacementConfig>& placement) {
    // The first placement with an ID wins. The check comes before creation because the manager
    // throws for an ID it already holds.
    if (std::ranges::count(_placements, placement->ID, &AdvertPlacement::ID) > 0) {
        Log::Error("[Advert] Placement {} is a duplicate, and is skipped", placement->ID);
        return;
    }
    const AdUnit& unit = config.GetAdUnit(placement->GetAdvertType());
    _manager->Register(_placements.emplace_back(AdvertPlacement::Create(*_container, config.ID, unit, placement)));
}

void AdvertController::Tick() {
    std::ranges::for_each(_placements, &AdvertPlacement::Tick);
}

void AdvertController::Dispose() {
    // The member is emptied before the loop, so a call back into this controller meanwhile finds
    // no placements.
    for (const auto& placement : std::exchange(_placements, {})) {
        placement->Dispose();
        _manager->Unregister(placement);
    }
}

} // namespace Core::Advert
