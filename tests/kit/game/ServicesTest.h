#pragma once

#include "engine/json/JsonValue.h"
#include "engine/platform/Platform.h"
#include "foundation/Core.Common/Collections/OrderedDictionary.h"
#include "standins/LiveOps/LiveOpsStandIn.h"
#include "standins/Mediation/MediationStandIn.h"
#include "tests/kit/game/GameTest.h"

namespace Kit {

/// The game, with the outside services arranged by the test. It does not boot by itself.
class ServicesTest : public GameTest {
public:
    /// Runs at every start, before the first frame.
    std::function<void()> Arrange = [] {};
    std::string PlatformName = "Android";
    bool IsOnline = true;
    std::vector<std::string> OpenedUrls;

    StandIns::LiveOpsStandIn& Backend() { return Get<StandIns::LiveOpsStandIn>(); }
    StandIns::MediationStandIn& Mediation() { return Get<StandIns::MediationStandIn>(); }

    /// Starts the game without waiting for the map.
    void Launch();
    /// Until it has opened and takes input. `picture` names a capture to save of it.
    void WaitForWindow(std::string_view name, std::string_view picture = {});
    void WaitUntilGone(std::string_view name);
    /// Every button below `screen` lies within the screen's safe area, clear of its edges and of the notch.
    void ExpectButtonsWithinReach(const Engine::Entity& screen);
    /// Whatever mirrors a part of the screen leaves its texts and pictures the right way round. Frames and panels look
    /// the same either way, and arrows may point the way the language runs.
    static void ExpectTextsAndPicturesReadable(const Engine::Entity& screen);
    /// No two texts below `screen` run into each other, judged by their ink.
    static void ExpectTextsApart(const Engine::Entity& screen);

    /// The lines with this "call" in a stand-in's journal.
    std::vector<Core::Properties> Calls(std::string_view journal, std::string_view call);
    /// The parameters of the events of this name there.
    std::vector<Core::Properties> Events(std::string_view name, std::string_view journal = "analytics");

protected:
    void SetUp() override {}
    void Configure(Engine::Platform& platform) override;
    void BeforeFirstFrame() override { Arrange(); }
};

} // namespace Kit
