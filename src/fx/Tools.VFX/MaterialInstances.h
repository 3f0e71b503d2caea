#pragma once

#include "engine/render/Batcher.h"

namespace Tools::VFX::Runtime::CustomSprites {

/// The copies of one source material for each combination of options. A copy lasts for as long as someone holds it.
class MaterialInstances {
public:
    static constexpr std::string_view RandomKeyword = "VFX_TOOLS_RANDOM_OFFSET";

    /// Copies that cannot batch are instanced, and carry `mainTexture`.
    MaterialInstances(std::shared_ptr<Engine::Material> source, bool supportDynamicBatching,
                      std::shared_ptr<Engine::Texture> mainTexture);

    /// With neither option, or an unknown one, this is the source itself.
    std::shared_ptr<Engine::Material> Get(bool useRandomOffset, Engine::MaskInteraction maskInteraction);
    bool Empty() const;

private:
    static constexpr int MaskInteractions = 3;

    std::array<std::weak_ptr<Engine::Material>, 2 * MaskInteractions> _instances;
    std::shared_ptr<Engine::Material> _source;
    bool _supportDynamicBatching;
    std::shared_ptr<Engine::Texture> _mainTexture;
};

} // namespace Tools::VFX::Runtime::CustomSprites
