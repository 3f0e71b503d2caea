/*
 * Makes variants of one source material on demand, by mask interaction and random offset, and
 * hands the same one to all who ask while it is in use. The variants are held weakly, so each goes
 * with its last user, and `Empty` tells when none is left.
 */
#include "fx/Tools.VFX/MaterialInstances.h"

namespace Tools::VFX::Runtime::CustomSprites {

using namespace Engine;

namespace {

/// By mask interaction: always, less or equal, greater.
constexpr std::array<float, 3> StencilComparisons{8, 4, 5};

} // namespace

MaterialInstances::MaterialInstances(std::shared_ptr<Material> source, bool supportDynamicBatching,
                                     std::shared_ptr<Texture> mainTexture)
    : _source(std::move(source)),
      _supportDynamicBatching(supportDynamicBatching),
      _mainTexture(std::move(mainTexture)) {}

std::shared_ptr<Material> MaterialInstances::Get(bool useRandomOffset, MaskInteraction maskInteraction) {
    const int mask = static_cast<int>(maskInteraction);
    // A mask out of range also gets the source, even if the random offset is wanted.
    if (mask < 0 || mask >= MaskInteractions || (mask == 0 && !useRandomOffset)) {
        return _source;
    }
    // The first `MaskInteractions` slots are for variants without the random offset, the next for
    // those with it.
    std::weak_ptr<Material>& slot = _instances[mask + (useRandomOffset ? MaskInteractions : 0)];
    if (!slot.expired()) {
        return slot.lock();
    }
    const std::shared_ptr<Material> copy = _source->Clone();
    // A variant is either batched or instanced, not both.
    copy->SetInstanced(!_supportDynamicBatching);
    if (!_supportDynamicBatching) {
        copy->SetMainTexture(_mainTexture ? _mainTexture : Texture::White());
    }
    copy->SetKeyword(RandomKeyword, useRandomOffset);
    copy->SetFloat("_StencilComp", StencilComparisons[mask]);
    slot = copy;
    return copy;
}

bool MaterialInstances::Empty() const {
    return std::ranges::all_of(_instances, &std::weak_ptr<Material>::expired);
}

} // namespace Tools::VFX::Runtime::CustomSprites
