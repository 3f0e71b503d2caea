#include "tests/kit/game/Covers.h"

#include "engine/canvas/Button.h"
#include "engine/input/Raycaster.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scene.h"
#include "ui/Core.UI/Tooltips/Tooltip.h"

#include <fmt/format.h>

#include <map>

using namespace Engine;

namespace Kit {

Covers ShownCovers() {
    Covers covers;
    if (Entity* card = EngineTest::TryFind("HoleTextWindow/Speech")) {
        covers.Still.push_back(card);
    }
    for (const auto& tooltip : Scene::Current().FindComponents<Core::UI::Tooltip>()) {
        if (tooltip->Owner().IsActiveInHierarchy() && tooltip->HasModel()) {
            covers.Still.push_back(&tooltip->Root().Owner());
            if (const Entity* target = tooltip->Target()) {
                covers.Pointed.push_back(target);
            }
        }
    }
    covers.Hand = EngineTest::TryFind("TapHand");
    // A lesson's own veil takes what it covers, as a window's veil does.
    covers.OwnPart = [](const Entity& entity) {
        if (entity.Name() == "Veil") {
            return true;
        }
        for (const Entity* at = &entity; at; at = at->Parent()) {
            if (at->Name().starts_with("HoleTextWindow") || at->Name().starts_with("TapHand")) {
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
        const auto within = [](const Entity* inner, const Entity& outer) {
            for (; inner; inner = inner->Parent()) {
                if (inner == &outer) {
                    return true;
                }
            }
            return false;
        };
        for (const Entity* pointed : covers.Pointed) {
            if (within(pointed, button->Owner()) || within(&button->Owner(), *pointed)) {
                return nullptr;
            }
        }
        return button;
    };
    std::vector<Entity*> looked = covers.Still;
    if (covers.Hand) {
        looked.push_back(covers.Hand);
    }
    std::set<std::string> covered;
    // Every button is several times as tall and wide as the grid's step, and what lies under a cover stays put
    // meanwhile.
    constexpr int step = 10;
    std::map<std::pair<int, int>, const Button*> under;
    for (int look = 0; look < 3 && !looked.empty(); ++look) {
        const std::optional<Vec2> fingertip =
            covers.Hand ? std::optional(EngineTest::ScreenPointOf(*covers.Hand)) : std::nullopt;
        const Bitmap shown = test.Capture();
        std::vector<Vec3> scales;
        for (Entity* cover : looked) {
            scales.push_back(cover->LocalScale());
            cover->SetLocalScale(0);
        }
        // With what covers away, a tap goes where it would go past it.
        const Bitmap away = test.Capture();
        const Button* target = fingertip ? buttonAt(*fingertip) : nullptr;
        for (int y = step / 2; y < shown.Height; y += step) {
            for (int x = step / 2; x < shown.Width; x += step) {
                if (shown.At(x, y) == away.At(x, y)) {
                    continue;
                }
                const auto [cell, isNew] = under.try_emplace({x, y}, nullptr);
                if (isNew) {
                    cell->second = buttonAt(Vec2(float(x) + 0.5f, float(y) + 0.5f));
                }
                if (const Button* button = cell->second; button && button != target) {
                    const Entity* parent = button->Owner().Parent();
                    covered.insert(fmt::format("{} of {}", button->Owner().Name(), parent ? parent->Name() : ""));
                }
            }
        }
        for (std::size_t index = 0; index < looked.size(); ++index) {
            looked[index]->SetLocalScale(scales[index]);
        }
        if (!covers.Hand) {
            break;
        }
        looked = {covers.Hand};
        test.Step(18);
    }
    return covered;
}

} // namespace Kit
