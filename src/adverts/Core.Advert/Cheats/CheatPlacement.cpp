/*
 * Plays one advert by listening to the provider while a coroutine waits for the outcome. Watch
 * attaches the placement, asks for the display and suspends; a callback then supplies the result
 * through the completion source, and Watch detaches. The callbacks also raise the advert events on
 * the dispatcher.
 */
#include "adverts/Core.Advert/Cheats/CheatPlacement.h"

#include "adverts/Core.Advert/AdvertEvent.h"
#include "adverts/Core.Advert/AdvertPlacement.h"

namespace Core::Advert {

// For AdvertType::Rewarded the id is "RewardedCheatPlacement".
CheatPlacement::CheatPlacement(AdvertType type, AdUnit unit)
    : _type(type), _unit(std::move(unit)), _id(fmt::format("{}CheatPlacement", EnumName(type))) {}

void CheatPlacement::Inject(Injector& in) {
    in(_dispatcher);
    in(_provider);
    in.Optional(_audioManager);
}

bool CheatPlacement::IsReady(AdvertStatus& status) {
    // Neither the provider nor a requirement is asked, so the display is attempted whatever the
    // state of the unit.
    status = AdvertStatus::Ready;
    return true;
}

Task<AdvertResult> CheatPlacement::Watch() {
    // Attaching comes first, so that a callback made during Display already finds its listener.
    _provider->Attach(this);
    _provider->Display(_type, _unit, _id, ShouldMute(_audioManager));
    // Resumes on the first result, be it from a failed display, a hide or a reward; a later one no
    // longer changes it.
    const AdvertResult result = co_await _completion.GetTask();
    _provider->Detach(this);
    co_return result;
}

void CheatPlacement::OnAdDisplayed(const AdvertData&) {
    Raise(AdvertEvent::DISPLAY_SUCCESS);
}

void CheatPlacement::OnAdDisplayFailed(const AdvertData& data) {
    _completion.TrySetResult(data.Result);
    Raise(AdvertEvent::DISPLAY_FAILURE);
}

void CheatPlacement::OnAdHidden(const AdvertData& data) {
    // Only a hide that carries Success counts as watched; every other result is raised as a
    // dismissal.
    Raise(data.Result == AdvertResult::Success ? AdvertEvent::SUCCESS : AdvertEvent::DISMISS);
    _completion.TrySetResult(data.Result);
}

void CheatPlacement::OnAdReceivedReward(const AdvertData& data) {
    _completion.TrySetResult(data.Result);
    Raise(AdvertEvent::SUCCESS);
}

void CheatPlacement::Raise(std::string_view type) {
    _dispatcher->Dispatch(AdvertEvent(type, _type, _id, {}, type == AdvertEvent::SUCCESS));
}

} // namespace Core::Advert
