#pragma once

#include "engine/assets/Asset.h"
#include "fx/Core.Fly/IFlyProcessor.h"

namespace Core::Fly {

class FlyAnimation final : public Asset {
    ENGINE_TYPE(FlyAnimation, Asset)

    void Describe(Fields& field) override;
    const FlyProcessors& Processors() const { return _processors; }

private:
    FlyProcessors _processors;
};

class FlyAnimations final : public Asset {
    ENGINE_TYPE(FlyAnimations, Asset)

    void Describe(Fields& field) override;
    /// By the name of its file; null when there is none.
    std::shared_ptr<FlyAnimation> TryGetAnimation(std::string_view name) const;

private:
    std::vector<std::shared_ptr<FlyAnimation>> _animations;
};

} // namespace Core::Fly
