/*
 * Starts tweens on plain floats, advances the frame loop by a fixed time and compares the values
 * reached. Tweens run by themselves once made, so many tests keep no handle and look only at the
 * values, the completion count or the status of a wait. The first two tests check eases and curves
 * as pure functions, without any frames.
 */
#include "engine/core/PerRun.h"
#include "engine/fields/Fields.h"
#include "engine/tasks/FrameLoop.h"
#include "engine/tween/Tween.h"

namespace Engine {
namespace {

class TweenTest : public testing::Test {
protected:
    // The body of the destructor runs while the fields still exist, which matters because tweens
    // refer to them.
    ~TweenTest() override { ResetRunState(); }

    /// In sixteenths of a second, which add up exactly.
    static void Run(float seconds) {
        for (int i = 0; i < RoundToInt(seconds * 16); ++i) {
            FrameLoop::RunFrame(1.0 / 16);
        }
    }

    // The value is captured by reference and must outlive the tween. The start is read through the
    // getter, so a later part of a sequence can begin where an earlier one ended.
    static Tween Drive(float& value, float to, float seconds) {
        return Tween::Towards([&value] { return value; }, to, seconds, [&value](float next) { value = next; });
    }

    float a = 0;
    float b = 0;
    int completions = 0;
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const EnumEntry& entry : EnumTableOf<Ease>()) {
        const auto ease = static_cast<Ease>(entry.value);
        // Fine enough steps for the circular eases, whose ends are as steep as a square root.
        constexpr int Steps = 10000;
        // The step ease jumps by design and is left out. Near its steep end a circular ease moves
        // by about sqrt(2 / 10000) = 0.014 in one step, still under the limit of 0.02.
        for (int i = 0; i < Steps && ease != Ease::Step; ++i) {
            ASSERT_NEAR(Eased(ease, float(i) / Steps), Eased(ease, float(i + 1) / Steps), 0.02f) << entry.name << i;
        }
    }
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
}

TEST(Curve, FollowsLinesEasesAndTangentsAndHoldsItsEnds) {
    const auto json = JsonValue::Parse(R"([[0, 2], [1, 4], [2, 8, "InQuad"], [3, 0, 0], [4, 1, 0]])");
    const auto curve = ReadValue<Curve>(JsonReader(json));
    // An ease or tangent shapes the stretch that ends at its key: at 1.5 InQuad gives 4 + 4 * 0.25
    // = 5. Between 3 and 4 both tangents are 0, so a quarter of the way is 3/16 - 2/64 = 0.15625.
    const std::pair<float, float> cases[] = {{-5, 2}, {0.25f, 2.5f}, {1, 4}, {1.5f, 5}, {3.25f, 0.15625f}, {9, 1}};
    for (const auto& [time, value] : cases) {
        EXPECT_EQ(curve.Evaluate(time), value) << time;
    }
    EXPECT_THROW(ReadValue<Curve>(JsonReader(JsonValue::Parse("[[0]]"))), JsonException);
}

TEST_F(TweenTest, EasesOutAfterItsDelayInGameTime) {
    const Task<> wait = Drive(a, 8, 1).SetDelay(0.5f).OnComplete([this] { ++completions; }).Wait();
    Run(1);
    // After the delay half of the tween has run, and the default ease is then at three quarters: 8
    // * 0.75 = 6.
    EXPECT_EQ(a, 6);
    Time::SetScale(0);
    Run(1);
    EXPECT_FALSE(wait.IsDone());
    Time::SetScale(1);
    Run(1);
    EXPECT_EQ(a, 8);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(wait.Status(), TaskStatus::Succeeded);
}

TEST_F(TweenTest, SequencePlacesItsPartsAndEachStartsFromWhereTheLastEnded) {
    Sequence sequence;
    sequence.Append(Drive(a, 4, 1).SetEase(Ease::Linear)).AppendInterval(1);
    // Both tweens start at second 2, after the first part and the interval. At 2.5 a is halfway
    // back from 4 and b has done a quarter of its way to 2.
    sequence.Append(Drive(a, 0, 1).SetEase(Ease::Linear)).Join(Drive(b, 2, 2).SetEase(Ease::Linear));
    Run(1.5f);
    EXPECT_EQ(Vec2(a, b), Vec2(4, 0));
    Run(1);
    EXPECT_EQ(Vec2(a, b), Vec2(2, 0.5f));
    Run(1.5f);
    EXPECT_EQ(Vec2(a, b), Vec2(0, 2));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, AnEaseOverASequenceCompletesEachPartOnce) {
    // The elastic ease swings past the end and back, so the end of the part is crossed more than
    // once.
    Sequence().Append(Drive(a, 1, 1).OnComplete([this] { ++completions; })).SetEase(Ease::OutElastic);
    Run(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CancellingKillsOrCompletesAndEndsTheWaitNormally) {
    const CancellationSource source;
    const Task<> killed = Drive(a, 8, 1).OnComplete([] { FAIL(); }).Wait(source.Token());
    const Task<> completed =
        Drive(b, 8, 1).OnComplete([this] { ++completions; }).Wait(source.Token(), OnCancel::Complete);
    Run(0.5f);
    source.Cancel();
    Run(0.5f);
    // Killing leaves a where the half-run tween had brought it, while completing takes b to its
    // end value.
    EXPECT_EQ(Vec2(a, b), Vec2(6, 8));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(killed.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(completed.Status(), TaskStatus::Succeeded);
    // A token cancelled before the wait begins does cancel the wait, unlike one cancelled during
    // it.
    EXPECT_EQ(Drive(a, 0, 1).Wait(source.Token()).Status(), TaskStatus::Cancelled);
}

TEST_F(TweenTest, DiesWithItsTargetOrWhenKilledByIt) {
    auto doomed = std::make_shared<Object>();
    const auto other = std::make_shared<Object>();
    const Task<> wait = Drive(a, 1, 1).SetTarget(doomed).Wait();
    const Tween second = Drive(b, 1, 1).SetTarget(other);
    // This drops the last strong reference before any frame has run, so a never moves.
    doomed.reset();
    Run(0.5f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(wait.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(second.IsActive());
    Tween::KillOf(other.get(), true);
    EXPECT_EQ(b, 1);
}

TEST_F(TweenTest, ACallbackMayKillEveryTweenAndStartAnother) {
    Sequence()
        .Append(Tween::Progress(0, nullptr).OnComplete([this] {
            // This also kills the sequence that is making the call, so its second part never sets
            // a. The tween started afterwards must survive.
            Tween::KillAll();
            Drive(b, 1, 0.5f);
        }))
        .Append(Drive(a, 1, 0));
    Run(1);
    EXPECT_EQ(Vec2(a, b), Vec2(0, 1));
}

} // namespace
} // namespace Engine
