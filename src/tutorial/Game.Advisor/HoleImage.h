#pragma once

#include "engine/canvas/Image.h"
#include "foundation/Core.Common/Common.h"

namespace Game::Advisor {

/// A plain tint with rounded holes, which the pointer passes through as well.
class HoleImage final : public Image, public IRaycastFilter {
    ENGINE_TYPE(HoleImage, Image)

    void Describe(Fields& field) override;

    /// In its own space. They may overlap.
    void SetHoles(std::vector<Rect> holes);
    const std::vector<Rect>& Holes() const { return _holes; }
    bool LetsHit(Vec2 screenPoint) const override;

private:
    void BuildMesh(Mesh& mesh) override;
    /// Its own edges and those of the holes along one axis, in rising order.
    std::vector<float> Edges(int axis) const;
    void RoundCorners(Mesh& mesh, const Rect& hole) const;
    int HolesAt(Vec2 point) const;

    std::vector<Rect> _holes;
    float _cornerRadius = 0;
};

} // namespace Game::Advisor
