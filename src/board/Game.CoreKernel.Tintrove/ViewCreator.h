#pragma once

#include "board/Game.CoreKernel.Tintrove/Config/ViewConfig.h"
#include "board/Game.CoreKernel.Tintrove/Features/FeatureView.h"
#include "board/Game.CoreKernel.Tintrove/Views/ExitView.h"
#include "board/Game.CoreKernel.Tintrove/Views/LinkedBlocksView.h"
#include "engine/injection/Hooks.h"

namespace Game::CoreKernel::TintroveCore {

/// Makes the board's views, from a pool for each template. A key is a template's GUID.
class ViewCreator final : public Object, public IDisposable {
    ENGINE_TYPE(ViewCreator, Object)

    void Inject(Injector& in) override;
    void Dispose() override;

    /// Loads these templates and those of the view settings. If one fails, no pool is made.
    Task<> Initialize(std::vector<TemplateReference> assets = {});
    /// Destroys the idle instances.
    void Renew();

    Entity& GetInstance(const std::string& key);
    /// Without such a pool, the instance is only switched off, and the answer is false. Giving it back twice throws.
    bool Release(const std::string& key, Entity& instance);
    /// The key itself when no such template is loaded.
    std::string TryGetName(const std::string& key) const;

    BlockView& CreateBlockView(const BlockModel& block);
    ExitView& CreateExitView(const LevelModel& level, const ExitModel& exit);
    /// Throws for a mechanic that has no view of its own.
    FeatureView& CreateFeatureView(const IFeature& feature, bool isEditor);
    LinkedBlocksView& CreateLinkedBlockView() { return Create<LinkedBlocksView>(_viewConfig->LinkedBlocksView); }
    Entity& CreateCellBack() { return GetInstance(_viewConfig->CellBack.Guid()); }
    Entity& CreateObstacleCorner() { return GetInstance(_viewConfig->ObstacleCorner.Guid()); }
    Entity& CreateObstacleHorizontalLine() { return GetInstance(_viewConfig->ObstacleHorizontal.Guid()); }
    Entity& CreateObstacleVerticalLine() { return GetInstance(_viewConfig->ObstacleVertical.Guid()); }

private:
    struct InstancePool {
        std::shared_ptr<Template> Source;
        std::vector<Ref<Entity>> Idle;
    };

    template <class T>
    T& Create(const TemplateReference& reference) {
        return Require(GetInstance(reference.Guid()).template GetComponent<T>());
    }
    /// With the word for it in the view's name.
    std::pair<TemplateReference, std::string_view> TemplateOf(const IFeature& feature, bool isEditor) const;

    Ref<ViewConfig> _viewConfig;
    Ref<GameplayConfig> _gameplayConfig;
    OrderedMap<std::string, InstancePool> _pools;
};

} // namespace Game::CoreKernel::TintroveCore
