/*
 * Gives a component its sort key from its layer, order, depth and serial number. The layer is
 * stored by name, and its index is cached until the name or the set of layers changes.
 */
#include "engine/render/Sortable.h"

#include "engine/fields/Fields.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Entity.h"

namespace Engine {
namespace {

/// Has a misspelt layer reported with its place in the file.
struct LayerName {
    static void Read(std::string& name, const JsonReader& in, FieldOptions) {
        name = in.String();
        if (std::ranges::count(SortingLayers::Names(), name) == 0) {
            in.Fail(fmt::format("There is no sorting layer \"{}\"", name));
        }
    }
};

} // namespace

void Sortable::Describe(Fields& field) {
    field.With<LayerName>("sortingLayer", _sortingLayer);
    field("sortingOrder", _sortingOrder);
    Super::Describe(field);
}

void Sortable::SetSortingLayer(std::string_view name) {
    _sortingLayer = SortingLayers::Names()[SortingLayers::IndexOf(name)];
    ForgetLayerIndex();
}

SortKey Sortable::GetSortKey() const {
    const float z = Owner().Position().z;
    // A z of 10 gives -10 and sorts before a z of 2, which gives -2. NaN would compare as neither
    // less nor greater and upset the sorting, so it counts as 0.
    return {LayerIndex(), _sortingOrder, std::isnan(z) ? 0 : -z, _serial};
}

int Sortable::LayerIndex() const {
    // A negative index means forgotten; a different definition number means that the layers were
    // defined again and the index may be stale.
    if (_layerIndex < 0 || _layersDefinition != SortingLayers::Definition()) {
        _layerIndex = SortingLayers::IndexOf(_sortingLayer);
        _layersDefinition = SortingLayers::Definition();
    }
    return _layerIndex;
}

std::uint64_t Sortable::NextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace Engine
