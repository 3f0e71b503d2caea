/*
 * Keeps shared tables of rules, animation-name methods and view factories, and builds processors
 * from them. Register filters and sorts the rules; Create then walks that list, drops those that
 * don't suit the mode or the data context, and makes, sets up and installs a new builder for each
 * of the rest. Register has to run before Create, or the processor gets no rules. CreateView and
 * GetAnimationName are lookups in the same tables.
 */
#include "kernel/Game.CoreKernel.Processors/ProcessorFactory.h"

#include "board/Game.CoreKernel.AnimationsGraph/IGraphViewContext.h"

namespace Game::CoreKernel {

struct ProcessorFactory::Tables {
    /// By process type.
    std::vector<BuilderInfo> Builders;
    std::map<FeatureProcessType, decltype(ProcessBuilderDeclaration::AnimationNameMethod)> AnimationNames;
    std::unordered_map<std::type_index, ViewFactory> Views;
};

namespace {

// A non-empty list wins over the single type. A single type of `Count` means that none was named,
// and the rule is then installed for every entry in the enum's table.
std::vector<LevelObjectType> GetTargetTypes(const ProcessBuilderDeclaration& settings) {
    if (!settings.TargetTypes.empty()) {
        return {settings.TargetTypes.begin(), settings.TargetTypes.end()};
    }
    if (settings.TargetType != LevelObjectType::Count) {
        return {settings.TargetType};
    }
    std::vector<LevelObjectType> all;
    for (const EnumEntry& entry : EnumTableOf<LevelObjectType>()) {
        all.push_back(LevelObjectType(entry.value));
    }
    return all;
}

// The mode is compared first, so a rule for another mode never has its install check called. If
// the check throws, the assignment is not reached and the rule counts as unsuitable.
bool Suits(const ProcessBuilderDeclaration& settings, Mode mode, IGraphDataContext& dataContext) {
    bool suits = false;
    if (Overlap(mode, settings.SupportedMode)) {
        Guarded([&] { suits = !settings.CheckInstallMethod || settings.CheckInstallMethod(dataContext); });
    }
    return suits;
}

// The first interface that matches decides, so a builder is installed in one role only. Automatic
// rules have no object and take no target types.
void Install(FeatureProcessor& processor, const std::shared_ptr<FeatureBuilder>& builder) {
    if (const auto main = std::dynamic_pointer_cast<IFeatureProcessBuilder>(builder)) {
        processor.Install(main, GetTargetTypes(builder->Settings()));
    } else if (const auto followUp = std::dynamic_pointer_cast<IFeaturePostProcessBuilder>(builder)) {
        processor.Install(followUp, GetTargetTypes(builder->Settings()));
    } else if (const auto automatic = std::dynamic_pointer_cast<IFeatureAutoProcessBuilder>(builder)) {
        processor.Install(automatic);
    }
}

} // namespace

bool ProcessorFactory::IsSound(const BuilderInfo& info) {
    if (!Overlap(info.Settings.SupportedMode, Mode::Any)) {
        Log::Error("[ProcessorFactory]: type {} has attribute BaseProcessBuilderAttribute with invalid SupportedMode!",
                   info.Type);
        return false;
    }
    try {
        // A trial instance, dropped at once. Rule constructors therefore also run here, before any
        // settings, injection or Initialize.
        info.Make();
        return true;
    } catch (...) {
        Log::Error("[ProcessorFactory]: can't create instance of type {}!", info.Type);
        Log::Exception();
        return false;
    }
}

void ProcessorFactory::Register(std::vector<BuilderInfo> builders) {
    // Comes first so that a rejected rule can't leave its animation-name method behind.
    std::erase_if(builders, std::not_fn(IsSound));

    Tables& tables = PerRun<Tables>();
    tables.AnimationNames.clear();
    for (const auto& [name, settings, make] : builders) {
        // `emplace` keeps the existing entry, so the first method registered for a type stays and
        // later ones are only logged.
        if (settings.AnimationNameMethod &&
            !tables.AnimationNames.emplace(settings.Type, settings.AnimationNameMethod).second) {
            Log::Error("[ProcessorFactory]: multiple animation-name methods found for {}!", EnumName(settings.Type));
        }
    }
    // The sort must be stable: rules of one type keep their registration order. Exit A, Awake B,
    // Exit C becomes B, A, C, and Create installs them in that order.
    std::ranges::stable_sort(builders, {}, [](const BuilderInfo& info) { return info.Settings.Type; });
    tables.Builders = std::move(builders);
}

void ProcessorFactory::AddView(std::type_index data, ViewFactory factory) {
    PerRun<Tables>().Views[data] = factory;
}

std::unique_ptr<FeatureProcessor> ProcessorFactory::Create(Mode mode, Container* container,
                                                           IGraphDataContext& dataContext,
                                                           IGraphViewContext* viewContext) {
    auto processor = std::make_unique<FeatureProcessor>(mode, viewContext ? &viewContext->Animations() : nullptr);
    for (const BuilderInfo& info : PerRun<Tables>().Builders) {
        if (!Suits(info.Settings, mode, dataContext)) {
            continue;
        }
        const std::shared_ptr<FeatureBuilder> builder = info.Make();
        // Install reads the target types back from the builder's settings, so they must be set
        // before it.
        builder->SetSettings(info.Settings);
        if (container) {
            container->InjectInto(*builder, info.Type);
        }
        builder->Initialize(dataContext, viewContext);
        Install(*processor, builder);
    }
    return processor;
}

std::unique_ptr<ViewProcess> ProcessorFactory::CreateView(const DataProcess& data) {
    const auto& views = PerRun<Tables>().Views;
    // `typeid` gives the object's dynamic class and the match is exact: a view added for a base
    // class is not found for a derived one.
    const auto found = views.find(typeid(data));
    return found == views.end() ? nullptr : found->second();
}

std::string ProcessorFactory::GetAnimationName(FeatureProcessType type, const ILevelObject* model, bool reverse,
                                               std::string fallback) {
    std::string name;
    const auto& methods = PerRun<Tables>().AnimationNames;
    if (const auto method = methods.find(type); method != methods.end()) {
        Guarded([&] { name = method->second(model, reverse); });
    }
    // The name is empty when no method exists for the type, when the method threw, or when it
    // returned nothing.
    return name.empty() ? fallback : name;
}

} // namespace Game::CoreKernel
