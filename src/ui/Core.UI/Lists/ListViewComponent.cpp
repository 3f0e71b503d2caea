/*
 * Ties the token of an item view's setup to both its caller's token and the view's own
 * destruction.
 */
#include "ui/Core.UI/Lists/ListViewComponent.h"

namespace Core::UI {

Task<> ListViewComponent::Initialize(const ListModel&, CancellationToken token) {
    _cancellation = CancellationSource::Linked({DestroyToken(), token});
    return OnInitialize(_cancellation.Token());
}

void ListViewComponent::OnDestroy() {
    _cancellation.Cancel();
    OnDestroyed();
}

} // namespace Core::UI
