/*
 * Names the stored fields of a shop's configuration and works out the name by which a segment is
 * known to the rest of the shop.
 */
#include "shop/Game.Bank/BankConfig.h"

#include "app/Core.Requirements/SegmentCalculator.h"

namespace Game::Bank {

void BankSegment::Describe(Fields& field) {
    field("ID", ID);
    field("Items", Items);
    field("Requirements", Requirements).Polymorphic();
}

void BankConfig::Describe(Fields& field) {
    field("Active", Active);
    field("Options", Options);
    field("ID", ID);
    field("Reference", Reference);
    field("Items", Items).Polymorphic();
    field("Segments", Segments);
    field("Requirements", Requirements).Polymorphic();
    Super::Describe(field);
}

std::string BankConfig::NameOf(const BankSegment& segment) const {
    if (!IsBlank(segment.ID)) {
        return segment.ID;
    }
    // The index comes from the segment's address, so a copy of a segment must not be passed in.
    // For the first of three segments, step -1 gives index -1 and thus null, while step 1 gives
    // the second one's requirements.
    const auto neighbour = [&](int step) {
        const std::ptrdiff_t index = &segment - Segments.data() + step;
        return _linked && index >= 0 && index < std::ssize(Segments) ? &Segments[index].Requirements : nullptr;
    };
    return SegmentCalculator::Calculate(neighbour(-1), &segment.Requirements, neighbour(1));
}

} // namespace Game::Bank
