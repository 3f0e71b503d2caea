/*
 * Tests containers that create, inject, tick and dispose objects, and the event dispatcher that
 * calls the handlers those objects subscribe. The small types at the top write to one shared log
 * through CoreTest::Note, and the tests compare that log with the order they expect. Notes() hands
 * over the log and empties it, so a later check in the same test sees what was noted since the
 * last one. Order matters throughout: bindings, installers and handlers of equal priority count in
 * the order they were added.
 */
#include "tests/engine/CoreTest.h"

#include "engine/events/EventDispatcher.h"

namespace Engine {
namespace {

using Containers = CoreTest;

// Leaves one mark for each phase, so "+a a -a" reads as initialised, ticked and disposed.
struct Hooked : Object, IInitializable, ITickable, IDisposable {
    explicit Hooked(std::string name) : Name(std::move(name)) {}
    void Initialize() override { CoreTest::Note("+" + Name); }
    void Tick() override { CoreTest::Note(Name); }
    void Dispose() override { CoreTest::Note("-" + Name); }
    std::string Name;
};

struct Egg;
// Hen and Egg ask for each other in Inject, after construction, so one can already exist when the
// other looks for it.
struct Hen : Object {
    void Inject(Injector& in) override;
    Ref<Egg> Laid;
};
struct Egg : Object {
    void Inject(Injector& in) override { in(Mother); }
    Ref<Hen> Mother;
};
void Hen::Inject(Injector& in) {
    in(Laid);
}

struct Listener : Object {
    Listener(std::string name, int priority) : Name(std::move(name)), Priority(priority) {}
    void Subscribe(Handlers& on) override { on("Test.PING", &Listener::OnPing, Priority); }
    void OnPing(const SignalEvent& event) const {
        CoreTest::Note(Name);
        // The name is noted before it picks a behaviour, so a handler that throws still shows in
        // the log.
        if (Name == "throws") {
            throw Error("Broken");
        }
        if (Name == "stops") {
            event.StopPropagation();
        }
    }
    std::string Name;
    int Priority;
};

struct Quiet : Object, IEventListener {
    explicit Quiet(std::string name) : Name(std::move(name)) {}
    void Subscribe(Handlers& on) override { on("Test.PING", &Quiet::OnPing); }
    bool IsListenerActive() const override { return Active; }
    bool IsListenerKilled() const override { return Killed; }
    void OnPing() const {
        CoreTest::Note(Name);
        if (React) {
            React();
        }
    }
    std::string Name;
    bool Active = true;
    bool Killed = false;
    // Runs inside the dispatch, which lets a test change the listeners while handlers are being
    // called.
    std::function<void()> React;
};

struct Reader : Installer {
    void Install(Container&) override { CoreTest::Note("reader"); }
};
struct Writer : Installer {
    ENGINE_TYPE(Writer, Installer)
    void Install(Container&) override { CoreTest::Note("writer"); }
    // Writer has to be installed ahead of Reader, and the container checks this when Writer is
    // installed.
    std::vector<InstallerClass> Precedes() const override { return {InstallerClass::Of<Reader>()}; }
};
struct EggDefault : Installer {
    void Install(Container& container) override {
        container.BindDefault<Egg>([] { return std::make_shared<Egg>(); });
    }
};
struct LateEgg : Installer {
    void Install(Container& container) override { container.Bind<Egg>(); }
};

TEST_F(Containers, HooksRunInBindingOrderAndDisposalInReverse) {
    const auto scene = NewChild();
    scene->Bind<Hooked>("a");
    scene->Bind<Hooked>("b");
    scene->Start();
    scene->Initialize();
    Step();
    scene->Dispose();
    // A disposed object no longer ticks: otherwise another "a" or "b" would follow "-a".
    Step();
    EXPECT_EQ(Notes(), "+a +b a b -b -a");
}

TEST_F(Containers, TheNearestBindingAnswersAndListsIncludeTheParents) {
    const auto scene = NewChild();
    ProjectContainer().Bind<Hooked>("far");
    scene->Bind<Hooked>("near");
    scene->Bind<Hooked>("named").WithId("id");
    scene->Bind<Hooked>("private").WhenInjectedInto<Hen>();
    EXPECT_EQ(scene->Resolve<Hooked>()->Name, "near");
    EXPECT_EQ(scene->Resolve<Hooked>("id")->Name, "named");
    // Counts "near" and "far". The binding with an id and the one limited to Hen stay out of a
    // plain request.
    EXPECT_EQ(scene->ResolveAll<ITickable>().size(), 2u);
}

TEST_F(Containers, AMissingBindingFailsEveryTimeAndACycleResolves) {
    ProjectContainer().Bind<Hen>();
    // The second round shows that a failed resolve leaves nothing behind that would change the
    // next answer.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(FailureOf([&] { ProjectContainer().Resolve<Hen>(); }),
                    testing::ContainsRegex("Egg, which .*Hen asks for"));
    }
    ProjectContainer().Bind<Egg>();
    const auto hen = ProjectContainer().Resolve<Hen>();
    // Both requests for a Hen get the same object, so the cycle closes on itself instead of
    // building hens without end.
    EXPECT_TRUE(hen->Laid->Mother == hen);
}

TEST_F(Containers, ADefaultGivesWayToAnEarlierBindingAndRefusesALaterOne) {
    const auto made = [](std::string name) {
        return [name] {
            CoreTest::Note("made " + name);
            return std::make_shared<Hooked>(name);
        };
    };
    const auto alone = NewChild();
    alone->BindDefault<ITickable>(made("default"));
    alone->Start();
    EXPECT_EQ(alone->Resolve<Hooked>()->Name, "default");

    const auto overridden = NewChild();
    overridden->BindInstance(std::make_shared<Hooked>("here"));
    overridden->BindDefault<Hooked>(made("unused"));
    overridden->Start();
    EXPECT_EQ(overridden->Resolve<Hooked>()->Name, "here");
    // "made unused" is absent: a default that gives way does not have its factory run.
    EXPECT_EQ(Notes(), "made default");

    ProjectContainer().BindInstance(std::make_shared<Hooked>("above"));
    const auto below = NewChild();
    below->BindDefault<Hooked>(made("unused"));
    EXPECT_EQ(below->Resolve<Hooked>()->Name, "above");

    const auto late = NewChild();
    late->BindDefault<Egg>([] { return std::make_shared<Egg>(); });
    // The conflict is reported by Start and not by Bind, so this line passes.
    late->Bind<Egg>();
    EXPECT_THAT(FailureOf([&] { late->Start(); }),
                testing::ContainsRegex("Egg, bound outside any installer, comes after the default for .*Egg that is "
                                       "bound outside any installer, which it would override"));
    EXPECT_EQ(Notes(), "");

    // The message names both installers, which is where the fix goes.
    const auto installed = NewChild();
    installed->Install(std::make_shared<EggDefault>());
    installed->Install(std::make_shared<LateEgg>());
    EXPECT_THAT(FailureOf([&] { installed->Start(); }),
                testing::ContainsRegex("bound by .*LateEgg, comes after the default for .*Egg that is bound by "
                                       ".*EggDefault, which"));
}

TEST_F(Containers, AnInstallerThatShouldComeFirstRefusesToFollow) {
    const auto inOrder = NewChild();
    inOrder->Install(std::make_shared<Writer>());
    inOrder->Install(std::make_shared<Reader>());
    EXPECT_EQ(Notes(), "writer reader");

    const auto wrong = NewChild();
    wrong->Install(std::make_shared<Reader>());
    // The order is checked before Writer's own Install runs, which is why the log below holds just
    // "reader".
    EXPECT_THAT(FailureOf([&] { wrong->Install(std::make_shared<Writer>()); }),
                testing::ContainsRegex("^Writer must install before .*Reader, which reads what it leaves"));
    EXPECT_EQ(Notes(), "reader");
}

TEST_F(Containers, HandlersRunByPriorityOnceEachUntilTheirContainerGoes) {
    const auto scene = NewChild();
    const auto bus = scene->Resolve<EventDispatcher>();
    ProjectContainer().Create<Listener>("last", INT32_MAX);
    scene->Create<Listener>("throws", 0);
    scene->Create<Listener>("stops", 0);
    // Created last but runs first, by its priority. Injecting it a second time must not subscribe
    // it twice.
    scene->InjectInto(*scene->Create<Listener>("first", INT32_MIN));
    bus->Dispatch("Test.PING");
    // "throws" and "stops" share priority 0 and run in creation order. The exception is logged and
    // the dispatch goes on; StopPropagation then keeps "last" from running.
    EXPECT_EQ(Notes(), "first throws stops");
    ExpectError("[EventDispatcher] Exception while dispatching event: \"Test.PING\"");
    ExpectError("Broken");
    scene->Dispose();
    bus->Dispatch("Test.PING");
    EXPECT_EQ(Notes(), "last");
}

TEST_F(Containers, ADispatchGoesByTheHandlersAsTheyWereWhenItBegan) {
    const auto scene = NewChild();
    const auto bus = scene->Resolve<EventDispatcher>();
    const auto first = scene->Create<Quiet>("first");
    const auto second = scene->Create<Quiet>("second");
    std::shared_ptr<Quiet> late;
    first->React = [&] {
        bus->RemoveListener({second, 0});
        late = scene->Create<Quiet>("late");
    };
    bus->Dispatch("Test.PING");
    // "second" was removed and "late" added while "first" ran, but this dispatch still goes by the
    // list it began with.
    EXPECT_EQ(Notes(), "first second");

    first->React = nullptr;
    first->Active = false;
    bus->Dispatch("Test.PING");
    EXPECT_EQ(Notes(), "late");

    first->Active = true;
    late->Killed = true;
    bus->Dispatch("Test.PING");
    // Killed is reset, yet "late" stays silent: the dispatch before this dropped it for good,
    // whereas a false Active merely skips a listener.
    late->Killed = false;
    bus->Dispatch("Test.PING");
    EXPECT_EQ(Notes(), "first first");
}

} // namespace
} // namespace Engine
