#pragma once

#include "Xml.h"

namespace AssetBuild {

/// Gives a flat shape the house style, by its class:
/// - "toy": an outline in its own hue, a gradient, a lit upper rim and a darker lower lip;
/// - "inked": the outline and the gradient only;
/// - "plain": nothing added;
/// - "tube": a stroke, outlined and lit.
/// The children of a filled shape are painted on it, clipped to it.
class Relief {
public:
    static bool Applies(const Element& shape);

    /// The group that replaces `shape`. `depth` is the outline's width; rim and lip follow from it.
    Element Apply(const std::string& tag, const Element& shape, float depth);

private:
    Element Filled(const std::string& tag, const Element& shape, float depth);
    std::string AddClip(Element& group, const std::string& tag, const Element& shape);
    std::string AddGradient(Element& group, const std::string& colour);

    int _nextId = 0;
};

} // namespace AssetBuild
