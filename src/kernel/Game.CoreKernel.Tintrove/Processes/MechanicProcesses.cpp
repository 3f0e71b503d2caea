/*
 * Takes the mechanics found by the rules off the current layer. Initialize stores what was found
 * and Process removes it, so Initialize has to run first. Keys and bombs are also credited to the
 * collect progress; freezes, locks and gums are not.
 */
#include "kernel/Game.CoreKernel.Tintrove/Processes/MechanicProcesses.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

template <class Feature>
std::vector<std::shared_ptr<Feature>> ModelsOf(const OwnedFeatures<Feature>& features) {
    std::vector<std::shared_ptr<Feature>> models;
    std::ranges::transform(features, std::back_inserter(models), &OwnedFeature<Feature>::Model);
    return models;
}

} // namespace

void KeyDestroyProcessData::Initialize(const OwnedFeatures<KeyFeatureModel>& keys) {
    FinalKeys = ModelsOf(keys);
}

void KeyDestroyProcessData::Process(ProcessingContext&) {
    for (const auto& key : FinalKeys) {
        Level().Layer().RemoveFeature(key);
        Credit(AssetKeys::Key, *key);
    }
}

void FreezeDestroyProcessData::Process(ProcessingContext&) {
    for (const auto& [block, freeze] : FinalFreezes) {
        Level().Layer().RemoveFeature(freeze);
    }
}

void LockDestroyProcessData::Process(ProcessingContext&) {
    for (const auto& [block, lock] : FinalLocks) {
        Level().Layer().RemoveFeature(lock);
    }
}

void GumDestroyProcessData::Initialize(const OwnedFeatures<GumFeatureModel>& gums) {
    _destroyed = ModelsOf(gums);
    // Process only inserts, so gums from an earlier run would otherwise stay listed.
    FinalGums.clear();
}

void GumDestroyProcessData::Process(ProcessingContext&) {
    LayerModel& layer = Level().Layer();
    const auto isOnBoard = [&](const auto& gum) { return layer.HasBlock(gum->OwnerID()); };
    for (const auto& gum : _destroyed) {
        layer.RemoveFeature(gum);
        FinalGums.insert(gum);
        for (const auto& partner : gum->Connected()) {
            // A partner is listed once no gum it is connected to has a block on the board. Say A's
            // block has gone and B, whose own block remains, is connected to A alone: B is
            // inserted. If B is also connected to C, whose block remains, B is left out.
            if (std::ranges::none_of(partner->Connected(), isOnBoard)) {
                FinalGums.insert(partner);
            }
        }
    }
}

void BombDestroyProcessData::Initialize(const OwnedFeatures<BombFeatureModel>& bombs) {
    FinalBombs = ModelsOf(bombs);
}

void BombDestroyProcessData::Process(ProcessingContext&) {
    for (const auto& bomb : FinalBombs) {
        Level().Layer().RemoveFeature(bomb);
        Credit(AssetKeys::Bomb, *bomb);
    }
}

} // namespace Game::CoreKernel::TintroveCore
