/*
 * Matches requests for atlases with the providers that can load them. A request goes to the first
 * registered provider that is able to serve it, or waits under the atlas's name until `Register`
 * brings one. Loads run on their own and report only through the callbacks.
 */
#include "foundation/Core.Common/SpriteAtlasProvider.h"

#include "engine/assets/Assets.h"

namespace Core {
namespace {

// Takes its arguments by value, since it outlives the call that starts it. `Settled` hands over a
// failure as a value, so the callbacks still run and get null; a cancellation does the same
// without being logged.
Task<> LoadFor(std::string address, std::vector<AtlasCallback> callbacks) {
    const auto loading = Assets::LoadAsync<Atlas>(std::move(address));
    const std::exception_ptr failure = co_await loading.Settled();
    Log::UnlessCancelled(failure);
    for (const AtlasCallback& callback : callbacks) {
        if (callback) {
            callback(failure ? nullptr : loading.Result());
        }
    }
}

} // namespace

AtlasProvider::AtlasProvider(std::string id, const std::vector<std::string>& addresses) : _id(std::move(id)) {
    for (const std::string& address : addresses) {
        if (address.ends_with(ATLAS_EXTENSION)) {
            // "pack/ui.spriteatlas" is kept as "pack/ui".
            _locations.push_back(address.substr(0, address.size() - ATLAS_EXTENSION.size()));
        }
    }
}

std::optional<std::string> AtlasProvider::GetLocation(std::string_view atlas) const {
    // The slash makes the whole last part match: "ui" finds "pack/ui" but not "pack/gui".
    const std::string ending = fmt::format("/{}", atlas);
    const auto found =
        std::ranges::find_if(_locations, [&](const auto& location) { return location.ends_with(ending); });
    return found == _locations.end() ? std::nullopt : std::optional(*found);
}

bool AtlasProvider::CanProvide(std::string_view atlas) const {
    return !atlas.empty() && GetLocation(atlas);
}

void AtlasProvider::Provide(std::string_view atlas, std::vector<AtlasCallback> callbacks) {
    // The catalogue's addresses have no extension.
    if (const auto location = GetLocation(atlas)) {
        LoadFor(*location, std::move(callbacks)).Forget();
    }
}

void SpriteAtlasProvider::Initialize() {
    Atlas::Requested().Connect(this, &SpriteAtlasProvider::OnAtlasRequested);
}

void SpriteAtlasProvider::OnAtlasRequested(const std::string& atlas, AtlasCallback callback) {
    Log::Info("[Sprite Atlas Provider] Atlas requested: {}", atlas);
    const auto able =
        std::ranges::find_if(_providers, [&](const auto& provider) { return provider->CanProvide(atlas); });
    if (able == _providers.end()) {
        // Several requests for one atlas gather here, so that a single `Provide` call can answer
        // them all.
        _requests[atlas].push_back(std::move(callback));
    } else {
        (*able)->Provide(atlas, {std::move(callback)});
    }
}

void SpriteAtlasProvider::Register(const std::shared_ptr<IAtlasProvider>& provider) {
    Log::Info("[Sprite Atlas Provider] Provider registered: {}", Require(provider).ID());
    // Walks a copy, because the loop erases from `_requests`; the copy also keeps `callbacks`
    // alive after the erasure.
    for (const auto& [atlas, callbacks] : OrderedMap(_requests)) {
        if (provider->CanProvide(atlas)) {
            _requests.erase(atlas);
            provider->Provide(atlas, callbacks);
        }
    }
    _providers.push_back(provider);
}

void SpriteAtlasProvider::Unregister(std::string_view id) {
    // The copy is needed because the inner call erases from `_providers`. It also keeps the
    // providers alive, so `id` may be a view of a provider's own ID.
    for (const auto& provider : std::vector(_providers)) {
        if (provider->ID() == id) {
            Unregister(provider);
        }
    }
}

void SpriteAtlasProvider::Unregister(const std::shared_ptr<IAtlasProvider>& provider) {
    Log::Info("[Sprite Atlas Provider] Provider unregistered: {}", Require(provider).ID());
    // Removes every entry of this provider, should it be registered twice. Requests that are still
    // waiting stay.
    std::erase(_providers, provider);
}

} // namespace Core
