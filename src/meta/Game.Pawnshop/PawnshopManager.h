#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "meta/Game.Pawnshop/PawnshopItemConfig.h"
#include "meta/Game.Pawnshop/PawnshopProfile.h"

namespace Game::Pawnshop {

/// Counts the idle income, also for the time that the game was closed. It grants nothing itself.
class PawnshopManager final : public Object, public ICheatProvider, public IDisposable {
    ENGINE_TYPE(PawnshopManager, Object)

    void Inject(Injector& in) override;
    void Dispose() override { _isActive = false; }
    std::vector<CheatList> Cheats() override;

    const Items::ItemReference& ProvidedItem() const { return _config->ProvidedItem; }
    /// From 0 to 1; 0 without a capacity.
    float Progress() const;
    int CollectedInt() const { return RoundToInt(GetProfile().CollectedAmount()); }
    int Maximum() const { return RoundToInt(_maximum); }

    /// Sets the rate and the capacity. The first call starts the counting, which then goes on in every game state.
    void Initialize(float pricePerSecond, float maximum);
    /// Adds to what it holds, up to the capacity.
    void Collect(float amount) { GetProfile().Collect(amount, _maximum); }
    void Discharge() { GetProfile().Discharge(); }
    /// Gives what it then holds.
    int SetCollectedAmount(int value);

private:
    PawnshopProfile& GetProfile() const { return *_profileManager->Get<PawnshopProfile>(); }
    void TryStart();
    Task<> Observe();
    float UncountedIncome() const;

    Ref<PawnshopItemConfig> _config;
    Ref<IProfileManager> _profileManager;
    float _pricePerSecond = 0;
    float _maximum = 0;
    bool _isActive = false;
};

} // namespace Game::Pawnshop
