#pragma once

#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/Windows/Window.h"

namespace Core::UI {

/// Covers the screen while an operation runs. The operation watches `TimeoutCancellationToken`, and its owner calls
/// `Dispose` when it is over, however it went.
class TimeoutScreenModel final : public WindowModel, public IDisposable {
public:
    explicit TimeoutScreenModel(int timeout)
        : WindowModel("templates/alerts/TimeoutScreen", UILayer::Overlay), Timeout(timeout) {}

    Task<> TimeoutCompletionTask() const { return _completion.GetTask(); }
    /// Cancelled when the player gives up.
    CancellationToken TimeoutCancellationToken() const { return _abort.Token(); }

    /// Closes the screen.
    void Dispose() override { _completion.TrySetResult(); }
    void Cancel() { _abort.Cancel(); }

    /// The seconds until the player may give up.
    const int Timeout;
    Localization::LocalizationText AwaitText;
    Localization::LocalizationText AbortText;

private:
    CompletionSource<> _completion;
    CancellationSource _abort;
};

class TimeoutScreen final : public WindowOf<TimeoutScreenModel> {
    ENGINE_TYPE(TimeoutScreen, Window)

    void Describe(Fields& field) override;

private:
    Task<> OnInitialize() override;
    Task<> ShowCompletion(CancellationToken token) override;
    Task<> HideInitiation(CancellationToken token) override;
    void OnReleased() override;
    void OnBackButton() override { Abort(); }
    void OnVeilClick() override { Abort(); }
    void OnCloseClick() override { Abort(); }

    Task<> AwaitCompletion(std::shared_ptr<TimeoutScreenModel> model, CancellationToken token);
    Task<> AwaitTimeout(int seconds, CancellationToken token);
    void Abort();

    Ref<Localization::LocalizationModule> _awaitLabel;
    Ref<Localization::LocalizationModule> _abortLabel;
    bool _closable = false;
    CancellationSource _waits;
};

} // namespace Core::UI
