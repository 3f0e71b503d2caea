#include "app/Core.Transitions/DefaultLoadingScreen.h"

#include "engine/tween/Tween.h"

namespace Core {
namespace {

constexpr float Seconds = 0.5f;

} // namespace

Task<> DefaultLoadingScreen::ShowCompletion(CancellationToken) {
    _hole->SetState(true);
    return Animate(1, 0);
}

Task<> DefaultLoadingScreen::HideInitiation(CancellationToken) {
    co_await Animate(0, 1);
    _hole->SetState(false);
}

void DefaultLoadingScreen::SetOpening(float opening) {
    _hole->SetRadius(opening);
    _hole->SetSmooth(opening);
    _hole->SetAlpha(1 - opening);
}

// The frames in between let the long frame of a scene load pass, and both ends be drawn.
Task<> DefaultLoadingScreen::Animate(float from, float to) {
    SetOpening(from);
    co_await NextFrame();
    co_await Tween::Between(from, to, Seconds, [this](float opening) { SetOpening(opening); }).SetTarget(this).Wait();
    co_await NextFrame();
    SetOpening(to);
    co_await NextFrame();
}

} // namespace Core
