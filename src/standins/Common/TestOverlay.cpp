/*
 * Shows dialogs over the game and waits for a tap on them. One canvas, made on first use and kept
 * across scenes, is the parent of what is shown. `Ask` builds a sheet on it, gathers the entities
 * that can be tapped in the order of the buttons, and hands them to `AwaitTap`, which captures the
 * input and polls it once a frame.
 */
#include "standins/Common/TestOverlay.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RawInput.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"

namespace StandIns {
namespace {

constexpr float PressedScale = 0.96f;

// The first match in list order wins. Entities that are gone or inactive are passed over, but keep
// their place, so the indices of the others hold.
std::optional<int> TargetAt(const std::vector<Ref<Entity>>& targets, Vec2 point) {
    for (int index = 0; index < std::ssize(targets); ++index) {
        const Ref<Entity>& target = targets[index];
        if (target && target->IsActiveInHierarchy() && ScreenRectOf(target->GetRect()).Contains(point)) {
            return index;
        }
    }
    return std::nullopt;
}

void SetText(const Entity& parent, std::string_view name, std::string_view text) {
    Require(Require(parent.FindDescendant(name)).GetComponent<Label>()).SetText(text);
}

} // namespace

Entity& TestOverlay::Instantiate(std::string_view address) {
    if (!_canvas) {
        Entity& root = Engine::Instantiate("templates/standins/TestOverlay");
        root.KeepAcrossScenes();
        _canvas = root.Find("Canvas");
    }
    return Engine::Instantiate(address, _canvas.Get());
}

Task<std::optional<int>> TestOverlay::Ask(Sheet sheet, CancellationToken token) {
    const Ref view(&Instantiate("templates/standins/TestSheet"));
    // Takes the sheet away however the coroutine ends, by an answer, an error or a cancellation.
    const Finally close([&] {
        if (view) {
            view->Destroy();
        }
    });
    SetText(*view, "Title", sheet.Title);
    SetText(*view, "Text", sheet.Text);

    Entity& card = Require(view->Find("Card"));
    std::vector<Ref<Entity>> targets;
    for (const std::string& label : sheet.Buttons) {
        Entity& button = Engine::Instantiate("templates/standins/TestButton", &card);
        button.SetName(label);
        SetText(button, "Label", label);
        targets.emplace_back(button);
    }
    if (sheet.Dismissible) {
        // It comes last, so its index equals the number of buttons: with two buttons, a tap on it
        // gives 2, which is returned as none.
        targets.emplace_back(view->Find("Outside"));
    }

    const std::optional<int> tapped = co_await AwaitTap(targets, sheet.Dismissible, token);
    co_return tapped == std::ssize(sheet.Buttons) ? std::nullopt : tapped;
}

Task<std::optional<int>> TestOverlay::AwaitTap(std::vector<Ref<Entity>> targets, bool dismissible,
                                               CancellationToken token) {
    const std::shared_ptr<RawInput> input = RawInput::Current().Capture();
    std::optional<int> pressed;
    while (true) {
        co_await NextFrame(token);
        if (dismissible && input->WasPressed(Key::Escape)) {
            co_return std::nullopt;
        }
        // A press beside every target sets `pressed` back to none, so its release does nothing.
        // The release is looked at after the press, so a tap within a single frame counts too.
        if (input->WasPressed(Key::PointerPrimary) && (pressed = TargetAt(targets, input->PointerPosition()))) {
            targets[*pressed]->SetLocalScale(Vec3(PressedScale));
        }
        if (input->WasReleased(Key::PointerPrimary) && pressed && targets[*pressed]) {
            targets[*pressed]->SetLocalScale(Vec3(1));
            if (pressed == TargetAt(targets, input->PointerPosition())) {
                co_return pressed;
            }
        }
    }
}

} // namespace StandIns
