/*
 * Connects the rules' data processes to the animations that show their outcome. Each class here
 * takes the models from its rule's data and adds animations for them to the graph builder, singly,
 * in a group or in a queue; the playing itself happens later, in the animations.
 * `AddViewProcesses` hands all the classes to the factory.
 */
#include "board/Game.CoreKernel.Tintrove/Animations/ViewProcesses.h"

#include "board/Game.CoreKernel.Tintrove/Animations/ExitBlockAnimation.h"
#include "board/Game.CoreKernel.Tintrove/Animations/LevelCompleteAnimation.h"
#include "board/Game.CoreKernel.Tintrove/Animations/MechanicAnimations.h"
#include "board/Game.CoreKernel.Tintrove/Animations/TrickAnimations.h"
#include "kernel/Game.CoreKernel.Processors/ProcessorFactory.h"
#include "kernel/Game.CoreKernel.Tintrove/Processes/BombExplodeProcess.h"
#include "kernel/Game.CoreKernel.Tintrove/Processes/ExitProcess.h"
#include "kernel/Game.CoreKernel.Tintrove/Processes/LevelCompleteProcess.h"
#include "kernel/Game.CoreKernel.Tintrove/Processes/MechanicProcesses.h"
#include "kernel/Game.CoreKernel.Tintrove/Processes/TrickProcesses.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

using std::make_shared;

// Adds one animation for the block and the exit it leaves through.
class ExitViewProcess final : public ViewProcessOf<ExitDataProcess> {
    void Process(GraphAnimationBuilder& builder, Data& data) override {
        builder.Add("Exit", make_shared<ExitBlockAnimation>(data.Block, data.Exit));
    }
};

class LevelCompleteViewProcess final : public ViewProcessOf<LevelCompleteDataProcess> {
    void Process(GraphAnimationBuilder& builder, Data& data) override {
        // The barrier is added before the animation, so it stands between the safe's flight and
        // whatever was added earlier.
        builder.AddBarrier();
        builder.Add("LevelComplete_Animation", make_shared<LevelCompleteAnimation>(data.Safe));
    }
};

// Puts the strike into a queue of its own, named apart from those of the other rules.
class HammerViewProcess final : public ViewProcessOf<HammerDataProcess> {
    void Process(GraphAnimationBuilder& builder, Data& data) override {
        builder.AddQueue("Hammer")->Enqueue("HammerDestroy", make_shared<HammerAnimation>(data.Block));
    }
};

class HoverViewProcess final : public ViewProcessOf<HoverDataProcess> {
    void Process(GraphAnimationBuilder& builder, Data& data) override {
        builder.AddQueue("Hover")->Enqueue("HoverDestroy", make_shared<HoverAnimation>(data.Blocks));
    }
    // Reversing this rule adds nothing to the graph.
    void Reverse(GraphAnimationBuilder&, Data&) override {}
};

// Hands over the bomb together with the blocks it took, so that one animation removes them all.
class BombExplodeViewProcess final : public ViewProcessOf<BombExplodeDataProcess> {
    void Process(GraphAnimationBuilder& builder, Data& data) override {
        builder.Add("Bomb_explode", make_shared<ExplodeBombAnimation>(data.Bomb, data.ExplodedBlocks));
    }
};

// Each key's animation first waits for that key's own block to leave. They share one group, and
// the key's ID in the name tells them apart: keys 4 and 9 give "RemoveKey_4" and "RemoveKey_9".
class KeyDestroyProcessView final : public ViewProcessOf<KeyDestroyProcessData> {
    void Process(GraphAnimationBuilder& builder, Data& data) override {
        const auto group = builder.AddGroup("DestroyKey");
        for (const auto& key : data.FinalKeys) {
            group->Add(fmt::format("RemoveKey_{}", key->ID()), make_shared<DestroyKeyAnimation>(key));
        }
    }
};

// Queues one removal for each freeze that is finished, in the order in which the data lists them.
class FreezeDestroyProcessView final : public ViewProcessOf<FreezeDestroyProcessData> {
    void Process(GraphAnimationBuilder& builder, Data& data) override {
        const auto queue = builder.AddQueue("DestroyFreeze");
        for (const auto& [block, freeze] : data.FinalFreezes) {
            queue->Enqueue(fmt::format("RemoveFreeze_{}", freeze->ID()), make_shared<DestroyFreezeAnimation>(freeze));
        }
    }
};

// Passes the block along with its lock, as the animation names both models in its layout.
class LockDestroyProcessView final : public ViewProcessOf<LockDestroyProcessData> {
    void Process(GraphAnimationBuilder& builder, Data& data) override {
        const auto queue = builder.AddQueue("DestroyLock");
        for (const auto& [block, lock] : data.FinalLocks) {
            queue->Enqueue(fmt::format("RemoveLock_{}", lock->ID()), make_shared<DestroyLockAnimation>(lock, block));
        }
    }
};

// Works in two stages. The links are cut right here, while the graph is being built, and the
// removals and the rebuilding of the connectors are queued for later.
class GumDestroyProcessView final : public ViewProcessOf<GumDestroyProcessData> {
    void Process(GraphAnimationBuilder& builder, Data& data) override {
        // Held as a `Ref` because the queued action below copies it and runs after this method has
        // returned.
        const Ref<ViewManager> board = dynamic_cast<ViewManager&>(ViewContext());
        const auto queue = builder.AddQueue("DestroyGum");
        for (const auto& gum : data.FinalGums) {
            // A gum may have no view any more; there is then nothing to unlink, but its animation
            // is queued all the same.
            if (const auto* view = board->TryGetView<GumFeatureView>(*gum)) {
                board->RemoveLinkedBlock(*view);
            }
            queue->Enqueue(fmt::format("RemoveGum_{}", gum->ID()), make_shared<DestroyGumAnimation>(gum));
        }
        // Enqueued after the loop, so the connectors are rebuilt behind all the removals: gums 4
        // and 7 give two removals and then this. With no gums at all, it is the only entry.
        queue->EnqueueAction("Rebuild connections ", [board] { board->UpdateGumConnectors(); });
    }
};

// Queues the removal of each finished bomb; the animation itself waits until the bomb's block
// leaves.
class BombDestroyProcessView final : public ViewProcessOf<BombDestroyProcessData> {
    void Process(GraphAnimationBuilder& builder, Data& data) override {
        const auto queue = builder.AddQueue("DestroyBomb");
        for (const auto& bomb : data.FinalBombs) {
            queue->Enqueue(fmt::format("RemoveBomb_{}", bomb->ID()), make_shared<DestroyBombAnimation>(bomb));
        }
    }
};

} // namespace

// The classes above are local to this file, so a new one has no effect until it is listed here.
void AddViewProcesses() {
    ProcessorFactory::AddViews<ExitViewProcess, LevelCompleteViewProcess, HammerViewProcess, HoverViewProcess,
                               BombExplodeViewProcess, KeyDestroyProcessView, FreezeDestroyProcessView,
                               LockDestroyProcessView, GumDestroyProcessView, BombDestroyProcessView>();
}

} // namespace Game::CoreKernel::TintroveCore
