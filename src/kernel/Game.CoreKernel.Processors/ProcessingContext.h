#pragma once

#include "kernel/Game.CoreKernel.Processors/ILevelObject.h"

#include <bitset>

namespace Game::CoreKernel {

class DataProcess;

/// The kind of a rule. Rules are asked in this order.
BOOST_DEFINE_ENUM_CLASS(FeatureProcessType, Awake, Exit, Trick, BombExplode, KeyDestroy, FreezeDestroy, LockDestroy,
                        GumDestroy, BombDestroy, Complete, Count)

inline constexpr std::size_t FeatureProcessTypeCount = std::size_t(FeatureProcessType::Count);

using ProcessFlags = std::bitset<FeatureProcessTypeCount>;

/// What the rules of one action know of each other.
struct ProcessingContext {
    /// The kinds that have run in this step.
    ProcessFlags ProcessesFlags;
    /// For each kind, the data part built last in this action.
    std::array<std::shared_ptr<DataProcess>, FeatureProcessTypeCount> Processes;
    /// None in an automatic action.
    Ref<ILevelObject> Target;
    int FrameIndex = 0;
    int FrameId = 0;
    /// 0 for the main rules and the first round of follow-up rules, then one more for each round.
    int Step = 0;
    bool HiddenUpdatedInPreviousStep = false;

    bool HasAny() const { return ProcessesFlags.any(); }
    bool Has(FeatureProcessType type) const {
        return std::size_t(type) < FeatureProcessTypeCount && ProcessesFlags[std::size_t(type)];
    }

    /// Null unless a `T` of that kind has run in this step.
    template <class T>
    T* Get(FeatureProcessType type) const {
        return Has(type) ? dynamic_cast<T*>(Processes[std::size_t(type)].get()) : nullptr;
    }
};

} // namespace Game::CoreKernel
