/*
 * Holds the segments of an offer and the products each one sells. `Link` gives each segment its
 * neighbours, whose requirements `ID` uses to make up a name when none was written.
 */
#include "shop/Game.Offers/OfferBalance.h"

#include "app/Core.Requirements/SegmentCalculator.h"

namespace Game::Offers {

void OfferSegment::Describe(Fields& field) {
    field("ID", _id);
    field("GUID", GUID);
    field("Limit", Limit);
    field("Requirements", Requirements).Polymorphic();
}

std::string OfferSegment::ID() const {
    // A name of blanks alone counts as missing.
    if (!IsBlank(_id)) {
        return _id;
    }
    const auto requirementsOf = [](const Ref<OfferSegment>& segment) {
        // A missing neighbour is passed on as a null pointer, as at either end of the list.
        return segment ? &segment->Requirements : nullptr;
    };
    return Requirements::SegmentCalculator::Calculate(requirementsOf(PrevSegment), &Requirements,
                                                      requirementsOf(NextSegment));
}

void SingleProductOfferSegment::Describe(Fields& field) {
    field("Product", Product).Polymorphic();
    Super::Describe(field);
}

OfferProducts SingleProductOfferSegment::Products() const {
    // A missing product gives an empty list, not a list with a null in it.
    return Product ? OfferProducts{Product} : OfferProducts{};
}

void PluralProductOfferSegment::Describe(Fields& field) {
    field("Products", _products).Polymorphic();
    Super::Describe(field);
}

void OfferBalance::Describe(Fields& field) {
    field("Segmentation", Segmentation).Polymorphic();
    Super::Describe(field);
}

void OfferBalance::Link() {
    std::vector<OfferSegment*> segments;
    for (const OfferSegmentPtr& segment : Segmentation) {
        // Null entries are left out before linking, so neighbours are found across them: in [A,
        // null, B], A's next is B and B's previous is A.
        if (segment) {
            segments.push_back(segment.get());
        }
    }
    for (std::size_t i = 0; i < segments.size(); ++i) {
        segments[i]->PrevSegment = i > 0 ? Ref<OfferSegment>(segments[i - 1]) : nullptr;
        segments[i]->NextSegment = i + 1 < segments.size() ? Ref<OfferSegment>(segments[i + 1]) : nullptr;
    }
}

OfferSegmentPtr OfferBalance::FindSegment(std::string_view guid) const {
    for (const OfferSegmentPtr& segment : Segmentation) {
        // If two segments share a GUID, the earlier one is returned.
        if (segment && segment->GUID == guid) {
            return segment;
        }
    }
    return nullptr;
}

} // namespace Game::Offers
