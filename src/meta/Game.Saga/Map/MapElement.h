#pragma once

#include "economy/Core.Rewards/Reward.h"
#include "engine/canvas/Image.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/Controls/ProgressBar.h"
#include "ui/Core.UI/Layout/Anchor.h"
#include "ui/Core.UI/Notices/NoticeController.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"
#include "ui/Core.UI/Tooltips/TooltipController.h"

namespace Game::Saga {

BOOST_DEFINE_ENUM_CLASS(MapElementState, Active, Completed, Closed)
/// The side of the path that it lies on. The first lies on the left, and no route leads to it.
BOOST_DEFINE_ENUM_CLASS(MapElementOrientation, Left, Right, First)

struct MapElementModel {
    std::shared_ptr<Sprite> ActiveSprite;
    std::shared_ptr<Sprite> InactiveSprite;
    float Progress = 0;
    std::string ProgressText;
    MapElementState BiomeState = MapElementState::Closed;
    MapElementOrientation Orientation = MapElementOrientation::First;
    std::shared_ptr<Rewards::Reward> Reward;
    /// The saga ends here, and this biome is done.
    bool LastCompleted = false;
    std::function<void()> OnClose;
};

/// A stop on the world map's path.
class MapStop : public Component {
    ENGINE_TYPE(MapStop, Component)

    void Describe(Fields& field) override { field("_orientationStateView", _orientationStateView); }
    void Inject(Injector& in) override { in(_noticeController); }

    MapElementOrientation Orientation() const { return _orientation; }
    void UpdateViewOrientation(MapElementOrientation orientation);
    void UpdatePosition(Vec2 position) { Owner().GetRect().SetAnchoredPosition(position); }

protected:
    void ShowNotice(std::string_view key) const;

private:
    Ref<UI::StateViewContainer> _orientationStateView;
    Ref<UI::NoticeController> _noticeController;
    MapElementOrientation _orientation = MapElementOrientation::Left;
};

/// A biome on the world map.
class MapElement final : public MapStop {
    ENGINE_TYPE(MapElement, MapStop)

    static constexpr const char* ACTIVE_ANCHOR = "map_active_biome";

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Expose(Actions& action) override;

    const MapElementModel& Model() const { return _model; }
    void UpdateView(MapElementModel model);

private:
    void OnElementClicked();
    void OnRewardClicked();

    Ref<UI::StateViewContainer> _biomeStateView;
    Ref<Image> _activeImage;
    Ref<Image> _inactiveImage;
    Ref<UI::ProgressBar> _progressBar;
    Ref<Localization::LocalizationModule> _progressText;
    Ref<Entity> _giftObject;
    std::vector<Ref<Image>> _pinImages;
    std::vector<std::shared_ptr<Sprite>> _pinSprites;
    Ref<UI::Anchor> _tutorialAnchor;

    Ref<UI::TooltipController> _tooltipController;
    MapElementModel _model;
};

/// An island beyond the last biome, which is still to come.
class MapElementFinish final : public MapStop {
    ENGINE_TYPE(MapElementFinish, MapStop)

    void Expose(Actions& action) override;

private:
    void OnClicked() { ShowNotice("meta.map.comingsoon.alert"); }
};

} // namespace Game::Saga
