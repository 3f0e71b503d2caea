/*
 * Registers the advisor components and binds the service through which a tutorial shows a tap hand
 * or a highlight. Each request gives back a `Handle` that pairs the shown object with the function
 * that takes it off the screen again.
 */
#include "tutorial/Game.Advisor/AdvisorInstaller.h"

#include "engine/fields/TypeRegistry.h"
#include "tutorial/Game.Advisor/ArrowAdvisor.h"
#include "tutorial/Game.Advisor/HandAdvisors.h"
#include "tutorial/Game.Advisor/UIHighlighter.h"
#include "tutorial/Game.Advisor/VeilWindows.h"

namespace Game::Advisor {

namespace {

class Guidance final : public Object, public Tutorial::IGuidance {
public:
    void Inject(Injector& in) override { in(_advisors); }

    Handle ShowTapHand(Entity& target, UI::UILayer layer) override {
        const auto place = std::make_shared<Lerping::AnimationTargetTransform>(target);
        // A right hand, not turned, at full scale.
        const auto hand = _advisors->Show<TapHandAdvisorModel>(place, layer, false, 0.0f, 1.0f);
        // The function holds the shared pointer, which keeps the model alive as long as the
        // handle, and ignores the raw pointer that it is given.
        return {hand.get(), [hand](void*) { hand->Destroy(); }};
    }

    Handle Highlight(Entity& target) override {
        const auto highlighter = std::make_shared<UIHighlighter>();
        highlighter->Highlight(false, target);
        return {highlighter.get(), [highlighter](void*) { highlighter->Dispose(); }};
    }

private:
    Ref<AdvisorController> _advisors;
};

} // namespace

void AdvisorInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<TapHandAdvisor, SwipeHandAdvisor, ReplayTapHandAdvisor, ReplaySwipeHandAdvisor, ArrowAdvisor>();
    types.Add<HoleImage, VeilWindow, HoleWindow, HoleTextWindow>();
}

void AdvisorInstaller::Install(Container& container) {
    container.Bind<AdvisorController>();
    container.Bind<Guidance>();
}

} // namespace Game::Advisor
