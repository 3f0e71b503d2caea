/*
 * Declares the cheat page for analytics, whose `_spammer` flag keeps the coroutine `Spam` going
 * until it is cleared.
 */
#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"

namespace Core::Analytics {

class AnalyticsCheatProvider final : public Object, public ICheatProvider {
public:
    void Inject(Injector& in) override { in(_analytics); }

    std::vector<CheatList> Cheats() override;

private:
    Task<> Spam();

    Ref<IAnalytics> _analytics;
    bool _spammer = false;
};

} // namespace Core::Analytics
