#include "ui/Core.UI/Layout/Anchor.h"

#include "ui/Core.UI/Layout/AnchorManager.h"

namespace Core::UI {

void Anchor::SetId(std::string id) {
    AnchorManager::Unregister(_modifiedID);
    _id = std::move(id);
    Register();
}

void Anchor::OnEnable() {
    // One that got its id while it was disabled is listed already, and a second entry would never be taken out.
    if (_modifiedID.empty() || AnchorManager::GetAnchor(_modifiedID, 1) != &Owner()) {
        Register();
    }
}

void Anchor::OnDisable() {
    AnchorManager::Unregister(std::exchange(_modifiedID, {}));
}

void Anchor::Register() {
    _modifiedID = AnchorManager::VerifyId(_id);
    AnchorManager::Register(_modifiedID, Owner());
}

} // namespace Core::UI
