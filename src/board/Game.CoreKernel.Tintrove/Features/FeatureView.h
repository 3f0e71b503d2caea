#pragma once

#include "board/Game.CoreKernel.Tintrove/Views/BlockView.h"
#include "engine/animation/Animator.h"

namespace Game::CoreKernel::TintroveCore {

/// Shows a mechanic.
class FeatureView : public GraphFeatureView {
    ENGINE_TYPE(FeatureView, GraphFeatureView)

    /// Each time it leaves its pool. Throws for a mechanic of another kind.
    virtual void Initialize(IFeature& feature) = 0;
};

class IBlockFeatureView {
public:
    virtual ~IBlockFeatureView() = default;
    /// Once it stands on the block, at the block's scale.
    virtual void Initialize(BlockView& blockView) = 0;
};

class IUpdatableFeatureView {
public:
    virtual ~IUpdatableFeatureView() = default;
    /// Its mechanic has counted something.
    virtual void OnCounted() = 0;
};

class IEditorUpdatableFeatureView {
public:
    virtual ~IEditorUpdatableFeatureView() = default;
    virtual void OnEditorStart() {}
    /// Its mechanic or its block has been edited.
    virtual void OnEditorUpdate() {}
};

class ITimerFeatureView {
public:
    virtual ~ITimerFeatureView() = default;
    virtual void OnPause() = 0;
    /// In every frame in which its mechanic has counted down.
    virtual void OnTick() = 0;
    virtual void OnResume() = 0;
};

/// A mechanic that sits on a block, and moves with it.
class BlockFeatureView : public FeatureView, public IBlockFeatureView {
    ENGINE_TYPE(BlockFeatureView, FeatureView)

    using FeatureView::Initialize;
    void Initialize(BlockView& blockView) final;
    void Describe(Fields& field) override;

    /// Empty for a mechanic whose owner is missing.
    const Ref<BlockView>& Block() const { return _block; }
    /// True also when it has none.
    bool IsBlockLeaving() const { return !_block || _block->IsDestroying; }

protected:
    static constexpr std::string_view DAMAGE_TRIGGER = "damage";
    static constexpr std::string_view DESTROY_TRIGGER = "destroy";

    virtual void OnInitialize(BlockView& blockView) = 0;
    virtual bool FollowsBlock() const { return true; }
    void Detach() { _block = nullptr; }
    /// Moves an icon or a counter to its place on the block.
    void PlaceIcon(Entity& icon) const { icon.SetPosition(_block->GetCenter({0, _yOffset})); }
    float YOffset() const { return _yOffset; }
    void Trigger(std::string_view trigger) { _animator->SetTrigger(trigger); }

private:
    void OnLateUpdate() override;

    /// Lifts icons from the floor towards the block's top.
    float _yOffset = 0.26153848f;
    Ref<Animator> _animator;
    Ref<BlockView> _block;
};

template <class TModel>
class BlockFeatureViewOf : public BlockFeatureView {
public:
    using BlockFeatureView::Initialize;
    void Initialize(IFeature& feature) final {
        _model = Share(&dynamic_cast<TModel&>(feature));
        Detach();
    }

    TModel& Model() const { return Require(_model); }

private:
    std::shared_ptr<TModel> _model;
};

} // namespace Game::CoreKernel::TintroveCore
