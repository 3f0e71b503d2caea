/*
 * Plays an animation, a sound and a haptic tap when flights of gained items arrive. A completed
 * transaction is filtered down to the packs that the subclass accepts, and the flights of each are
 * then watched separately. Subclasses also decide when the owner serves as an anchor for their
 * items.
 */
#include "fx/Core.Fly/FlyReactionBase.h"

#include "ui/Core.UI/Layout/AnchorManager.h"

namespace Core::Fly {
namespace {

/// The name of the layer, of its state and of the trigger.
constexpr std::string_view React = "React";
constexpr std::string_view Complete = "Complete";

bool IsGain(const Items::Pack& pack) {
    // Packs that carry no count pass as gains; a counted pack needs an amount above zero, so 0 and
    // -5 are both ignored.
    const auto* counted = pack.As<Items::CountedPack>();
    return !counted || counted->Amount() > 0;
}

} // namespace

void FlyReactionBase::Describe(Fields& field) {
    field("_animator", _animator);
    field("_reactSfx", _reactSfx);
    field("_listenAlways", _listenAlways);
    field("_doNotInterrupt", _doNotInterrupt);
}

void FlyReactionBase::Inject(Injector& in) {
    in(_audioManager);
    in(_hapticManager);
}

void FlyReactionBase::Subscribe(Handlers& on) {
    // Last of all, when the flights have been launched.
    on(Items::TransactionEvent::COMPLETE, &FlyReactionBase::OnTransaction, std::numeric_limits<int>::max());
}

void FlyReactionBase::RegisterAnchors(const std::vector<Items::ItemReference>& items) {
    for (const Items::ItemReference& item : items) {
        // Skipping items already held makes repeated calls harmless and keeps one anchor per item.
        if (item.IsReferenceValid() && !_anchors.contains(item)) {
            _anchors.Set(item, UI::AnchorManager::VerifyId(item.Guid()));
            UI::AnchorManager::Register(_anchors.at(item), Owner());
        }
    }
}

void FlyReactionBase::UnregisterAnchors() {
    // The map is emptied by the exchange, so a second call finds nothing to unregister.
    for (const auto& [item, id] : std::exchange(_anchors, {})) {
        UI::AnchorManager::Unregister(id);
    }
}

void FlyReactionBase::OnTransaction(const Items::TransactionEvent& event) {
    const Items::Transaction& transaction = event.Transaction;
    if (std::dynamic_pointer_cast<Items::SilentTransactionContext>(transaction.Context)) {
        return;
    }
    for (const Items::PackPtr& pack : transaction.Packs) {
        // The null check must come first, since both tests after it dereference the pack.
        if (pack && IsGain(*pack) && CanReact(*pack)) {
            ObserveAnimations(transaction.Context, pack->Reference()).Forget();
        }
    }
}

Task<> FlyReactionBase::ObserveAnimations(std::shared_ptr<Items::TransactionContext> context,
                                          Items::ItemReference item) {
    const Task<> first = Require(context).GetAnimationSource(item, true);
    for (const Task<>& flight : context->GetAnimationSources(item)) {
        ObserveAnimation(flight).Forget();
    }
    co_await first;
    // Waits a frame so that a `React` trigger set as the flight ended comes ahead of `Complete`.
    co_await NextFrame();
    if (_animator) {
        _animator->SetTrigger(Complete);
    }
}

Task<> FlyReactionBase::ObserveAnimation(Task<> flight) {
    co_await flight;
    // The animator is checked first because `IsReactActiveOrIncoming` may dereference it.
    if (_animator && !IsReactActiveOrIncoming()) {
        _animator->SetTrigger(React);
    }
    // Sound and haptics accompany each flight, even when the animation trigger was held back;
    // without a valid sound there is no haptic either.
    if (_reactSfx.IsReferenceValid()) {
        _audioManager->PlaySound(_reactSfx);
        _hapticManager->Play(Haptic::HapticType::LightImpact, 1, 0);
    }
}

bool FlyReactionBase::IsReactActiveOrIncoming() const {
    // A state that is being blended into is already the current one.
    return _doNotInterrupt && _animator->CurrentState(_animator->LayerIndex(React)).Name == React;
}

} // namespace Core::Fly
