#pragma once

#include "engine/assets/AssetLocator.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// The pages that the asset build packs a folder of drawings into. Each drawing is the sprite "art/<atlas>/<name>",
/// and keeps its atlas loaded. A page lives only while a sprite on it does, so that the pages of drawings no longer
/// held leave graphics memory even while the atlas stays.
class Atlas final : public Asset {
    ENGINE_TYPE(Atlas, Asset)

    using Requests = Signal<const std::string&, std::function<void(std::shared_ptr<Atlas>)>>;

    static void AddLoader();

    /// Emitted with the name of an atlas that is not built in, and a callback for whoever can supply it.
    static Requests& Requested();

    void Describe(Fields& field) override;
    /// Its pages live only while a sprite on them does.
    bool IsKeptUnused() const override { return true; }

private:
    struct Region {
        int page = 0;
        glm::ivec4 rect;
        SpriteShape shape;

        void Describe(Fields& field);
    };

    static std::shared_ptr<Asset> Load(const AssetLocation& location);
    std::shared_ptr<Sprite> Cut(const std::string& name);
    std::shared_ptr<Texture> Page(int index);

    std::vector<std::string> _pageFiles;
    /// Empty, or one for each page.
    std::vector<std::string> _compressedPageFiles;
    OrderedMap<std::string, Region> _regions;
    Path _folder;
    std::vector<std::weak_ptr<Texture>> _pages;
};

} // namespace Engine
