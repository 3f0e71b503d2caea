#pragma once

#include "board/Game.CoreKernel.Tintrove/Features/GumFeatureView.h"
#include "board/Game.CoreKernel.Tintrove/ViewCreator.h"
#include "interfaces/Core.Interface.Effects/IEffectsManager.h"

namespace Game::CoreKernel::TintroveCore {

class FieldBuilder;

/// The views of one level, found by their models. The game and the editor each have a subclass; `isEditor` leaves out
/// the physics. The look-ups give null when there is no view.
class BaseViewManager : public Object {
    ENGINE_TYPE(BaseViewManager, Object)

    static constexpr float BASE_SCALE = LevelModel::SCALE;

    /// Both views of a block.
    struct BlockViews {
        /// Its group if it is glued, or else `Own`.
        IBlockView* Dragged = nullptr;
        BlockView* Own = nullptr;

        explicit operator bool() const { return Own != nullptr; }
    };

    void Inject(Injector& in) override;

    /// Replaces the level that was shown. The view creator must be initialised before any view is asked for.
    virtual Task<> Initialize(Ref<LevelModel> model);
    /// Lays the frame out, which sets the size of a cell, and builds floor and walls.
    void UpdateFieldView(bool isEditor);
    void UpdateObstaclesView(bool isEditor);

    // A model can have only one view.
    BlockView& CreateBlockView(const BlockModel& block, bool isEditor, bool active = true);
    ExitView& CreateExitView(const ExitModel& exit, bool active = true);
    FeatureView& CreateFeatureView(IFeature& feature, bool isEditor);
    /// Null for a kind of model that has none.
    virtual GraphObjectView* CreateView(IGraphModel& model);
    /// A block's mechanics keep theirs.
    virtual void RemoveView(const IGraphModel& model);
    void RemoveAll();

    virtual GraphObjectView* FindView(const IGraphModel& model) const;
    /// Null also when the view is no `T`, which may be an interface.
    template <class T = GraphObjectView>
    T* TryGetView(const IGraphModel& model) const {
        return dynamic_cast<T*>(FindView(model));
    }
    FeatureView* TryGetFeatureView(int id) const;
    BlockViews TryGetBlockView(const BlockModel& block) const;

    /// Forms the groups of glued blocks anew.
    void LinkBlocks(bool isEditor);
    /// Takes the gum's block out of its group, and splits the rest where nothing holds it together any more.
    void RemoveLinkedBlock(const GumFeatureView& gum);
    /// Of that group, or else of all.
    void UpdateGumConnectors(const IBlockView* block = nullptr);

    const OrderedMap<int, Ref<BlockView>>& GetBlockViews() const { return _blockViews; }
    const std::vector<Ref<LinkedBlocksView>>& LinkedBlocksList() const { return _linkedBlocksList; }
    LevelView& GetLevelView() const { return *_levelView; }
    LevelModel& GetLevelModel() const { return *_levelModel; }
    const Layout& GetLayout() const { return _levelModel->GetLayout(); }
    ViewCreator& GetViewCreator() const { return *_viewCreator; }
    const ViewConfig& GetViewConfig() const { return *_viewConfig; }

protected:
    /// Of blocks and mechanics.
    float BlockScale() const { return _levelModel->SizeModifier() * BASE_SCALE; }

    Ref<Effects::IEffectsManager> _effectsManager;
    Ref<Audio::IAudioManager> _audioManager;

private:
    using BlockList = std::vector<Ref<BlockView>>;

    FieldBuilder Field() const;
    void PlaceOnBoard(Entity& view, Vec2 position, float scale) const;
    void Release(GraphObjectView& view) const;

    LinkedBlocksView* GroupOf(const BlockView& block) const;
    void CreateGroup(const BlockList& blocks, bool isEditor);
    void RemoveGroup(LinkedBlocksView& group);
    void RemoveGroups();
    void Leave(LinkedBlocksView& group, BlockView& block);
    BlockList PartnersOf(const BlockView& block) const;
    std::vector<BlockList> FindConnectedComponents(const BlockList& blocks) const;
    Task<> PlayGumEffect(Ref<BlockView> block, LinkedBlocksView::Connector connector);

    Ref<Container> _container;
    Ref<ViewCreator> _viewCreator;
    Ref<ViewConfig> _viewConfig;
    Ref<LevelModel> _levelModel;
    Ref<LevelView> _levelView;
    OrderedMap<int, Ref<BlockView>> _blockViews;
    OrderedMap<int, Ref<ExitView>> _exitViews;
    OrderedMap<int, Ref<FeatureView>> _featureViews;
    std::vector<Ref<LinkedBlocksView>> _linkedBlocksList;
};

} // namespace Game::CoreKernel::TintroveCore
