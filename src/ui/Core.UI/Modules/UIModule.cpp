/*
 * Takes a pooled module through repeated injections, each of which replaces the injection and the
 * token of the one before.
 */
#include "ui/Core.UI/Modules/UIModule.h"

namespace Core::UI {

void UIModule::Describe(Fields& field) {
    field("_assetKey", _assetKey);
}

std::string UIModule::RuntimeKey() const {
    if (!_assetKey.empty()) {
        return _assetKey;
    }
    Log::Error("[{0}] AssetKey is not defined, using type name {1}", "UIModule", GetType().FullName());
    return GetType().FullName();
}

Task<> UIModule::Initialize(std::shared_ptr<IUIModuleInjection> injection, const CancellationToken& token) {
    // Checked before any state changes, so a refused injection leaves the current one running.
    if (!Accepts(*injection)) {
        throw ArgumentError("Invalid argument type (injection)");
    }
    _injection = std::move(injection);
    // Without this, the earlier OnInitialize would run on beside the new one.
    _cancellation.Cancel();
    _cancellation = CancellationSource::Linked({token, DestroyToken()});
    return OnInitialize(_cancellation.Token());
}

void UIModule::OnDestroy() {
    _cancellation.Cancel();
    OnDestroyed();
    // Released last, so that OnDestroyed can still read it.
    _injection = nullptr;
}

} // namespace Core::UI
