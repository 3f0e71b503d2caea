#include "tutorial/Game.Tutorial.Scripts/Level/LevelScript.h"

#include "board/Game.CoreKernel.Tintrove/Views/ExitView.h"
#include "board/Game.CoreKernel.Tintrove/Views/LevelView.h"
#include "kernel/Game.CoreKernel.Tintrove/Restrictions/BlockRestriction.h"

namespace Game::CoreKernel::TintroveCore::Tutorials {

void LevelScriptConfig::Describe(Fields& field) {
    field("Level", Level);
    DescribeHints(field);
    Super::Describe(field);
}

void LevelScriptConfig::DescribeHints(Fields& field) {
    field("HintText", FirstHint.Key);
    field("AppriserState", FirstHint.Mood);
}

void LevelScript::Inject(Injector& in) {
    Super::Inject(in);
    in(_gameplayManager);
    in(_viewManager);
    in(_cameraManager);
    in(_restrictionsController);
}

bool LevelScript::CanRun() const {
    return _gameplayManager->LevelID() == LevelConfig().Level && !Level().IsCompleted();
}

void LevelScript::OnDisposed() {
    LiftRestriction();
    Super::OnDisposed();
}

Task<bool> LevelScript::Open(CancellationToken token) {
    TrackLevelStep(1);
    PrepareCompleted.TrySetResult();
    BlockInput();
    co_await WaitForHUD(token);
    co_await Delay(0.35, token);
    UnblockInput();
    // A booster's introduction may have come first.
    co_await WaitForWindows(token);
    co_return !Level().IsCompleted();
}

void LevelScript::TrackLevelStep(int step) {
    TrackStep(fmt::format("{}-{}", LevelConfig().Level + 1, step));
}

Task<> LevelScript::Explain(std::string anchor, Hint hint, Holes holes, CancellationToken token) {
    HintModel& model = NewTapHint(anchor, hint);
    model.FullRaycastBlock = true;
    model.Holes = std::move(holes);
    co_await ShowHint(token);
    co_await WaitForTap(token);
    HideHint();
}

Advisor::HoleInfo LevelScript::HoleOverBoard(const Rect& world, Vec2 scale) const {
    return TakingInExits(HoleOverWorld(Rect::FromCenter(world.Center(), world.Size() * scale), Vec2(1)));
}

Advisor::HoleInfo LevelScript::TakingInExits(const Advisor::HoleInfo& hole) const {
    // The hole's place is in the interface's world and its size in the canvas's units, so the exits are compared
    // with it in the interface's world.
    const Vec2 canvas = Vec2(Require(_cameraManager->GetUILayerTransform(UI::UILayer::UI)).Owner().LocalScale());
    std::vector<Rect> exits = DrawnExits(*_viewManager);
    for (Rect& exit : exits) {
        exit = InInterface(*_cameraManager, exit);
    }
    Rect area = Rect::FromCenter(Vec2(hole.Position), hole.HoleSize * canvas);
    // Taking in one exit can reach the next along the same border.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Rect& exit : exits) {
            const Rect both = area.Union(exit);
            if (area.Overlaps(exit) && both != area) {
                area = both;
                grown = true;
            }
        }
    }
    return {Vec3(area.Center(), hole.Position.z), area.Size() / canvas};
}

Rect InInterface(const CameraManager& cameras, const Rect& world) {
    const Vec2 low = cameras.WorldToUIPos({world.Min(), 0});
    const Vec2 high = cameras.WorldToUIPos({world.Max(), 0});
    return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

std::optional<Rect> DrawnBounds(const Entity& entity) {
    std::optional<Rect> drawn;
    for (const auto& renderer : entity.GetComponentsInChildren<SpriteRenderer>()) {
        const Rect bounds = renderer.Lock()->Bounds();
        drawn = drawn ? drawn->Union(bounds) : bounds;
    }
    return drawn;
}

std::vector<Rect> DrawnExits(const ViewManager& views) {
    std::vector<Rect> exits;
    for (const auto& [id, exit] : views.GetLevelModel().Layer().Exits()) {
        const auto* view = views.TryGetView<ExitView>(*exit);
        if (const std::optional<Rect> drawn = view ? DrawnBounds(view->Owner()) : std::nullopt) {
            exits.push_back(*drawn);
        }
    }
    return exits;
}

std::vector<Rect> BoardInSight(const ViewManager& views, const CameraManager& cameras) {
    std::vector<Rect> shown{InInterface(cameras, views.GetLevelView().OutlineRect())};
    for (const Rect& exit : DrawnExits(views)) {
        shown.push_back(InInterface(cameras, exit));
    }
    return shown;
}

Rect WithoutBottom(const Rect& rect, float share) {
    return {rect.x, rect.y + share * rect.height, rect.width, (1 - share) * rect.height};
}

Advisor::HoleInfo LevelScript::HoleOverWorld(const WorldHole& world) const {
    Advisor::HoleInfo hole = HoleOverWorld(world.Main, Vec2(1));
    for (const Rect& part : world.Beside) {
        hole.Beside.push_back(InInterface(*_cameraManager, part));
    }
    return hole;
}

namespace {

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Min().x <= inner.Min().x && outer.Min().y <= inner.Min().y && outer.Max().x >= inner.Max().x &&
           outer.Max().y >= inner.Max().y;
}

/// Of the rectangle, the most that lies clear of `away` on one side of it; nothing where no side keeps any.
std::optional<Rect> ClearOf(const Rect& rect, const Rect& away) {
    std::optional<Rect> best;
    for (const Rect& cut : {Rect::FromCorners(rect.Min(), {std::min(rect.Max().x, away.Min().x), rect.Max().y}),
                            Rect::FromCorners({std::max(rect.Min().x, away.Max().x), rect.Min().y}, rect.Max()),
                            Rect::FromCorners(rect.Min(), {rect.Max().x, std::min(rect.Max().y, away.Min().y)}),
                            Rect::FromCorners({rect.Min().x, std::max(rect.Min().y, away.Max().y)}, rect.Max())}) {
        if (cut.width > 0 && cut.height > 0 && (!best || cut.width * cut.height > best->width * best->height)) {
            best = cut;
        }
    }
    return best;
}

} // namespace

LevelScript::WorldHole LevelScript::AroundBlocks(const Rect& shown, Vec2 scale,
                                                 const std::vector<const BlockView*>& taught) const {
    // A picture reaches past its cells by its outline and shadow, over those of its neighbours: the tenth of the
    // narrowest block that may be cut on either side of a hole's edge without slicing what anyone sees.
    float narrowest = std::numeric_limits<float>::infinity();
    std::optional<Rect> aCell;
    for (const auto& [id, view] : _viewManager->GetBlockViews()) {
        if (view) {
            const Rect bounds = view->GetWorldBounds();
            narrowest = std::min({narrowest, bounds.width, bounds.height});
            if (const std::vector<Rect> cells = view->GetWorldCellRects(); !aCell && !cells.empty()) {
                aCell = cells.front();
            }
        }
    }
    const float slack = std::isfinite(narrowest) ? BlockSlack * narrowest : 0;
    // Blocks are seen only inside the frame's borders.
    const Rect field = _viewManager->GetLevelView().InnerBorderRect();
    // The blocks beside the ones taught, and the exits: what a hole's edge must not slice. Across, a block is seen
    // within its cells, and what reaches past them is outline and shadow. A block's front face lies under the raised
    // top of the block below it, so only the rest of it counts.
    struct Piece {
        /// What shows of it: no strip of this may lie in a hole that does not take it in.
        Rect face;
        /// What must be in a hole that takes it in; what lies around it may be cut.
        Rect counted;
        /// What a hole that takes it in shows: each of its cells as drawn with its raised top, or an exit whole.
        std::vector<Rect> parts;
        /// Each of its cells raised by the top that it raises into the cell above, whose foot lies under the top of
        /// the block below, or an exit whole: what shows of it beside a hole's rectangle.
        std::vector<Rect> faces;
        bool exit = false;
    };
    std::vector<Piece> pieces;
    for (const auto& [id, view] : _viewManager->GetBlockViews()) {
        if (view && std::ranges::find(taught, view.Get()) == taught.end()) {
            const Rect bounds = view->GetWorldBounds();
            const Rect cells = view->GetWorldCells();
            // The picture keeps a clear margin all round, as wide as its margin below the cells, and draws each cell
            // with a raised top into the cell above: what it draws of a cell runs from the cell's foot to its top so
            // raised, between the lines of the cell's sides.
            const float raised = std::max(0.f, (bounds.Max().y - cells.Max().y) - (cells.Min().y - bounds.Min().y));
            const Rect face = Rect::FromCorners({cells.Min().x, cells.Min().y + raised}, cells.Max() + Vec2(0, raised));
            std::vector<Rect> parts, faces;
            for (const Rect& cell : view->GetWorldCellRects()) {
                const Rect drawn = Rect::FromCorners(cell.Min(), cell.Max() + Vec2(0, raised)).Intersection(field);
                if (drawn.width > 0 && drawn.height > 0) {
                    parts.push_back(drawn);
                }
                faces.push_back({cell.x, cell.y + raised, cell.width, cell.height});
            }
            pieces.push_back({face,
                              Rect::FromCorners(face.Min() + slack, glm::max(face.Max() - slack, face.Min() + slack)),
                              std::move(parts), std::move(faces)});
        }
    }
    for (const Rect& exit : DrawnExits(*_viewManager)) {
        pieces.push_back({exit, exit, {exit}, {exit}, true});
    }

    Rect hole = Rect::FromCenter(shown.Center(), shown.Size() * scale);
    // The frame's borders are left whole, and so is every cell of the floor that the hole would end across: each edge
    // that lies beyond what is shown goes to the nearest line between cells, never past the field nor into what is
    // shown.
    if (const Rect inField = hole.Intersection(field); inField.width > 0 && inField.height > 0) {
        hole = inField;
    }
    if (aCell) {
        const Vec2 pitch = aCell->Size(), origin = aCell->Min();
        const auto line = [&](float at, int axis) {
            return origin[axis] + std::round((at - origin[axis]) / pitch[axis]) * pitch[axis];
        };
        Vec2 low = hole.Min(), high = hole.Max();
        for (int axis = 0; axis < 2; ++axis) {
            if (low[axis] < shown.Min()[axis]) {
                low[axis] = std::clamp(line(low[axis], axis), std::min(field.Min()[axis], shown.Min()[axis]),
                                       shown.Min()[axis]);
            }
            if (high[axis] > shown.Max()[axis]) {
                high[axis] = std::clamp(line(high[axis], axis), shown.Max()[axis],
                                        std::max(field.Max()[axis], shown.Max()[axis]));
            }
        }
        hole = Rect::FromCorners(low, high);
    }
    const Rect kept = shown;
    // A side may come in to the edge of what shows of a piece, but not into what is shown; the cut that keeps the most
    // of the hole is taken. The edge stops there even where it then leaves out the outline and shadow of what is
    // shown, which lie over the piece: no strip of the piece shows. A piece that no such cut leaves out is shown whole
    // beside the rectangle. Each cut may leave another piece astride the new edge, so it goes round.
    std::vector<bool> taken(pieces.size(), false);
    // An exit that is what the lesson shows is shown whole, wherever the rectangle ends.
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        taken[index] = pieces[index].exit && pieces[index].face.Overlaps(shown);
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            const auto& [face, piece, parts, faces, exit] = pieces[index];
            if (taken[index] || Encloses(hole, piece) || !hole.Overlaps(face)) {
                continue;
            }
            std::optional<Rect> best;
            const auto consider = [&](Vec2 low, Vec2 high) {
                const Rect cut = Rect::FromCorners(low, high);
                // It may not come into what is shown, where two pieces' pictures overlap, as exits side by side do.
                const Vec2 shownLow = glm::max(hole.Min(), kept.Min());
                const Vec2 shownHigh = glm::min(hole.Max(), kept.Max());
                if (cut.Min().x > shownLow.x || cut.Min().y > shownLow.y || cut.Max().x < shownHigh.x ||
                    cut.Max().y < shownHigh.y) {
                    return;
                }
                if (cut.width > 0 && cut.height > 0 && (!best || cut.width * cut.height > best->width * best->height)) {
                    best = cut;
                }
            };
            if (piece.Max().x <= kept.Min().x + slack) {
                consider({face.Max().x, hole.Min().y}, hole.Max());
            }
            if (piece.Min().x >= kept.Max().x - slack) {
                consider(hole.Min(), {face.Min().x, hole.Max().y});
            }
            if (piece.Max().y <= kept.Min().y + slack) {
                consider({hole.Min().x, face.Max().y}, hole.Max());
            }
            if (piece.Min().y >= kept.Max().y - slack) {
                consider(hole.Min(), {hole.Max().x, face.Min().y});
            }
            if (best) {
                changed = changed || *best != hole;
                hole = *best;
            } else {
                taken[index] = true;
                changed = true;
            }
        }
    }

    // A piece that the rectangle takes in but for its edges is shown whole: none is lit in part.
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        if (!pieces[index].exit && Encloses(hole, pieces[index].counted)) {
            taken[index] = true;
        }
    }

    WorldHole result{hole, {}};
    // What is shown stays open where it stands past the rectangle, as far as blocks are seen. What stands in the
    // frame, as an exit does, has the rim round itself, and the rectangle inside the field shows beside it.
    std::vector<Rect> open;
    if (!field.Contains(shown.Center())) {
        result.Main = shown;
        if (hole.width > 0 && hole.height > 0 && !Encloses(shown, hole)) {
            open.push_back(hole);
        }
    } else if (const Rect inField = shown.Intersection(field);
               inField.width > 0 && inField.height > 0 && !Encloses(hole, inField)) {
        open.push_back(inField);
    }
    // What is shown beside the rectangle keeps off every piece that the hole leaves out, as the rectangle's edges do:
    // a neighbour's outline and shadow reach over the next block, and its top over the front of the block above.
    // Where keeping off would cut into what must be kept of it, the other is shown whole too, and so on round.
    const auto leftOut = [&](std::size_t index) { return !taken[index] && !Encloses(hole, pieces[index].counted); };
    const auto clearOfTheRest = [&](std::size_t index, Rect part) -> std::optional<Rect> {
        for (std::size_t other = 0; other < pieces.size() && part.width > 0; ++other) {
            if (other == index || !leftOut(other)) {
                continue;
            }
            for (const Rect& face : pieces[other].faces) {
                if (!part.Overlaps(face)) {
                    continue;
                }
                // The blocks are drawn over the inner edge of an exit in the frame: one that a block shown whole
                // reaches is shown whole too.
                if (pieces[other].exit) {
                    taken[other] = true;
                    return std::nullopt;
                }
                const Rect kept = part.Intersection(pieces[index].counted);
                const std::optional<Rect> clear = ClearOf(part, face);
                if (kept.width > 0 && kept.height > 0 && (!clear || !Encloses(*clear, kept))) {
                    taken[other] = true;
                    return std::nullopt;
                }
                part = clear.value_or(Rect{});
            }
        }
        return part;
    };
    for (bool changed = true; changed;) {
        changed = false;
        result.Beside = open;
        for (std::size_t index = 0; index < pieces.size() && !changed; ++index) {
            if (!taken[index]) {
                continue;
            }
            for (const Rect& part : pieces[index].parts) {
                const std::optional<Rect> clear = clearOfTheRest(index, part);
                if (!clear) {
                    changed = true;
                    break;
                }
                if (clear->width > 0 && clear->height > 0) {
                    result.Beside.push_back(*clear);
                }
            }
        }
    }
    return result;
}

void LevelScript::RestrictTo(const std::shared_ptr<BlockModel>& block) {
    _restrictions = {std::make_shared<BlockRestriction>(block)};
    _restrictionsController->SetRestrictions(_restrictions);
}

void LevelScript::LiftRestriction() {
    if (_restrictionsController) {
        _restrictionsController->RemoveRestrictions(std::exchange(_restrictions, {}));
    }
}

void LevelScript::SwipeDown(const BlockModel& block) {
    if (const auto* view = _viewManager->TryGetView<BlockView>(block)) {
        SwipeDownFrom(_cameraManager->WorldToUIPos(view->Position()));
    }
}

BlockView* LevelScript::ViewOf(const std::shared_ptr<BlockModel>& block) const {
    return block ? _viewManager->TryGetView<BlockView>(*block) : nullptr;
}

} // namespace Game::CoreKernel::TintroveCore::Tutorials
