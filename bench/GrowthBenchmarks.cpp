// What a long career costs: the auction of a player who holds many finds, and boards far larger than any shipped. Each
// runs at several sizes, so that the figures show how the cost grows with the work.

#include "app/Core.Profile/ProfileLoader.h"
#include "app/Core.Profile/ProfileManager.h"
#include "bench/FrameTimes.h"
#include "bench/RunningGame.h"
#include "engine/platform/Clock.h"
#include "engine/platform/RawInput.h"
#include "engine/scene/Scene.h"
#include "foundation/Core.Common/Persistence.h"
#include "interfaces/Core.Interface.GameState/GameStates.h"
#include "interfaces/Game.Interface.Gateway/IGameStateGateway.h"
#include "kernel/Game.CoreKernel.Tintrove/Data/LevelData.h"
#include "meta/Game.Auction/AuctionItemProvider.h"
#include "meta/Game.Auction/AuctionManager.h"
#include "meta/Game.Auction/UI/AuctionWindow.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "shop/Core.Purchasing/PaymentMatch.h"
#include "ui/Core.UI/Scrolling/ScrollCulling.h"
#include "ui/Core.UI/Windows/WindowManager.h"

#include <benchmark/benchmark.h>

namespace Bench {
namespace {

using namespace Game;
using namespace Game::CoreKernel::TintroveCore;

/// The main thread's processor time and the wall's, in seconds, from its making to each reading.
class Span {
public:
    double Processor() const { return Now(CLOCK_THREAD_CPUTIME_ID) - _processor; }
    double Wall() const { return Now(CLOCK_MONOTONIC) - _wall; }

private:
    static double Now(clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    }

    double _processor = Now(CLOCK_THREAD_CPUTIME_ID);
    double _wall = Now(CLOCK_MONOTONIC);
};

/// Runs frames until `done`, and gives the dearest frame's processor time, in seconds.
template <class Done>
double FramesUntil(RunningGame& game, Done done, std::string_view what) {
    double worst = 0;
    for (int frame = 0; !done(); ++frame) {
        if (frame > 3000) {
            throw TimeoutError("{} took too long", what);
        }
        const Span span;
        game.Frame();
        worst = std::max(worst, span.Processor());
    }
    return worst;
}

/// The map of a player for whom the auction is open, holding so many finds, won a few at a time from every kind.
std::unique_ptr<RunningGame> PlayerWithFinds(int finds) {
    auto game = std::make_unique<RunningGame>();
    game->Get<IProfileManager>().Get<Progression::ProgressionProfile>()->SetLevelGlobalID(50);
    game->Get<IGameStateGateway>().EnterMeta().Forget();
    game->WaitForState(GameStates::Meta);
    game->Run(120);
    // The entries are made as the finds come in, by the inventory, which only hears them once it is made.
    game->Get<Auction::InventoryController>();
    const Items::ItemList kinds = game->Get<Auction::AuctionItemProvider>().GetItems();
    for (int find = 0; find < finds; find += 3) {
        const Items::ItemReference& kind = kinds.at(std::size_t(find / 3) % kinds.size());
        game->Get<Items::ItemManager>().Apply({Items::Consumable(kind, std::min(3, finds - find)), "benchmark"});
    }
    game->Run(60);
    return game;
}

/// Opening the auction until it has shown, its frames once open, closing it, and quitting the game from it.
void Auction(benchmark::State& state) {
    const int finds = int(state.range(0));
    auto game = PlayerWithFinds(finds);
    if (int(game->Get<Auction::InventoryController>().GetModel().Items.size()) != finds) {
        state.SkipWithError("The finds were not all held");
        return;
    }
    auto& windows = game->Get<UI::WindowManager>();
    const Span opening;
    const double openingFrame = [&] {
        const Span call;
        game->Get<Auction::AuctionManager>().Show("bar");
        return call.Processor();
    }();
    const double worstOpening =
        std::max(openingFrame, FramesUntil(*game, [&] { return windows.IsShowCompleted("AuctionWindow"); }, "Opening"));
    state.counters["open_ms"] = opening.Processor() * 1000;
    state.counters["open_wall_ms"] = opening.Wall() * 1000;
    state.counters["open_worst_frame_ms"] = worstOpening * 1000;

    game->Run(30);
    FrameTimes times;
    for ([[maybe_unused]] const auto iteration : state) {
        times.Measure([&] { return game->Frame(); });
    }
    times.Report(state);

    const Span closing;
    game->Get<Auction::AuctionManager>().Hide();
    const double worstClosing =
        FramesUntil(*game, [&] { return !windows.IsOpened<Auction::AuctionWindow>(); }, "Closing");
    state.counters["close_ms"] = closing.Processor() * 1000;
    state.counters["close_worst_frame_ms"] = worstClosing * 1000;

    // Open once more, and quit from there: the whole scene goes with the game.
    game->Get<Auction::AuctionManager>().Show("bar");
    FramesUntil(*game, [&] { return windows.IsShowCompleted("AuctionWindow"); }, "Opening again");
    const Span quitting;
    game.reset();
    state.counters["quit_ms"] = quitting.Processor() * 1000;
    state.counters["quit_wall_ms"] = quitting.Wall() * 1000;
    state.counters["finds"] = finds;
}
BENCHMARK(Auction)->Arg(0)->Arg(100)->Arg(1000)->Arg(3000)->Iterations(600)->Unit(benchmark::kMicrosecond);

/// Frames while the finger swipes along the row and lets it fly on, swipe after swipe, and back the other way from
/// either end: what comes into sight and goes out of it each frame is the same however many finds the row holds.
void AuctionScrolling(benchmark::State& state) {
    const int finds = int(state.range(0));
    auto game = PlayerWithFinds(finds);
    auto& windows = game->Get<UI::WindowManager>();
    game->Get<Auction::AuctionManager>().Show("bar");
    FramesUntil(*game, [&] { return windows.IsShowCompleted("AuctionWindow"); }, "Opening");
    game->Run(30);
    const auto rows = Engine::Scene::Current().FindComponents<Core::UI::ScrollCulling>();
    const auto middle = ScreenPointOf("Finds");
    if (rows.size() != 1 || !middle) {
        state.SkipWithError("The row of finds is not on the screen");
        return;
    }
    const Engine::ScrollView& row = Require(rows[0]->Owner().GetComponent<Engine::ScrollView>());
    const Engine::Entity& content = Require(row.Content()).Owner();

    // A swipe is 12 frames under the finger and 18 of flight.
    constexpr int Swipe = 30;
    constexpr int Pressed = 12;
    constexpr float Stroke = 24;
    auto& input = Engine::RawInput::Current();
    float direction = -1;
    Engine::Vec2 finger = *middle;
    double travel = 0;
    FrameTimes times;
    int frame = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const int phase = frame++ % Swipe;
        if (phase == 0) {
            const float at = row.NormalizedPosition().x;
            direction = at > 0.99f ? 1.f : at < 0.01f ? -1.f : direction;
            finger = *middle - direction * Engine::Vec2(Stroke * Pressed / 2, 0);
            input.ReportPointer(finger);
            input.ReportKey(Engine::Key::PointerPrimary, true);
        } else if (phase < Pressed) {
            finger += direction * Engine::Vec2(Stroke, 0);
            input.ReportPointer(finger);
        } else if (phase == Pressed) {
            input.ReportKey(Engine::Key::PointerPrimary, false);
        }
        const float before = content.LocalPosition().x;
        times.Measure([&] { return game->Frame(); });
        travel += std::abs(content.LocalPosition().x - before);
    }
    times.Report(state);
    state.counters["travel_px"] = travel;
    state.counters["finds"] = finds;
}
BENCHMARK(AuctionScrolling)->Arg(100)->Arg(1000)->Arg(3000)->Iterations(600)->Unit(benchmark::kMicrosecond);

/// A save of the profile of a player who holds so many finds, the main thread's share: the profile turned into text
/// and handed to the writer. With the pawnshop counting, the map and the auction save about once a second, each in
/// one frame.
void SaveWithFinds(benchmark::State& state) {
    auto game = PlayerWithFinds(int(state.range(0)));
    auto& profiles = game->Get<Core::ProfileManager>();
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        profiles.Flush();
        state.ResumeTiming();
        profiles.Save();
    }
    profiles.Flush();
    state.counters["finds"] = double(state.range(0));
}
BENCHMARK(SaveWithFinds)->Arg(0)->Arg(100)->Arg(1000)->Arg(3000)->Iterations(200)->Unit(benchmark::kMicrosecond);

/// Which payments of the store's history the profile lacks, as every start asks, for a player who has paid that many
/// times, all for one product: a tenth of them in an earlier release, logged without their transactions, and the store
/// holding those charges without their times.
void PaymentsHeld(benchmark::State& state) {
    const auto count = std::int64_t(state.range(0));
    std::vector<Core::Purchasing::Paylog> charges;
    std::vector<Core::Purchasing::Paylog> history;
    std::unordered_set<std::string> granted;
    const std::unordered_set<std::string> none;
    for (std::int64_t at = 0; at < count; ++at) {
        const std::string transaction = fmt::format("t{}", at);
        const bool earlier = at % 10 == 0;
        charges.push_back({.ProductID = "gems",
                           .Timestamp = earlier ? 0 : at,
                           .TransactionID = transaction,
                           .EarlierRelease = earlier});
        history.push_back({.ProductID = "gems",
                           .Timestamp = at,
                           .TransactionID = earlier ? std::nullopt : std::optional(transaction)});
        if (!earlier) {
            granted.insert(transaction);
        }
    }
    for ([[maybe_unused]] const auto iteration : state) {
        benchmark::DoNotOptimize(Core::Purchasing::Lacking({charges, none}, {history, granted}));
    }
    state.counters["payments"] = double(count);
}
BENCHMARK(PaymentsHeld)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// A start's load of the profile of a player who holds so many finds, from the disk to the profile in play: the main
/// thread's processor time over the frames that it takes, the map's own work in them included.
void LoadWithFinds(benchmark::State& state) {
    auto game = PlayerWithFinds(int(state.range(0)));
    game->Get<Core::ProfileManager>().Flush();
    auto& loader = game->Get<Core::ProfileLoader>();
    for ([[maybe_unused]] const auto iteration : state) {
        const Span span;
        Engine::Task<bool> load = loader.Setup();
        for (int frame = 0; !load.IsDone(); ++frame) {
            if (frame > 600) {
                throw TimeoutError("The profile did not load");
            }
            game->Frame();
        }
        state.SetIterationTime(span.Processor());
        game->Get<Core::ProfileManager>().Flush();
    }
    state.counters["finds"] = double(state.range(0));
    state.counters["KB"] =
        double(std::filesystem::file_size(Core::Persistence::FullPath(Core::Profile::FILE_NAME))) / 1000;
}
BENCHMARK(LoadWithFinds)->Arg(3400)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Plain blocks on every cell of a board of that size but two, with an exit over each column.
std::string PlainBoard(int width, int height) {
    LevelData level;
    level.Width = width;
    level.Height = height;
    level.Time = 600;
    LayerData& layer = level.AddLayer();
    for (int cell = 2; cell < width * height; ++cell) {
        const Tile tile{cell % width - width / 2, height / 2 - 1 - cell / width};
        layer.Blocks.push_back(std::make_shared<BlockData>(cell, tile, 0, cell % 4));
    }
    for (int column = 0; column < width; ++column) {
        layer.Exits.push_back(std::make_shared<ExitData>(column, Tile{column - width / 2, height / 2}, column % 4, 1));
    }
    return level.ToJson();
}

/// From the map into a board of that size until it plays, and back out to the map.
void Board(benchmark::State& state) {
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    RunningGame game;
    const std::string level = PlainBoard(width, height);
    double enter = 0;
    double enterWall = 0;
    double leave = 0;
    double leaveWall = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const Span entering;
        game.Get<IGameStateGateway>().EnterCore("", "", level, "benchmark").Forget();
        game.WaitForState(GameStates::Core);
        enter += entering.Processor();
        enterWall += entering.Wall();
        const Span leaving;
        game.Get<IGameStateGateway>().EnterMeta().Forget();
        game.WaitForState(GameStates::Meta);
        leave += leaving.Processor();
        leaveWall += leaving.Wall();
    }
    const auto mean = [&](double seconds) { return seconds / double(state.iterations()) * 1000; };
    state.counters["blocks"] = width * height - 2;
    state.counters["enter_ms"] = mean(enter);
    state.counters["enter_wall_ms"] = mean(enterWall);
    state.counters["leave_ms"] = mean(leave);
    state.counters["leave_wall_ms"] = mean(leaveWall);
}
BENCHMARK(Board)->Args({16, 12})->Args({32, 24})->Args({64, 48})->Args({128, 96})->Iterations(3)->Unit(
    benchmark::kMillisecond);

} // namespace
} // namespace Bench
