#pragma once

#include "engine/scene/Entity.h"
#include "foundation/Core.Common/Common.h"
#include "foundation/Core.Common/DisposableCallback.h"

namespace Game::Tutorial {

class ITutorialDisplayElement {
public:
    virtual ~ITutorialDisplayElement() = default;
    virtual const std::string& Id() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

/// Lets a tutorial hide or show tagged elements of the interface, also those that appear later.
class TutorialDisplayManager final : public Object {
public:
    /// Throws for one that is registered already.
    void RegisterElement(const Ref<ITutorialDisplayElement>& element);
    void UnregisterElement(const Ref<ITutorialDisplayElement>& element) { std::erase(_elements, element); }

    /// Disposing the result releases them.
    DisposableCallback CatchElements(const std::vector<std::string>& elementIds, bool keepVisible);
    /// Only one that is caught.
    void RevealElement(const std::string& elementId);
    void ReleaseElements(const std::vector<std::string>& elementIds);
    /// The elements listed, the dead among them until the next sweep.
    std::size_t ElementCount() const { return _elements.size(); }

private:
    void Apply(const std::string& elementId, bool visible) const;

    std::unordered_map<std::string, bool> _currentRules;
    std::vector<Ref<ITutorialDisplayElement>> _elements;
};

class TutorialDisplayElement final : public Component, public ITutorialDisplayElement {
    ENGINE_TYPE(TutorialDisplayElement, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override { in(_displayManager); }
    void OnInjected() override;

    const std::string& Id() const override { return _id; }
    void SetVisible(bool visible) override { _target->SetActive(visible); }

private:
    void OnDestroy() override;

    std::string _id;
    Ref<Entity> _target;
    Ref<TutorialDisplayManager> _displayManager;
};

} // namespace Game::Tutorial
