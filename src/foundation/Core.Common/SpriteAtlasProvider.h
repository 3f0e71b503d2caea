#pragma once

#include "engine/render/Atlas.h"
#include "foundation/Core.Common/ComponentSingleton.h"

namespace Core {

/// Gets null if the atlas does not load.
using AtlasCallback = std::function<void(std::shared_ptr<Atlas>)>;

class IAtlasProvider {
public:
    virtual ~IAtlasProvider() = default;

    virtual const std::string& ID() const = 0;
    virtual bool CanProvide(std::string_view atlas) const = 0;
    /// One load serves all the callbacks.
    virtual void Provide(std::string_view atlas, std::vector<AtlasCallback> callbacks) = 0;
};

/// Provides the atlases at some addresses of the asset catalogue, such as those of a content pack.
class AtlasProvider final : public IAtlasProvider {
public:
    static constexpr std::string_view ATLAS_EXTENSION = ".spriteatlas";

    /// Of `addresses`, it takes those that end with the extension.
    AtlasProvider(std::string id, const std::vector<std::string>& addresses);

    /// The first location whose last part is this name, without the extension.
    std::optional<std::string> GetLocation(std::string_view atlas) const;

    const std::string& ID() const override { return _id; }
    bool CanProvide(std::string_view atlas) const override;
    void Provide(std::string_view atlas, std::vector<AtlasCallback> callbacks) override;

private:
    std::string _id;
    std::vector<std::string> _locations;
};

/// Answers requests for atlases that come with later content. One that nobody can answer waits for a provider.
class SpriteAtlasProvider final : public ComponentSingleton<SpriteAtlasProvider> {
    ENGINE_TYPE(SpriteAtlasProvider, Component)

    void OnAtlasRequested(const std::string& atlas, AtlasCallback callback);

    void Register(const std::shared_ptr<IAtlasProvider>& provider);
    /// Every provider with this id.
    void Unregister(std::string_view id);
    void Unregister(const std::shared_ptr<IAtlasProvider>& provider);

protected:
    void Initialize() override;

private:
    std::vector<std::shared_ptr<IAtlasProvider>> _providers;
    OrderedMap<std::string, std::vector<AtlasCallback>> _requests;
};

} // namespace Core
