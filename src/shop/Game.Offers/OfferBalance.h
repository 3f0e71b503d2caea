#pragma once

#include "app/Core.Requirements/Requirement.h"
#include "interfaces/Core.Interface.RemoteConfig/RemoteConfig.h"
#include "shop/Game.Offers/OfferProduct.h"

namespace Game::Offers {

/// The products that one group of players is offered.
class OfferSegment : public Object {
    ENGINE_TYPE(OfferSegment, Object)

    void Describe(Fields& field) override;

    /// For show and analytics: the designer's name, or else one made from the neighbours' requirements ("None"
    /// without neighbours).
    std::string ID() const;
    virtual OfferProducts Products() const = 0;

    /// The segment's identity, which the record keeps. Written by the authoring tool.
    std::string GUID;
    /// Purchases of the offer allowed in this segment; 0 or less sets no limit of its own.
    int Limit = -1;
    /// All must hold for the segment to be chosen.
    RequirementList Requirements;

    /// Only a designed balance knows them (`OfferBalance::Link`).
    Ref<OfferSegment> PrevSegment;
    Ref<OfferSegment> NextSegment;

protected:
    OfferSegment() = default;

private:
    std::string _id;
};

using OfferSegmentPtr = std::shared_ptr<OfferSegment>;

class SingleProductOfferSegment final : public OfferSegment {
    ENGINE_TYPE(SingleProductOfferSegment, OfferSegment)

    void Describe(Fields& field) override;
    /// A new list on each call.
    OfferProducts Products() const override;

    OfferProductPtr Product;
};

class PluralProductOfferSegment final : public OfferSegment {
    ENGINE_TYPE(PluralProductOfferSegment, OfferSegment)

    void Describe(Fields& field) override;
    OfferProducts Products() const override { return _products; }

    /// In order of show.
    void SetProducts(OfferProducts products) { _products = std::move(products); }

private:
    OfferProducts _products;
};

/// The segments of an offer, the first of which that qualifies is chosen. Remote key "offer_{type}_balance".
class OfferBalance : public RemoteConfig<OfferBalance> {
    ENGINE_TYPE(OfferBalance, HashObject)

    void Describe(Fields& field) override;

    /// Tells each segment its neighbours. Runs when the asset is read or written, never for a remote copy.
    void Link();
    /// Null for none.
    OfferSegmentPtr FindSegment(std::string_view guid) const;

    std::vector<OfferSegmentPtr> Segmentation;

protected:
    OfferBalance() = default;

    void OnDeserialize() override { Link(); }
    void OnSerialize() override { Link(); }
};

class SegmentationOfferBalance final : public OfferBalance {
    ENGINE_TYPE(SegmentationOfferBalance, OfferBalance)
};

} // namespace Game::Offers
