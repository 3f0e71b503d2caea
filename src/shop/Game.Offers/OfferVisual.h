#pragma once

#include "app/Core.Requirements/Requirement.h"
#include "foundation/Core.Common/AssetReference.h"
#include "interfaces/Core.Interface.RemoteConfig/RemoteConfig.h"
#include "interfaces/Core.Interface.UI/UILayer.h"

namespace Game::Offers {

/// A part of an offer's look. Its class is written with "$type".
class IOfferVisualComponent {
public:
    virtual ~IOfferVisualComponent() = default;
};

/// How an offer is seen. Remote key "offer_{type}_visual".
class OfferVisual final : public RemoteConfig<OfferVisual> {
    ENGINE_TYPE(OfferVisual, HashObject)

    void Describe(Fields& field) override;

    /// The first that is a `T`, a derived class included; null for none.
    template <class T>
    std::shared_ptr<T> GetComponent() const {
        for (const auto& component : Components) {
            if (auto match = std::dynamic_pointer_cast<T>(component)) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    bool HasComponent() const {
        return GetComponent<T>() != nullptr;
    }

    std::vector<std::shared_ptr<IOfferVisualComponent>> Components;
};

/// A widget on the map's HUD and a window, each under requirements.
class SimpleOfferVisual : public Object, public IOfferVisualComponent {
    ENGINE_TYPE(SimpleOfferVisual, Object)

    static constexpr std::string_view DEFAULT_ROOT = "offers";

    void Describe(Fields& field) override;

    /// The HUD root that takes the widget; "offers" when none is set.
    std::string GetRootID() const { return IsBlank(RootID) ? std::string(DEFAULT_ROOT) : RootID; }

    /// The widget's order among the offer widgets; higher stands first.
    int Priority = 0;
    TemplateReference Widget;
    /// For making the widget.
    RequirementList Requirements;
    TemplateReference Window;
    /// For making the window.
    RequirementList WindowRequirements;
    UI::UILayer WindowLayer = UI::UILayer::UI;
    std::string RootID;
};

} // namespace Game::Offers
