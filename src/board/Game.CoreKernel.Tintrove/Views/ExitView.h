#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/GraphObjectView.h"
#include "board/Game.CoreKernel.Tintrove/Views/LevelView.h"

namespace Game::CoreKernel::TintroveCore {

/// One exit, on the frame.
class ExitView final : public GraphFeatureView {
    ENGINE_TYPE(ExitView, GraphFeatureView)

    void Describe(Fields& field) override;

    /// Its colour and its length.
    void UpdateView(const LevelModel& level, const ExitModel& exit);
    void AdjustPosition(const LevelModel& level, const ExitModel& exit, const LevelView& levelView);

    // It grows and shrinks along the border. Cancelling leaves it as far as it got.
    Task<> Show(CancellationToken token = {});
    Task<> Hide(CancellationToken token = {});

    const std::vector<std::shared_ptr<Sprite>>& Colors() const { return _colors; }
    const std::shared_ptr<Sprite>& FreeMain() const { return _freeMain; }
    SpriteRenderer& Arrow() const { return *_arrow; }

private:
    void UpdateSorting(const ExitModel& exit);
    void Resize(Vec2 size);
    Vec3 Collapsed() const { return _horizontal ? Vec3(0, 1, 1) : Vec3(1, 0, 1); }

    Ref<Entity> _root;
    Ref<SpriteRenderer> _main;
    Ref<SpriteRenderer> _arrow;
    Ref<SpriteRenderer> _outline;
    std::vector<std::shared_ptr<Sprite>> _colors;
    std::vector<std::shared_ptr<Sprite>> _arrows;
    std::shared_ptr<Sprite> _freeMain;
    std::shared_ptr<Sprite> _freeArrow;
    bool _horizontal = false;
    /// Added to the height of a top exit, which reaches from the floor over the border.
    float _topExitAbsoluteScale = -0.1f;
    float _hideDuration = 0.5f;
    float _showDuration = 0.5f;
    Vec2 _outlineSize{0.05f, 0.02f};
    int _baseSortingOrder = 0;
};

} // namespace Game::CoreKernel::TintroveCore
