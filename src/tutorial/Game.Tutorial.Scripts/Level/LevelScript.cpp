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

Rect LevelScript::AroundBlocks(const Rect& shown, Vec2 scale, const std::vector<const BlockView*>& taught) const {
    // A picture reaches past its cells by its outline and shadow, over those of its neighbours: the tenth of the
    // narrowest block that may be cut on either side of a hole's edge without slicing what anyone sees.
    float narrowest = std::numeric_limits<float>::infinity();
    for (const auto& [id, view] : _viewManager->GetBlockViews()) {
        if (view) {
            const Rect bounds = view->GetWorldBounds();
            narrowest = std::min({narrowest, bounds.width, bounds.height});
        }
    }
    const float slack = std::isfinite(narrowest) ? BlockSlack * narrowest : 0;
    // The blocks beside the ones taught, and the exits: what a hole's edge must not slice. Across, a block is seen
    // within its cells, and what reaches past them is outline and shadow. A block's front face lies under the raised
    // top of the block below it, so only the rest of it counts.
    struct Piece {
        Rect drawn;
        /// What shows of it: no strip of this may lie in a hole that does not take it in.
        Rect face;
        /// What must be in a hole that takes it in; what lies around it may be cut.
        Rect counted;
    };
    std::vector<Piece> pieces;
    for (const auto& [id, view] : _viewManager->GetBlockViews()) {
        if (view && std::ranges::find(taught, view.Get()) == taught.end()) {
            const Rect bounds = view->GetWorldBounds();
            const Rect cells = view->GetWorldCells();
            const Rect face = WithoutBottom(
                Rect::FromCorners({cells.Min().x, bounds.Min().y}, {cells.Max().x, bounds.Max().y}), FrontFaceShare);
            pieces.push_back({bounds, face,
                              Rect::FromCorners(face.Min() + slack, glm::max(face.Max() - slack, face.Min() + slack))});
        }
    }
    for (const Rect& exit : DrawnExits(*_viewManager)) {
        pieces.push_back({exit, exit, exit});
    }
    Rect hole = Rect::FromCenter(shown.Center(), shown.Size() * scale);
    Rect kept = shown;
    // A side may come in to the edge of what shows of a piece, but not into what must be kept; the cut that keeps the
    // most of the hole is taken. The edge stops there even where it then leaves out the outline and shadow of what is
    // kept, which lie over the piece: no strip of the piece shows. A piece that no such cut leaves out is taken in
    // whole, and may then reach the next, so it goes round.
    std::vector<bool> taken(pieces.size(), false);
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            const auto& [drawn, face, piece] = pieces[index];
            const bool inside = hole.Min().x <= piece.Min().x && hole.Min().y <= piece.Min().y &&
                                hole.Max().x >= piece.Max().x && hole.Max().y >= piece.Max().y;
            if (taken[index] || inside || !hole.Overlaps(face)) {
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
                // Nor may it come into what has been taken in whole.
                for (std::size_t other = 0; other < pieces.size(); ++other) {
                    const Rect& whole = pieces[other].counted;
                    if (taken[other] && (whole.Min().x < cut.Min().x || whole.Min().y < cut.Min().y ||
                                         whole.Max().x > cut.Max().x || whole.Max().y > cut.Max().y)) {
                        return;
                    }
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
                hole = *best;
            } else {
                kept = kept.Union(drawn);
                hole = hole.Union(drawn);
                taken[index] = true;
                changed = true;
            }
        }
    }
    return hole;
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
