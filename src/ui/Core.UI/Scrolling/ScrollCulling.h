#pragma once

#include "engine/canvas/ScrollView.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// A member of a culled list that makes its part only when the part is first to come into sight, so that a member
/// that is never seen costs no more than its place in the list.
class IBuildsInSight {
public:
    virtual ~IBuildsInSight() = default;
    /// Makes the member's part, under the member, by that name, and switches it on.
    virtual Entity& BuildPart(const std::string& name) = 0;
};

/// Beside a scroll view whose content is a long list: each member of the content shows its part of that name only
/// while the member is in sight, or near it, so that members out of sight are neither laid out, animated nor drawn,
/// however many the list holds. The member itself stays as it is, and so keeps its place in the list.
///
/// The list is laid out in order along the view's axis, so the members in sight are found by halving the list, and a
/// frame touches only those that come into sight or leave it. Nor are the members out of sight in the canvas's
/// drawing list: what a member of the content shows outside its part is drawn only while it is in sight, and bringing
/// one into sight costs that list the members in sight, not the whole list. A member comes into the list with its
/// part as its template has it: switched off, it shows once it is in sight. A member without its part that is
/// `IBuildsInSight` is asked for it the first time it comes into sight.
class ScrollCulling final : public Component {
    ENGINE_TYPE(ScrollCulling, Component)

    void Describe(Fields& field) override;

    /// The members whose places the last pass looked at, for the tests: a few for each member in sight, and a few
    /// more for each time the list was halved.
    int LastPassLooks() const { return _looks; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// After the layout, so that the members stand where they will be drawn.
    void Cull();
    void Show(Entity& member, bool shown, bool& cameIntoSight) const;

    std::string _part;
    /// How far beyond each edge a member still counts as in sight, as a share of the view's length along its axis.
    float _margin = 0.5f;

    /// The members whose parts the last pass showed, in the list's order: all that the canvas lists of it.
    std::vector<Ref<Entity>> _shown;
    /// The list whose members the canvas takes from `_shown`.
    Ref<Entity> _listed;
    int _looks = 0;
};

} // namespace Core::UI
