#include "tests/kit/game/Covers.h"

#include "board/Game.CoreKernel.Tintrove/Views/ExitView.h"
#include "board/Game.CoreKernel.Tintrove/Views/LevelView.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Raycaster.h"
#include "engine/platform/Platform.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "ui/Core.UI/Screen/SafeArea.h"
#include "ui/Core.UI/Screen/ScreenTitle.h"
#include "ui/Core.UI/Tooltips/LiveArea.h"
#include "ui/Core.UI/Tooltips/Tooltip.h"
#include "ui/Core.UI/Veils/UIVeil.h"
#include "ui/Core.UI/Windows/Window.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

using namespace Engine;

namespace Kit {

namespace {

/// The level's view while a level shows, else none.
const Game::CoreKernel::TintroveCore::LevelView* ShownLevel() {
    const auto levels = Scene::Current().FindComponents<Game::CoreKernel::TintroveCore::LevelView>();
    if (levels.empty() || !levels.front()->Owner().IsActiveInHierarchy()) {
        return nullptr;
    }
    return levels.front().Lock().get();
}

/// The board's frame and its exits as they are drawn on the screen; nothing outside a level.
std::vector<std::pair<std::string, Rect>> DrawnBoard() {
    std::vector<std::pair<std::string, Rect>> drawn;
    const auto* shown = ShownLevel();
    if (!shown) {
        return drawn;
    }
    const auto& level = *shown;
    const Mat4 toScreen = level.CameraGameplay().WorldToScreenMatrix();
    drawn.emplace_back("the board's frame", BoundsOf(level.OutlineRect(), toScreen));
    for (const auto& exit : Scene::Current().FindComponents<Game::CoreKernel::TintroveCore::ExitView>()) {
        std::optional<Rect> bounds;
        for (const auto& renderer : exit->Owner().GetComponentsInChildren<SpriteRenderer>()) {
            const Rect area = BoundsOf(renderer.Lock()->Bounds(), toScreen);
            bounds = bounds ? bounds->Union(area) : area;
        }
        if (bounds) {
            drawn.emplace_back(fmt::format("the exit at ({:.0f}, {:.0f})", bounds->Center().x, bounds->Center().y),
                               *bounds);
        }
    }
    return drawn;
}

/// The parts of the board that take the player's drags wherever nothing lies over them: its cells and its exits, as
/// they are drawn on the screen; nothing outside a level.
std::vector<std::pair<std::string, Rect>> LiveBoard() {
    std::vector<std::pair<std::string, Rect>> live;
    const auto* shown = ShownLevel();
    if (!shown) {
        return live;
    }
    const auto& level = *shown;
    live.emplace_back("the board's cells",
                      BoundsOf(level.InnerBorderRect(), level.CameraGameplay().WorldToScreenMatrix()));
    for (auto& part : DrawnBoard()) {
        if (part.first.starts_with("the exit")) {
            live.push_back(std::move(part));
        }
    }
    return live;
}

bool Within(const Entity* inner, const Entity& outer) {
    for (; inner; inner = inner->Parent()) {
        if (inner == &outer) {
            return true;
        }
    }
    return false;
}

/// Whether two pictures differ at a spot by more than a dark veil leaves of a button under it.
bool Differ(const Color& one, const Color& other) {
    return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) > 0.25f;
}

bool Covering(const Rect& outer, const Rect& inner) {
    return outer.Min().x <= inner.Min().x + 1 && outer.Min().y <= inner.Min().y + 1 &&
           outer.Max().x >= inner.Max().x - 1 && outer.Max().y >= inner.Max().y - 1;
}

/// The opacity beyond which a veil, once shown, dims what it covers so that it no longer looks usable.
constexpr float DimmingVeil = 0.5f;

std::string NameOf(const Button& button) {
    const Entity* parent = button.Owner().Parent();
    return fmt::format("{} of {}", button.Owner().Name(), parent ? parent->Name() : "");
}

} // namespace

Covers ShownCovers() {
    Covers covers;
    if (Entity* card = EngineTest::TryFind("HoleTextWindow/Speech")) {
        covers.Still.push_back(card);
        covers.Card = card;
        covers.Shown = DrawnBoard();
        // The veil of a lesson's card dims the scene, or lies clear over it.
        const Entity* veil = EngineTest::TryFind("HoleTextWindow/Veil");
        const auto shade = veil ? veil->GetComponent<Core::UI::UIVeil>() : nullptr;
        const bool dimmed = veil && veil->IsActiveInHierarchy() && shade && shade->GetColor().a > 0.5f;
        if (!dimmed) {
            covers.OverClearScene.push_back(card);
        }
    }
    for (const auto& tooltip : Scene::Current().FindComponents<Core::UI::Tooltip>()) {
        if (tooltip->Owner().IsActiveInHierarchy() && tooltip->HasModel()) {
            covers.Still.push_back(&tooltip->Root().Owner());
            if (const Entity* target = tooltip->Target()) {
                covers.Pointed.push_back(target);
            }
            if (const Entity* subject = tooltip->Subject()) {
                covers.Spoken.push_back(subject);
            }
        }
    }
    // A tooltip in a level leaves the board's live parts in sight, as it does buttons.
    if (covers.Shown.empty() && !covers.Still.empty()) {
        covers.Shown = LiveBoard();
    }
    // A lesson shows one hand at a time: one that taps, or one that shows a swipe.
    for (const char* hand : {"TapHand", "SwipeHand", "ReplayTapHand", "ReplaySwipeHand"}) {
        if (Entity* found = EngineTest::TryFind(hand)) {
            covers.Hand = found;
            covers.Swipes = std::string_view(hand).ends_with("SwipeHand");
            break;
        }
    }
    // A lesson's own veil takes what it covers, as a window's veil does.
    covers.OwnPart = [](const Entity& entity) {
        if (entity.Name() == "Veil") {
            return true;
        }
        for (const Entity* at = &entity; at; at = at->Parent()) {
            if (at->Name().starts_with("HoleTextWindow") || at->Name().ends_with("Hand")) {
                return true;
            }
        }
        return false;
    };
    return covers;
}

std::set<std::string> LiveButtonsCovered(EngineTest& test, Covers covers) {
    const auto buttonAt = [&](Vec2 point) -> Button* {
        const std::vector<RaycastHit> hits = Raycaster::CastAll(point);
        Entity* hit = hits.empty() ? nullptr : hits.front().Target.Get();
        Button* button = hit ? hit->GetComponentInParents<Button>() : nullptr;
        if (!button || !button->AcceptsInput() || (covers.OwnPart && covers.OwnPart(button->Owner()))) {
            return nullptr;
        }
        // The button that a tooltip points at holds the point, or lies inside it.
        for (const Entity* pointed : covers.Pointed) {
            if (Within(pointed, button->Owner()) || Within(&button->Owner(), *pointed)) {
                return nullptr;
            }
        }
        for (const Entity* spoken : covers.Spoken) {
            if (Within(&button->Owner(), *spoken)) {
                return nullptr;
            }
        }
        return button;
    };
    std::set<std::string> covered;
    // Every button is several times as tall and wide as the grid's step, and what lies under a cover stays put
    // meanwhile.
    constexpr int step = 10;
    // Each spot of the grid where what is taken away draws, looked at while it is away; `away` is called once before.
    const auto drawnBy = [&](const std::vector<Entity*>& covers, const std::function<void(int, int)>& at,
                             const std::function<void()>& away = {}) {
        const Bitmap shown = test.Capture();
        std::vector<Vec3> scales;
        for (Entity* cover : covers) {
            scales.push_back(cover->LocalScale());
            cover->SetLocalScale(0);
        }
        const Bitmap gone = test.Capture();
        if (away) {
            away();
        }
        for (int y = step / 2; y < shown.Height; y += step) {
            for (int x = step / 2; x < shown.Width; x += step) {
                if (!(shown.At(x, y) == gone.At(x, y))) {
                    at(x, y);
                }
            }
        }
        for (std::size_t index = 0; index < covers.size(); ++index) {
            covers[index]->SetLocalScale(scales[index]);
        }
    };
    if (!covers.Shown.empty() && !covers.Still.empty()) {
        drawnBy(covers.Still, [&](int x, int y) {
            for (const auto& [name, area] : covers.Shown) {
                if (area.Contains(Vec2(float(x) + 0.5f, float(y) + 0.5f))) {
                    covered.insert(name);
                }
            }
        });
    }
    // The pictures that the player reads, which no tooltip may lie over: each named "the Compass in sight".
    std::vector<Entity*> tooltips;
    for (Entity* still : covers.Still) {
        if (still->GetComponentInParents<Core::UI::Tooltip>()) {
            tooltips.push_back(still);
        }
    }
    const auto read = Scene::Current().FindComponents<Core::UI::KeptInSight>();
    if (!tooltips.empty() && !read.empty()) {
        drawnBy(tooltips, [&](int x, int y) {
            for (const auto& part : read) {
                const Entity& owner = part->Owner();
                if (owner.IsActiveInHierarchy() && owner.FindRect() &&
                    ScreenRectOf(*owner.FindRect()).Contains(Vec2(float(x) + 0.5f, float(y) + 0.5f))) {
                    covered.insert(fmt::format("the {} in sight", owner.Name()));
                }
            }
        });
    }
    // Where a part's own pictures show with the given covers away.
    const auto seenWithout = [&](std::vector<Entity*> away, const Entity& part) {
        std::vector<Vec3> scales;
        for (Entity* cover : away) {
            scales.push_back(cover->LocalScale());
            cover->SetLocalScale(0);
        }
        Entity& owner = const_cast<Entity&>(part);
        const Bitmap seen = test.Capture();
        const Vec3 scale = owner.LocalScale();
        owner.SetLocalScale(0);
        const Bitmap gone = test.Capture();
        owner.SetLocalScale(scale);
        for (std::size_t index = 0; index < away.size(); ++index) {
            away[index]->SetLocalScale(scales[index]);
        }
        std::vector<bool> lit(std::size_t(gone.Width * gone.Height));
        for (int row = 0; row < gone.Height; ++row) {
            for (int column = 0; column < gone.Width; ++column) {
                lit[std::size_t(row * gone.Width + column)] = Differ(seen.At(column, row), gone.At(column, row));
            }
        }
        return std::pair(gone.Width, std::move(lit));
    };
    // The buttons that a card over a clear scene hides: each whose own pictures show, with the card and the hand away,
    // where the card draws.
    for (Entity* card : covers.OverClearScene) {
        std::vector<Entity*> away{card};
        if (covers.Hand) {
            away.push_back(covers.Hand);
        }
        std::map<const Entity*, std::pair<int, std::vector<bool>>> seen;
        drawnBy({card}, [&](int x, int y) {
            const Vec2 point(float(x) + 0.5f, float(y) + 0.5f);
            for (const auto& held : Scene::Current().FindComponents<Button>()) {
                const Button* button = held.Get();
                if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable() ||
                    (covers.OwnPart && covers.OwnPart(button->Owner())) ||
                    !ScreenRectOf(button->Owner().GetRect()).Contains(point)) {
                    continue;
                }
                auto found = seen.find(&button->Owner());
                if (found == seen.end()) {
                    found = seen.emplace(&button->Owner(), seenWithout(away, button->Owner())).first;
                }
                const auto& [width, lit] = found->second;
                if (lit[std::size_t(y * width + x)]) {
                    covered.insert(NameOf(*button) + " under the card");
                }
            }
        });
    }
    // The titles that a lesson's card hides: each whose own letters show, with the card and the hand away, where the
    // card draws.
    if (covers.Card) {
        std::vector<Entity*> away{covers.Card};
        if (covers.Hand) {
            away.push_back(covers.Hand);
        }
        std::map<const Entity*, std::pair<int, std::vector<bool>>> seen;
        drawnBy({covers.Card}, [&](int x, int y) {
            const Vec2 point(float(x) + 0.5f, float(y) + 0.5f);
            for (const auto& held : Scene::Current().FindComponents<Core::UI::ScreenTitle>()) {
                const Entity& title = held->Owner();
                const RectTransform* rect = title.FindRect();
                if (!rect || !held->IsActiveAndEnabled() || !ScreenRectOf(*rect).Contains(point)) {
                    continue;
                }
                auto found = seen.find(&title);
                if (found == seen.end()) {
                    found = seen.emplace(&title, seenWithout(away, title)).first;
                }
                const auto& [width, lit] = found->second;
                if (lit[std::size_t(y * width + x)]) {
                    const auto label = title.GetComponent<Label>();
                    covered.insert(
                        fmt::format("the title \"{}\" under the card", label ? label->Text() : title.Name()));
                }
            }
        });
    }
    std::vector<Entity*> looked = covers.Still;
    if (covers.Hand) {
        looked.push_back(covers.Hand);
    }
    std::map<std::pair<int, int>, const Button*> under;
    // Where the pictures of a part show with the hand away, by the part: what lies under the hand stays put.
    std::map<const Entity*, std::pair<int, std::vector<bool>>> shows;
    const auto seenAt = [&](const Entity& part, int x, int y) {
        auto found = shows.find(&part);
        if (found == shows.end()) {
            found = shows.emplace(&part, seenWithout({covers.Hand}, part)).first;
        }
        const auto& [width, lit] = found->second;
        return bool(lit[std::size_t(y * width + x)]);
    };
    // The words of the cards and tooltips shown with the hand, which the player reads to know what to do.
    std::vector<std::pair<const Label*, const Entity*>> shownWords;
    for (const Entity* still : covers.Still) {
        for (const auto& label : still->GetComponentsInChildren<Label>()) {
            if (label->IsActiveAndEnabled() && !label->Text().empty()) {
                shownWords.emplace_back(label.Get(), still);
            }
        }
    }
    // A swipe is looked at all along its way; a tap all through its clip, so that the ring that it leaves round the
    // fingertip is seen at its largest too.
    const int looks = covers.Swipes ? 9 : 6;
    const Button* target = nullptr;
    const auto tapsThrough = [&](int x, int y) {
        const auto [cell, isNew] = under.try_emplace({x, y}, nullptr);
        if (isNew) {
            cell->second = buttonAt(Vec2(float(x) + 0.5f, float(y) + 0.5f));
        }
        if (const Button* button = cell->second; button && button != target) {
            covered.insert(NameOf(*button));
        }
    };
    // With what covers away, a tap goes where it would go past it.
    drawnBy(looked, tapsThrough, [&] {
        target = covers.Hand && !covers.Swipes ? buttonAt(EngineTest::ScreenPointOf(*covers.Hand)) : nullptr;
    });
    // The words of what the hand points at, which the player reads to know where the tap takes him.
    std::vector<const Label*> words;
    if (target) {
        for (const auto& label : target->Owner().GetComponentsInChildren<Label>()) {
            if (label->IsActiveAndEnabled() && !label->Text().empty()) {
                words.push_back(label.Get());
            }
        }
    }
    // And the words of the window that it stands on, which tell him what the tap does.
    std::vector<const Label*> windowWords;
    const auto window = target ? target->Owner().GetComponentInParents<Core::UI::Window>() : nullptr;
    if (window) {
        for (const auto& label : window->Owner().GetComponentsInChildren<Label>()) {
            if (label->IsActiveAndEnabled() && !label->Text().empty() && !Within(&label->Owner(), target->Owner())) {
                windowWords.push_back(label.Get());
            }
        }
    }
    // Where a veil that dims, once shown, lies in front: the buttons under it do not look usable.
    std::map<std::pair<int, int>, bool> dimmed;
    const auto dimmedAt = [&](int x, int y) {
        const auto [cell, isNew] = dimmed.try_emplace({x, y}, false);
        if (isNew) {
            const std::vector<RaycastHit> hits = Raycaster::CastAll(Vec2(float(x) + 0.5f, float(y) + 0.5f));
            const Entity* hit = hits.empty() ? nullptr : hits.front().Target.Get();
            const auto veil = hit ? hit->GetComponentInParents<Core::UI::UIVeil>() : nullptr;
            cell->second = veil && veil->GetColor().a > DimmingVeil;
        }
        return cell->second;
    };
    for (int look = 0; look < looks && covers.Hand; ++look) {
        // The buttons that are seen where the hand draws, its glove and the ring round its fingertip, whatever takes
        // their taps: each whose own pictures show there with the hand away; and the words of the target, a card or a
        // tooltip that show there.
        drawnBy({covers.Hand}, [&](int x, int y) {
            tapsThrough(x, y);
            const Vec2 point(float(x) + 0.5f, float(y) + 0.5f);
            for (const auto& held : Scene::Current().FindComponents<Button>()) {
                const Button* button = held.Get();
                if (!button || button == target || !button->IsActiveAndEnabled() || !button->IsInteractable() ||
                    (covers.OwnPart && covers.OwnPart(button->Owner())) ||
                    (target &&
                     (Within(&target->Owner(), button->Owner()) || Within(&button->Owner(), target->Owner()))) ||
                    !ScreenRectOf(button->Owner().GetRect()).Contains(point)) {
                    continue;
                }
                if (!dimmedAt(x, y) && seenAt(button->Owner(), x, y)) {
                    covered.insert(NameOf(*button));
                }
            }
            for (const Label* label : words) {
                if (ScreenRectOf(label->Owner().GetRect()).Contains(point) && seenAt(label->Owner(), x, y)) {
                    covered.insert(fmt::format("\"{}\" of {}", label->Text(), NameOf(*target)));
                }
            }
            for (const Label* label : windowWords) {
                if (ScreenRectOf(label->Owner().GetRect()).Contains(point) && seenAt(label->Owner(), x, y)) {
                    covered.insert(fmt::format("\"{}\" of the window {}", label->Text(), window->Owner().Name()));
                }
            }
            for (const auto& [label, still] : shownWords) {
                if (ScreenRectOf(label->Owner().GetRect()).Contains(point) && seenAt(label->Owner(), x, y)) {
                    covered.insert(fmt::format("\"{}\" of the card {}", label->Text(), still->Name()));
                }
            }
        });
        test.Step(covers.Swipes ? 12 : 11);
    }
    return covered;
}

int GloveEdgesUnseen(EngineTest& test, Entity& hand) {
    constexpr int EdgePixels = 2;
    Entity* glove = EngineTest::TryFind(hand.Name() + "/Glove");
    if (!glove) {
        return 0;
    }
    const Bitmap shown = test.Capture();
    const Vec3 scale = glove->LocalScale();
    glove->SetLocalScale(0);
    const Bitmap gone = test.Capture();
    glove->SetLocalScale(scale);
    // Untouched where the glove leaves the very same colour; its light picture where it draws a light spot, plainly
    // changed and no darker than what lies under it, which its rim, or the faint edge of its rim, never does.
    const auto untouched = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < shown.Width && y < shown.Height && shown.At(x, y) == gone.At(x, y);
    };
    // The edge is at least two pixels wide, to be seen on a phone.
    const auto nearUntouched = [&](int x, int y) {
        for (int dy = -EdgePixels; dy <= EdgePixels; ++dy) {
            for (int dx = -EdgePixels; dx <= EdgePixels; ++dx) {
                if (untouched(x + dx, y + dy)) {
                    return true;
                }
            }
        }
        return false;
    };
    const auto lightness = [](const Color& color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b; };
    int unseen = 0;
    for (int y = 0; y < shown.Height; ++y) {
        for (int x = 0; x < shown.Width; ++x) {
            const Color color = shown.At(x, y);
            const Color under = gone.At(x, y);
            const float light = lightness(color);
            const float change =
                std::abs(color.r - under.r) + std::abs(color.g - under.g) + std::abs(color.b - under.b);
            if (change >= 0.15f && light >= 0.7f && light >= lightness(under) - 0.02f && nearUntouched(x, y)) {
                ++unseen;
            }
        }
    }
    return unseen;
}

float HandSizeShown(Entity& hand) {
    Entity* glove = EngineTest::TryFind(hand.Name() + "/Glove");
    const Canvas* canvas = glove ? glove->GetComponentInParents<Canvas>() : nullptr;
    if (!canvas) {
        return 0;
    }
    // Corner to corner on the screen, whichever way the glove is turned.
    const auto across = [&] {
        const std::array<Vec3, 4> corners = glove->GetRect().WorldCorners();
        return glm::length(canvas->WorldToScreen(corners[2]) - canvas->WorldToScreen(corners[0]));
    };
    const float shown = across();
    const Vec3 scale = hand.LocalScale();
    hand.SetLocalScale(glm::sign(scale));
    const float own = across();
    hand.SetLocalScale(scale);
    return own > 0 ? shown / own : 0;
}

std::vector<std::string> TooltipsApartFromTheirTargets() {
    std::vector<std::string> apart;
    for (const auto& tooltip : Scene::Current().FindComponents<Core::UI::Tooltip>()) {
        const Entity* target = tooltip->Target();
        if (!tooltip->Owner().IsActiveInHierarchy() || !tooltip->HasModel() || !target) {
            continue;
        }
        const Label* words = tooltip->Root().Owner().GetComponentInChildren<Label>();
        const std::string name = fmt::format("\"{}\" on {}", words ? words->Text() : "", target->Name());
        const RectTransform* rect = target->FindRect();
        const Rect area = rect ? ScreenRectOf(*rect) : Rect::FromCenter(EngineTest::ScreenPointOf(*target), {});
        // The arrow's picture runs from the bubble to its tip; the arrows not shown keep the length they were made at.
        std::optional<Rect> arrow;
        bool upright = false;
        float made = 0;
        for (const char* edge : {"Left", "Top", "Right", "Bottom"}) {
            const Entity* found = tooltip->Root().Owner().Find(fmt::format("{}/Arrow", edge));
            if (!found || !found->FindRect()) {
                continue;
            }
            if (found->IsActiveInHierarchy() && found->LocalScale() != Vec3(0)) {
                arrow = ScreenRectOf(*found->FindRect());
                upright = edge == std::string_view("Top") || edge == std::string_view("Bottom");
            } else {
                made = found->FindRect()->LocalRect().height;
            }
        }
        if (!arrow) {
            apart.push_back(name + ": no arrow");
            continue;
        }
        const Vec2 gap = glm::max(glm::max(area.Min() - arrow->Max(), arrow->Min() - area.Max()), Vec2(0));
        if (glm::length(gap) > ArrowSlack) {
            apart.push_back(fmt::format("{}: the arrow ends {:.0f} px from it", name, glm::length(gap)));
        }
        const RectTransform& bubble = tooltip->Root();
        const float pixels = bubble.LocalRect().width > 0 ? ScreenRectOf(bubble).width / bubble.LocalRect().width : 0;
        const float length = upright ? arrow->height : arrow->width;
        if (length > ArrowStretch * made * pixels + ArrowSlack) {
            apart.push_back(
                fmt::format("{}: its arrow is {:.0f} px long, made {:.0f} px", name, length, made * pixels));
        }
    }
    return apart;
}

std::vector<std::string> TooltipsOutsideTheSafeArea(EngineTest& test) {
    std::vector<std::string> outside;
    const Rect safe = Core::UI::SafeArea::GetSafeArea();
    for (const auto& tooltip : Scene::Current().FindComponents<Core::UI::Tooltip>()) {
        if (!tooltip->Owner().IsActiveInHierarchy() || !tooltip->HasModel()) {
            continue;
        }
        Entity& bubble = tooltip->Root().Owner();
        const Bitmap shown = test.Capture();
        const Vec3 scale = bubble.LocalScale();
        bubble.SetLocalScale(0);
        const Bitmap gone = test.Capture();
        bubble.SetLocalScale(scale);
        int pixels = 0;
        int low = shown.Height;
        int high = -1;
        for (int y = 0; y < shown.Height; ++y) {
            for (int x = 0; x < shown.Width; ++x) {
                if (!safe.Contains(Vec2(float(x) + 0.5f, float(y) + 0.5f)) && !(shown.At(x, y) == gone.At(x, y))) {
                    ++pixels;
                    low = std::min(low, y);
                    high = std::max(high, y);
                }
            }
        }
        if (pixels > 0) {
            const Label* words = bubble.GetComponentInChildren<Label>();
            outside.push_back(fmt::format("\"{}\" draws {} px outside the safe area, rows {} to {} from the foot",
                                          words ? words->Text() : "", pixels, low, high));
        }
    }
    return outside;
}

void ExpectTooltipsGiveWayToWhatTheySpeakOf(EngineTest& test) {
    for (const auto& tooltip : Scene::Current().FindComponents<Core::UI::Tooltip>()) {
        const Entity* subject = tooltip->Owner().IsActiveInHierarchy() ? tooltip->Subject() : nullptr;
        if (!subject) {
            continue;
        }
        const Rect bubble = ScreenRectOf(tooltip->Root());
        // A spot of the bubble's paper over one of the subject's buttons, as far inside both as may be.
        std::optional<std::pair<Vec2, const Button*>> spot;
        for (const auto& button : subject->GetComponentsInChildren<Button>()) {
            const RectTransform* rect = button->Owner().FindRect();
            const Entity* target = tooltip->Target();
            // What the tooltip points at answers a tap on its own.
            if (!rect || !button->AcceptsInput() ||
                (target && (Within(target, button->Owner()) || Within(&button->Owner(), *target)))) {
                continue;
            }
            const Rect area = ScreenRectOf(*rect);
            const Vec2 low = glm::max(area.Min(), bubble.Min());
            const Vec2 high = glm::min(area.Max(), bubble.Max());
            if (glm::all(glm::lessThan(low + Vec2(8), high))) {
                const Vec2 middle = (low + high) / 2.0f;
                const std::vector<RaycastHit> hits = Raycaster::CastAll(middle);
                // Where the bubble takes the tap, and the button is what lies under it.
                const auto past = std::ranges::find_if(hits, [&](const RaycastHit& hit) {
                    return hit.Target && !Within(hit.Target.Get(), tooltip->Owner());
                });
                if (!hits.empty() && hits.front().Target && Within(hits.front().Target.Get(), tooltip->Owner()) &&
                    past != hits.end() && past->Target->GetComponentInParents<Button>() == button.Get()) {
                    spot = std::pair(middle, button.Get());
                }
            }
        }
        if (!spot) {
            continue;
        }
        const auto& [point, button] = *spot;
        SCOPED_TRACE(NameOf(*button));
        test.Tap(point);
        test.RunFor(0.5);
        for (const auto& shown : Scene::Current().FindComponents<Core::UI::Tooltip>()) {
            EXPECT_FALSE(shown->Owner().IsActiveInHierarchy() && shown->HasModel()) << "the tooltip stays at a tap";
        }
        const std::vector<RaycastHit> hits = Raycaster::CastAll(point);
        const Entity* reached = hits.empty() ? nullptr : hits.front().Target.Get();
        EXPECT_TRUE(reached && reached->GetComponentInParents<Button>() == button)
            << "a tap there does not reach " << NameOf(*button);
        return;
    }
}

void ExpectATapOnATooltipGoesNoFurther(EngineTest& test) {
    for (const auto& tooltip : Scene::Current().FindComponents<Core::UI::Tooltip>()) {
        if (!tooltip->Owner().IsActiveInHierarchy() || !tooltip->HasModel()) {
            continue;
        }
        const Entity* target = tooltip->Target();
        const Entity* subject = tooltip->Subject();
        // The first spot of the bubble, every 10 px, where a button lies under it: on its paper, or in the margin round
        // it where its arrow stands, which the player takes for the bubble's too.
        const Rect drawn = ScreenRectOf(tooltip->Root());
        std::optional<std::pair<Vec2, Button*>> spot;
        for (float y = drawn.Min().y + 5; y < drawn.Max().y && !spot; y += 10) {
            for (float x = drawn.Min().x + 5; x < drawn.Max().x && !spot; x += 10) {
                const std::vector<RaycastHit> hits = Raycaster::CastAll(Vec2(x, y));
                for (const RaycastHit& hit : hits) {
                    const Entity* reached = hit.Target.Get();
                    if (!reached || Within(reached, tooltip->Owner())) {
                        continue;
                    }
                    Button* button = reached->GetComponentInParents<Button>();
                    if (button && button->AcceptsInput() &&
                        !(target && (Within(target, button->Owner()) || Within(&button->Owner(), *target))) &&
                        !(subject && Within(&button->Owner(), *subject))) {
                        spot = std::pair(Vec2(x, y), button);
                    }
                    break;
                }
            }
        }
        if (!spot) {
            continue;
        }
        const auto& [point, button] = *spot;
        SCOPED_TRACE(NameOf(*button));
        int pressed = 0;
        const auto heard = button->Clicked.Connect([&pressed] { ++pressed; });
        test.Tap(point);
        test.RunFor(0.5);
        button->Clicked.Disconnect(heard);
        EXPECT_EQ(pressed, 0) << "a tap on the bubble reaches " << NameOf(*button) << " under it";
        EXPECT_FALSE(tooltip->Owner().IsActiveInHierarchy() && tooltip->HasModel()) << "the tooltip stays at a tap";
        return;
    }
}

std::set<std::string> LiveButtonsUnderTheFootStrip() {
    std::set<std::string> under;
    const float width = float(Platform::Current().Screen.Size.x);
    const Rect safe = Core::UI::SafeArea::GetSafeArea();
    const float foot = safe.Min().y;
    // Finer than the smallest button, and along the strip's top edge, where a button that peeks out above it starts.
    constexpr float step = 6;
    std::vector<float> rows;
    for (float y = 0.5f; y < foot - 0.5f; y += step) {
        rows.push_back(y);
    }
    if (foot >= 1) {
        rows.push_back(foot - 0.5f);
    }
    for (const float y : rows) {
        for (float x = 0.5f; x < width; x += step) {
            const std::vector<RaycastHit> hits = Raycaster::CastAll(Vec2(x, y));
            const Entity* hit = hits.empty() ? nullptr : hits.front().Target.Get();
            const Button* button = hit ? hit->GetComponentInParents<Button>() : nullptr;
            // A veil that closes its window at a tap anywhere is reached everywhere else all the same.
            if (button && button->AcceptsInput() && !Covering(ScreenRectOf(button->Owner().GetRect()), safe)) {
                under.insert(button->Owner().PathInScene());
            }
        }
    }
    return under;
}

} // namespace Kit
