#pragma once

// The small animations that a builder makes for itself.

#include "board/Game.CoreKernel.AnimationsGraph/ImmediateGraphAnim.h"

namespace Game::CoreKernel {

using LockObjects = std::vector<std::shared_ptr<Object>>;

/// Calls back when its turn comes.
class EventGraphAnim : public ImmediateGraphAnim {
    ENGINE_TYPE(EventGraphAnim, ImmediateGraphAnim)

    using GraphAnim::ViewContext;

protected:
    void CompleteImmediately() override {}
};

/// Waits for everything earlier on its objects, and everything later on them waits for it.
class FenceGraphAnim final : public EventGraphAnim {
    ENGINE_TYPE(FenceGraphAnim, EventGraphAnim)

    explicit FenceGraphAnim(LockObjects lockObjects) : _lockObjects(std::move(lockObjects)) {}

    void DescribeLayout(LayoutFields& layout) override {
        layout.Models("_lockObjects", _lockObjects, LayoutRefFlags::AllowNull);
    }

private:
    LockObjects _lockObjects;
};

/// Takes its turn on a model, and is given that model's view.
class ViewEventGraphAnim final : public EventGraphAnim {
    ENGINE_TYPE(ViewEventGraphAnim, EventGraphAnim)

    explicit ViewEventGraphAnim(std::shared_ptr<IGraphModel> model);

    void DescribeLayout(LayoutFields& layout) override { layout.Model("Model", _model).View("View", _view); }

    /// Throws when the view is no `TView`.
    template <class TModel, class TView>
    TView& CheckedView() const {
        auto* view = dynamic_cast<TView*>(_view.Get());
        if (!view) {
            ThrowWrongView(LabelOf<TModel>(), LabelOf<TView>());
        }
        return *view;
    }

private:
    [[noreturn]] void ThrowWrongView(std::string_view modelType, std::string_view viewType) const;

    std::shared_ptr<IGraphModel> _model;
    Ref<GraphObjectView> _view;
};

/// A pause of some frames, or else of some seconds.
class DelayGraphAnim final : public GraphAnim {
    ENGINE_TYPE(DelayGraphAnim, GraphAnim)

    DelayGraphAnim(float duration, int frames) : _duration(duration), _frames(frames) {}

protected:
    Routine Play() override { return _frames > 0 ? WaitForFrames(_frames) : Delay(_duration); }
    void CompleteImmediately() override {}

private:
    float _duration;
    int _frames;
};

} // namespace Game::CoreKernel
