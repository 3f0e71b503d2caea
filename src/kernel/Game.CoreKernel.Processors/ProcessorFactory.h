#pragma once

#include "kernel/Game.CoreKernel.Processors/FeatureProcessor.h"

#include <typeindex>

namespace Game::CoreKernel {

/// Knows the rules and their view parts, and makes a processor with fresh ones for each level.
///
/// The rules know nothing of the board. The board's installer gives them their view parts:
///
///     ProcessorFactory::AddViews<ExitViewProcess, HammerViewProcess>();
class ProcessorFactory {
public:
    /// Replaces the list of rules. One whose declaration is broken is logged and left out.
    template <class... Builders>
    static void Initialize() {
        Register({{LabelOf<Builders>(), Builders::Declaration, &Make<Builders>}...});
    }

    /// Each is a `ViewProcessOf` some rule's data part. A rule without one shows nothing.
    template <class... Views>
    static void AddViews() {
        (AddView(typeid(typename Views::Data), [] { return std::unique_ptr<ViewProcess>(new Views()); }), ...);
    }

    /// `container`, which injects the rules, and `viewContext` may be null.
    static std::unique_ptr<FeatureProcessor> Create(Mode mode, Container* container, IGraphDataContext& dataContext,
                                                    IGraphViewContext* viewContext);
    /// Null when none was added for its class.
    static std::unique_ptr<ViewProcess> CreateView(const DataProcess& data);

    static std::string GetAnimationName(FeatureProcessType type, const ILevelObject* model, bool reverse,
                                        std::string fallback);

private:
    struct BuilderInfo {
        std::string_view Type;
        ProcessBuilderDeclaration Settings;
        std::shared_ptr<FeatureBuilder> (*Make)();
    };
    struct Tables;
    using ViewFactory = std::unique_ptr<ViewProcess> (*)();

    template <class Builder>
    static std::shared_ptr<FeatureBuilder> Make() {
        return std::make_shared<Builder>();
    }

    static void Register(std::vector<BuilderInfo> builders);
    static bool IsSound(const BuilderInfo& info);
    static void AddView(std::type_index data, ViewFactory factory);
};

} // namespace Game::CoreKernel
