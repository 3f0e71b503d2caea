#pragma once

#include "engine/scene/Component.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A place in the drawing order; the smaller is drawn first.
struct SortKey {
    int Layer = 0;
    int Order = 0;
    /// Minus the world z, so that the farther comes first.
    float Nearness = 0;
    /// Among equals, the older comes first.
    std::uint64_t Serial = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// A component with a sorting layer and an order in it.
class Sortable : public Component {
    ENGINE_TYPE(Sortable, Component)

    void Describe(Fields& field) override;

    const std::string& SortingLayer() const { return _sortingLayer; }
    /// Throws for a layer that is not defined.
    void SetSortingLayer(std::string_view name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    virtual SortKey GetSortKey() const;

protected:
    /// The layer's name is read into its field before the component is first enabled, so enabling it, as the setter
    /// does, has its place among the layers looked up again.
    void ForgetLayerIndex() { _layerIndex = -1; }

private:
    static std::uint64_t NextSerial();
    /// The layer's place among those defined, looked up again only when the name or the list has changed.
    int LayerIndex() const;

    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
    std::uint64_t _serial = NextSerial();
    mutable int _layerIndex = -1;
    mutable std::uint64_t _layersDefinition = 0;
};

} // namespace Engine
