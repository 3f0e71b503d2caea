#include "app/Core.Transitions/LoadingScreen.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Common/Extensions/EntityExtensions.h"

namespace Core {
namespace {

constexpr float FillSeconds = 0.5f;
constexpr float HoldSeconds = 0.15f;
constexpr float FadeSeconds = 0.2f;

} // namespace

void LoadingScreen::Describe(Fields& field) {
    field("_version", _version);
    field("_vendorID", _vendorID);
    field("_fill", _fill);
    field("_text", _text);
}

void LoadingScreen::Inject(Injector& in) {
    Super::Inject(in);
    in(_setupManager);
}

void LoadingScreen::OnStart() {
    _version->SetText(fmt::format("Version {} ({})", Device::Version(), Device::VersionCode()));
    _vendorID->SetText("ID: " + Device::UserID());
    Display(_value);
}

void LoadingScreen::OnUpdate() {
    UpdateProgress(_setupManager->Progress(RequiredSetup::ID_LIST), false);
}

void LoadingScreen::UpdateProgress(float value, bool instant) {
    if (Approximately(value, _progress)) {
        return;
    }
    _progress = value;
    Tween::KillOf(this);
    if (instant) {
        Display(value);
    } else {
        Tween::Between(_value, value, FillSeconds, [this](float shown) { Display(shown); })
            .SetEase(Ease::Linear)
            .SetTarget(this);
    }
}

void LoadingScreen::Display(float value) {
    _value = value;
    SetHorizontalProgress(*_fill, Clamp01(value));
    _text->SetText(fmt::format("{}%", RoundToInt(value * 100)));
}

Task<> LoadingScreen::HideInitiation(CancellationToken token) {
    co_await Until([this] { return _value >= 1; }, token);
    co_await Delay(HoldSeconds, token);
    co_await Tween::Between(1.0f, 0.0f, FadeSeconds, [this](float alpha) { GetCanvasGroup().SetAlpha(alpha); })
        .SetTarget(this)
        .Wait(token);
}

} // namespace Core
