/*
 * Keeps two things side by side: the registered elements, and one visibility rule for each caught
 * id. Catching writes a rule and applies it at once, and registration looks the rule up, so an
 * element that appears later obeys it too. Releasing erases the rule and shows the element again.
 * Elements register themselves on injection and leave on destruction.
 */
#include "tutorial/Game.Tutorial/UI/TutorialDisplayManager.h"

#include "engine/core/Sweep.h"

#include <functional>

namespace Game::Tutorial {

void TutorialDisplayManager::RegisterElement(const Ref<ITutorialDisplayElement>& element) {
    if (std::ranges::find(_elements, element) != _elements.end()) {
        throw StateError("[TutorialDisplayManager] Element is already registered ({})", element->Id());
    }
    // An element on an entity that was never active is destroyed without a word, so the dead are swept out.
    AppendSweepingDead(_elements, element, std::logical_not());
    if (const auto rule = _currentRules.find(element->Id()); rule != _currentRules.end()) {
        element->SetVisible(rule->second);
    }
}

DisposableCallback TutorialDisplayManager::CatchElements(const std::vector<std::string>& elementIds, bool keepVisible) {
    for (const std::string& id : elementIds) {
        // An id has a single rule: a later catch overwrites it, and the first release erases it.
        _currentRules[id] = keepVisible;
        Apply(id, keepVisible);
    }
    return DisposableCallback(Weakly(this, [this, elementIds] { ReleaseElements(elementIds); }));
}

void TutorialDisplayManager::RevealElement(const std::string& elementId) {
    if (_currentRules.contains(elementId)) {
        // The rule stays, now as true, until it is released.
        _currentRules[elementId] = true;
        Apply(elementId, true);
    }
}

void TutorialDisplayManager::ReleaseElements(const std::vector<std::string>& elementIds) {
    for (const std::string& id : elementIds) {
        _currentRules.erase(id);
        Apply(id, true);
    }
}

void TutorialDisplayManager::Apply(const std::string& elementId, bool visible) const {
    // Walks a copy, so that a SetVisible which registers or unregisters elements cannot invalidate
    // the loop.
    for (const auto& element : std::vector(_elements)) {
        if (element && element->Id() == elementId) {
            element->SetVisible(visible);
        }
    }
}

void TutorialDisplayElement::Describe(Fields& field) {
    field("_id", _id);
    field("_target", _target);
}

void TutorialDisplayElement::OnInjected() {
    // A pooled screen is injected at every showing.
    _displayManager->UnregisterElement(this);
    // Registering throws for a duplicate, hence the removal before it.
    _displayManager->RegisterElement(this);
}

void TutorialDisplayElement::OnDestroy() {
    if (_displayManager) {
        _displayManager->UnregisterElement(this);
    }
}

} // namespace Game::Tutorial
