/*
 * Describes, copies and turns into models the data of the features. Each data class picks its own
 * model class in ToModel, so callers need not know which feature they hold. The cloning overloads
 * build on one another, from a plain copy to one with a new id and then a new owner.
 */
#include "kernel/Game.CoreKernel.Tintrove/Data/FeatureData.h"

#include "kernel/Game.CoreKernel.Tintrove/Features/BombFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/FreeExitFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/FreezeFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/GumFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/LockFeatureModel.h"

namespace Game::CoreKernel::TintroveCore {

std::shared_ptr<FeatureData> FeatureData::Clone(int id) const {
    auto copy = Clone();
    copy->SetId(id);
    return copy;
}

void FeatureOwnerData::Describe(Fields& field) {
    field("OwnerID", _ownerID).Order(-2);
    Super::Describe(field);
}

std::shared_ptr<FeatureOwnerData> FeatureOwnerData::Clone(int id, int ownerID) const {
    // The cast is unchecked and relies on the argument-free Clone returning an object of this same
    // class.
    auto copy = std::static_pointer_cast<FeatureOwnerData>(Clone(id));
    copy->_ownerID = ownerID;
    return copy;
}

std::shared_ptr<IFeature> LockFeatureData::ToModel() {
    return std::make_shared<LockFeatureModel>(Share(this));
}

std::shared_ptr<IFeature> KeyFeatureData::ToModel() {
    return std::make_shared<KeyFeatureModel>(Share(this));
}

std::shared_ptr<IFeature> FreeExitFeatureData::ToModel() {
    return std::make_shared<FreeExitFeatureModel>(Share(this));
}

void GumFeatureData::Describe(Fields& field) {
    field("Tiles", _tiles);
    Super::Describe(field);
}

void GumFeatureData::AddTile(Tile tile) {
    // A tile already in the list is skipped, and the rest keep the order in which they were added.
    // Adding (1, 2), (1, 3), (1, 2) leaves two tiles.
    if (std::ranges::count(_tiles, tile) == 0) {
        _tiles.push_back(tile);
    }
}

std::shared_ptr<IFeature> GumFeatureData::ToModel() {
    return std::make_shared<GumFeatureModel>(Share(this));
}

void FreezeFeatureData::Describe(Fields& field) {
    field("_count", _count);
    Super::Describe(field);
}

std::shared_ptr<IFeature> FreezeFeatureData::ToModel() {
    return std::make_shared<FreezeFeatureModel>(Share(this));
}

void BombFeatureData::Describe(Fields& field) {
    field("_timer", _timer);
    Super::Describe(field);
}

std::shared_ptr<IFeature> BombFeatureData::ToModel() {
    return std::make_shared<BombFeatureModel>(Share(this));
}

} // namespace Game::CoreKernel::TintroveCore
