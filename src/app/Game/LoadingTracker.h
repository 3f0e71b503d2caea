#pragma once

#include "interfaces/Core.Interface.Analytics/IAnalytics.h"

namespace Game {

/// Sends an event for each stage of start-up, so that loading times can be measured.
class LoadingTracker final : public Object {
public:
    void Inject(Injector& in) override { in.Optional(_analytics); }
    void OnInjected() override { Track("loading_initial"); }
    void Subscribe(Handlers& on) override;

private:
    void OnStartup() { Track("loading_startup"); }
    void OnSetuped() { Track("loading_setuped"); }
    void OnStarted() { Track("loading_complete"); }
    void Track(std::string_view step);

    Ref<Analytics::IAnalytics> _analytics;
};

} // namespace Game
