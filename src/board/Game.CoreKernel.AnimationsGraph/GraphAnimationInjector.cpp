/*
 * Turns the layout that an animation describes into what the graph needs, in two passes.
 * CreateSettings runs first and gathers the models with their turn-taking rules. Setup describes
 * the layout afresh when the node plays and writes a view for each listed model straight into the
 * animation's members. Its result tells the node whether to run the animation or complete without
 * it.
 */
#include "board/Game.CoreKernel.AnimationsGraph/GraphAnimationInjector.h"

#include "engine/scene/Entity.h"

namespace Game::CoreKernel {

namespace {

using SetupResult = GraphAnimationInjector::SetupResult;

GraphAnimationSettings::Reference ReferenceOf(const LayoutFields::RefSettings& field) {
    return {
        .WaitForAnimationStart = HasFlag(field.Flags, LayoutRefFlags::WaitForAnimationStart),
        .Delay = field.Delay,
        .AllowConcurrent = HasFlag(field.Flags, LayoutRefFlags::AllowConcurrent),
        .DontBlockInteractivity = HasFlag(field.Flags, LayoutRefFlags::DontBlockInteractivity),
    };
}

SetupResult InjectView(const GraphAnim& anim, IGraphViewContext& board, const LayoutFields::RefSettings& models,
                       const LayoutFields::ViewSettings& field, std::size_t index) {
    using enum LayoutInjectViewFlags;
    const auto store = [&](GraphObjectView* view) {
        // A view of the wrong class gives Failed, but a null one counts as stored.
        return field.Store(index, view) ? SetupResult::Success : SetupResult::Failed;
    };

    Object* object = models.Objects[index];
    // Null both for a null object and for one that is no IGraphModel.
    auto* model = dynamic_cast<IGraphModel*>(object);
    if (GraphObjectView* view = model ? board.FindView(*model) : nullptr) {
        return store(view);
    }
    // This also covers a null model, so the animation is skipped rather than stopped by an
    // exception.
    if (HasFlag(field.Flags, SkipAnimationIfNotExist)) {
        return SetupResult::Skipped;
    }
    if (model && HasFlag(field.Flags, CreateIfNotExist)) {
        GraphObjectView* view = board.CreateView(*model);
        if (!view) {
            Log::Info("{} {}", model->ID(), object->GetType().FullName());
            return SetupResult::Failed;
        }
        if (HasFlag(field.Flags, DeactivateCreatedView)) {
            view->Owner().SetActive(false);
        }
        return store(view);
    }
    // The view needs its own AllowNull. A null model whose field allows null still throws below if
    // the view has just the default flags.
    if (HasFlag(field.Flags, AllowNull)) {
        return store(nullptr);
    }
    if (!model) {
        throw NullError("{}.{} must be not null!", anim.GetType().Name(), models.Name);
    }
    throw NullError("Can't find view for {}.{} [{}] (model: {})\n"
                    "Add LayoutInjectViewFlags.CreateIfNotExist flag if you want to auto-create view for this case.",
                    anim.GetType().Name(), models.Name, field.Name, object->GetType().FullName());
}

} // namespace

GraphAnimationSettings GraphAnimationInjector::CreateSettings(const std::shared_ptr<GraphAnim>& anim, std::string name,
                                                              std::vector<SyncObject> setSyncObjects,
                                                              std::vector<SyncObject> waitSyncObjects) {
    if (!anim) {
        throw ArgumentError("anim");
    }
    anim->_name = std::move(name);
    LayoutFields layout;
    anim->DescribeLayout(layout);

    GraphAnimationSettings settings{{}, std::move(setSyncObjects), std::move(waitSyncObjects), anim};
    for (const auto& field : layout.Refs()) {
        const auto reference = ReferenceOf(field);
        for (const Object* object : field.Objects) {
            if (object) {
                // One object may be listed in several fields, and its claims are merged. Listed
                // with delays of 0.5 and 0.2, it ends up with a single entry of 0.5.
                const auto* earlier = settings.References.Find(object);
                settings.References.Set(object, earlier ? earlier->Union(reference) : reference);
            } else if (!HasFlag(field.Flags, LayoutRefFlags::AllowNull)) {
                throw StateError("{}.{} must be not null!", anim->GetType().Name(), field.Name);
            }
        }
    }
    return settings;
}

// The first result other than Success ends the pass. Views stored or created before that are left
// as they are, so the animation can be partly filled in. An empty model list adds no views and
// still counts as success.
SetupResult GraphAnimationInjector::Setup(GraphAnim& anim, IGraphViewContext& viewManager) {
    anim._viewManager = viewManager;
    LayoutFields layout;
    anim.DescribeLayout(layout);

    for (const auto& field : layout.Views()) {
        // `ModelField` indexes the refs of this same layout, so both lists must come from one
        // DescribeLayout call.
        const auto& models = layout.Refs()[field.ModelField];
        for (std::size_t index = 0; index < models.Objects.size(); ++index) {
            const SetupResult result = InjectView(anim, viewManager, models, field, index);
            if (result != SetupResult::Success) {
                return result;
            }
        }
    }
    return SetupResult::Success;
}

} // namespace Game::CoreKernel
