/*
 * Keeps what the view needs to animate a transaction: for an item, the landings to wait for, a
 * target position and an anchor id. Callers fill the context before it is read, and the lookups
 * with `Try` in their names give an empty optional for an item that was not set.
 */
#include "economy/Core.Items/TransactionContext.h"

#include "foundation/Core.Common/Collections/CollectionExtensions.h"

namespace Core::Items {
namespace {

// Tells packs that give something from those that take. A permanent pack counts as a grant, a
// recharged one does not, and neither does a zero amount or period.
bool IsGrant(const Pack& pack) {
    if (const auto* counted = pack.As<CountedPack>()) {
        return counted->Amount() > 0;
    }
    const auto* unlimited = pack.As<UnlimitedPack>();
    return unlimited ? unlimited->Period() > 0 : pack.Kind() == PackKind::Permanent;
}

} // namespace

void TransactionContext::AddAnimationSource(const ItemReference& item, Task<> landing) {
    _landings[item].push_back(std::move(landing));
}

std::vector<Task<>> TransactionContext::GetAnimationSources(const ItemReference& item) const {
    return Get(_landings, item);
}

Task<> TransactionContext::GetAnimationSource(const ItemReference& item, bool any) const {
    auto landings = GetAnimationSources(item);
    // `any` waits for the first landing, otherwise for all of them. With no landings there is no
    // first one, so that case goes to WhenAll too.
    return any && !landings.empty() ? WhenAny(std::move(landings)) : WhenAll(std::move(landings));
}

std::optional<Vec3> TransactionContext::TryGetTarget(const ItemReference& item) const {
    const Vec3* target = _targets.Find(item);
    // Hands out a copy, so the caller holds no pointer into the map.
    return target ? std::optional(*target) : std::nullopt;
}

AnchorContext& AnchorContext::AddAnchor(const ItemReference& item, std::string anchorID) {
    _anchors.Set(item, std::move(anchorID));
    return *this;
}

AnchorContext& AnchorContext::AddItems(const std::vector<ItemReference>& items, const std::string& anchorID) {
    for (const ItemReference& item : items) {
        AddAnchor(item, anchorID);
    }
    return *this;
}

AnchorContext& AnchorContext::AddPacks(const Packs& packs) {
    for (const PackPtr& pack : packs) {
        // Nulls and packs that take something away get no anchor, so a list that mixes prices and
        // rewards can be passed whole.
        if (pack && IsGrant(*pack)) {
            AddAnchor(pack->Reference(), PackAnchor(pack->Reference()));
        }
    }
    return *this;
}

std::optional<std::string> AnchorContext::TryGetAnchor(const ItemReference& item) const {
    const std::string* anchor = _anchors.Find(item);
    return anchor ? std::optional(*anchor) : std::nullopt;
}

} // namespace Core::Items
