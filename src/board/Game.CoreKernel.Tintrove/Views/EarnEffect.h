/*
 * Pairs an effect's data, which carries a number, with the view that reads the number when it is
 * initialised.
 */
#pragma once

#include "engine/text/Label.h"
#include "fx/Core.Effects/EffectView.h"

namespace Game::CoreKernel::TintroveCore {

class EarnEffectData final : public Effects::GenericEffectData {
public:
    EarnEffectData(std::string templateGuid, int count);

    // Const, so the number can't change between creating the data and showing it.
    const int Count;
};

/// Shows for a second what a block was worth.
class EarnEffectView final : public Effects::GenericEffectViewOf<EarnEffectData> {
    ENGINE_TYPE(EarnEffectView, Effects::GenericEffectViewOf<EarnEffectData>)

    void Describe(Fields& field) override;

protected:
    Task<> OnInitialize(CancellationToken token) override;

private:
    Ref<Label> _countText;
};

} // namespace Game::CoreKernel::TintroveCore
