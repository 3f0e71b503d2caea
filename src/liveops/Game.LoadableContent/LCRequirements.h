#pragma once

#include "app/Core.Requirements/TypedChecker.h"
#include "liveops/Game.LoadableContent/LCManager.h"

namespace Game::LoadableContent {

/// Tests the seconds left of a pack. One that is not running has the largest number there is.
class RequirementCountdownLC final : public Requirement<std::int64_t> {
    ENGINE_TYPE(RequirementCountdownLC, Requirement<std::int64_t>)

    void Describe(Fields& field) override {
        Super::Describe(field);
        field("LCReference", LCReference);
    }

    LoadableContent::LCReference LCReference;
};

class LCRequirements final : public TypedChecker {
public:
    LCRequirements();

    void Inject(Injector& in) override { in(_manager); }

private:
    std::int64_t CountdownOf(const LCReference& pack) const;

    Ref<LCManager> _manager;
};

} // namespace Game::LoadableContent
