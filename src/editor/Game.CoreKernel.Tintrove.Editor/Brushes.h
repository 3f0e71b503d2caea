#pragma once

#include "editor/Game.CoreKernel.Tintrove.Editor/LevelModelEditor.h"

namespace Game::LevelEditor {

/// What a click on the board does.
class Brush {
public:
    explicit Brush(LevelModelEditor& levelModelEditor) : _editor(levelModelEditor) {}
    virtual ~Brush() = default;

    /// `tile` is under the release. `block` was picked at the press, and may be null.
    virtual void Draw(Tile tile, const BlockModel* block) = 0;
    /// On a phone, a tap on a block recolours it unless the brush has a use for the block.
    virtual bool WorksOnBlocks() const { return false; }

protected:
    /// The cell of `block` that the pointer is on, if it is on one.
    std::optional<Tile> CellOf(const BlockModel& block, Tile tile) const;

    Ref<LevelModelEditor> _editor;
};

class BlockBrush final : public Brush {
public:
    BlockBrush(LevelModelEditor& editor, int figure, int rotation)
        : Brush(editor), _figure(figure), _rotation(rotation) {}
    void Draw(Tile tile, const BlockModel* block) override;

private:
    int _figure;
    int _rotation;
};

class SafeBrush final : public Brush {
public:
    SafeBrush(LevelModelEditor& editor, bool x2) : Brush(editor), _x2(x2) {}
    void Draw(Tile tile, const BlockModel* block) override;

private:
    bool _x2;
};

class BlockRemoveBrush final : public Brush {
public:
    using Brush::Brush;
    void Draw(Tile tile, const BlockModel* block) override;
    bool WorksOnBlocks() const override { return true; }
};

/// The frame hides part of the bottom row, so a click there counts for the border below it.
class ExitBrush final : public Brush {
public:
    ExitBrush(LevelModelEditor& editor, int skin, bool free) : Brush(editor), _skin(skin), _free(free) {}
    void Draw(Tile tile, const BlockModel* block) override;

private:
    int _skin;
    bool _free;
};

class ExitRemoveBrush final : public Brush {
public:
    using Brush::Brush;
    void Draw(Tile tile, const BlockModel* block) override;
};

/// Puts an obstacle on a free cell, or takes it off.
class ObstaclesBrush final : public Brush {
public:
    using Brush::Brush;
    void Draw(Tile tile, const BlockModel* block) override;
};

/// Puts a mechanic of the palette on the picked block.
class MechanicPaletteBrush : public Brush {
public:
    MechanicPaletteBrush(LevelModelEditor& editor, std::shared_ptr<MechanicContainerSettings> mechanic)
        : Brush(editor), _mechanic(std::move(mechanic)) {}
    bool WorksOnBlocks() const override { return true; }

protected:
    std::shared_ptr<MechanicContainerSettings> _mechanic;
};

class MechanicBrush final : public MechanicPaletteBrush {
public:
    using MechanicPaletteBrush::MechanicPaletteBrush;
    void Draw(Tile tile, const BlockModel* block) override;
};

/// Glues one cell, also of a safe.
class GumMechanicBrush final : public MechanicPaletteBrush {
public:
    using MechanicPaletteBrush::MechanicPaletteBrush;
    void Draw(Tile tile, const BlockModel* block) override;
};

class MechanicRemoveBrush final : public Brush {
public:
    using Brush::Brush;
    void Draw(Tile tile, const BlockModel* block) override;
    bool WorksOnBlocks() const override { return true; }
};

} // namespace Game::LevelEditor
