/*
 * Lists the stored fields of an offer's look: the components, and for the simple one its widget
 * and window, each with a separate list of requirements.
 */
#include "shop/Game.Offers/OfferVisual.h"

namespace Game::Offers {

void OfferVisual::Describe(Fields& field) {
    field("Components", Components).Replace();
    Super::Describe(field);
}

void SimpleOfferVisual::Describe(Fields& field) {
    field("Priority", Priority);
    field("Widget", Widget);
    field("Requirements", Requirements).Polymorphic();
    field("Window", Window);
    field("WindowRequirements", WindowRequirements).Polymorphic();
    field("WindowLayer", WindowLayer);
    field("RootID", RootID);
}

} // namespace Game::Offers
