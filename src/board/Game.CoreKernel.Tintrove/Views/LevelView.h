#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Entity.h"
#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "kernel/Game.CoreKernel.Tintrove/Models/LevelModel.h"

namespace Game::CoreKernel::TintroveCore {

/// The frame around the field, and the parent of everything on it. Laying itself out decides the size of a cell.
/// Its pieces are placed in its own space, so it stands at the world's origin.
class LevelView final : public Component {
    ENGINE_TYPE(LevelView, Component)

    static constexpr std::string_view SWITCH_TRIGGER = "switch";

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;

    /// And makes its cells and exits known as a live area, which takes the player's drags.
    void Initialize(LevelModel& level);
    /// For a field of so many columns and rows.
    void UpdateLayout(Vec2i size);
    /// Drops the shutter for a moment.
    void SwitchLayer();
    /// Jolts the camera, unless it is shaking already.
    void Shake();

    bool IsFieldVisible() const { return _fieldRoot->IsActiveSelf(); }
    void SetFieldVisible(bool visible) { _fieldRoot->SetActive(visible); }
    /// The share of a cell by which a block's top reaches into the cell above.
    float CellTopOverridePercent() const { return float(_blockSize - _cellSize) / float(_cellSize); }

    /// For blocks, exits and mechanics.
    Entity& Root() const { return *_root; }
    /// For the floor, the walls and the obstacles.
    Entity& FieldRoot() const { return *_fieldRoot; }
    Entity& BackgroundRoot() const { return *_backgroundRoot; }
    SpriteRenderer& Front() const { return *_front; }
    SpriteRenderer& SideShadow() const { return *_sideShadow; }
    SpriteRenderer& TopBorder() const { return *_topBorder; }
    SpriteRenderer& BottomBorder() const { return *_bottomBorder; }
    Camera& CameraGameplay() const { return *_cameraGameplay; }

    /// The cells.
    const Rect& FieldRect() const { return _fieldRect; }
    /// Through the middle of the four borders.
    const Rect& BorderRect() const { return _borderRect; }
    /// Where blocks can be seen.
    const Rect& InnerBorderRect() const { return _innerBorderRect; }
    /// In the world, the frame as it is drawn: its borders, their corners and the lip below.
    Rect OutlineRect() const;
    /// On the screen, the cells and the exits, where the player drags blocks.
    std::vector<Rect> LiveOnScreen() const;

private:
    void DescribePieces(Fields& field);
    float FitWidth(Vec2i size) const;
    void CalculateCellSize(Vec2i size);
    void PlaceBorders();
    void PlaceCovers();
    void PlaceShadows();
    Task<> RunShake();

    float _shakeDuration = 0.08f;
    float _shakeStrength = 0.4f;
    int _samples = 4;
    Vec2 _layoutOriginOffset{0, 1.3f};
    /// The most that the field may cover.
    Vec2 _tolerantRectSize{14, 18};
    float _horizontalBordersSizeModifier = 0;
    float _verticalBordersSizeModifier = 0;
    /// Beyond the field, on both sides together.
    float _sideBorderFieldOffset = 0;
    // In the art's pixels: a block's height, how much of the lowest row the frame hides, and a cell's height.
    int _blockSize = 167;
    int _fronBlockSizeLength = 40;
    int _cellSize = 130;
    float _absoluteMaskTopOffset = 0.08f;
    float _absoluteMaskBottomOffset = 0.08f;
    Vec2 _sideShadowOffset;
    Vec2 _innerLeftShadowOffset;
    Vec2 _innerTopShadowOffset;
    Audio::AudioReference _switchLayerSfx;

    Ref<Entity> _root;
    Ref<Entity> _fieldRoot;
    Ref<Entity> _backgroundRoot;
    Ref<Entity> _fieldMask;
    Ref<Entity> _filmTop;
    Ref<SpriteRenderer> _bottomBorder;
    Ref<SpriteRenderer> _topBorder;
    Ref<SpriteRenderer> _leftBorder;
    Ref<SpriteRenderer> _rightBorder;
    Ref<Entity> _leftTopCorner;
    Ref<Entity> _leftBottomCorner;
    Ref<Entity> _rightTopCorner;
    Ref<Entity> _rightBottomCorner;
    Ref<SpriteRenderer> _back;
    Ref<SpriteRenderer> _film;
    Ref<SpriteRenderer> _front;
    Ref<SpriteRenderer> _sideShadow;
    Ref<SpriteRenderer> _innerLeftShadow;
    Ref<SpriteRenderer> _innerTopShadow;
    Ref<Animator> _animator;

    Ref<Camera> _cameraGameplay;
    Ref<Audio::IAudioManager> _audioManager;
    Ref<LevelModel> _levelModel;
    Rect _fieldRect;
    Rect _borderRect;
    Rect _innerBorderRect;
    bool _isShaking = false;
};

/// Of the sprite itself, whatever size it is drawn at.
Vec2 SpriteSize(const SpriteRenderer& renderer);

} // namespace Game::CoreKernel::TintroveCore
