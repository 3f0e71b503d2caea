#pragma once

#include "engine/scene/RectTransform.h"
#include "interfaces/Core.Interface.Localization/LocalizationText.h"
#include "interfaces/Game.Interface.Tutorial/IGuidance.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::Advisor {

using Tutorial::AppriserState;

/// What all the darkening windows have.
class BaseVeilWindowModel : public UI::WindowModel {
public:
    /// Whether the veil catches touches.
    bool RaycastTarget;
    /// May be empty, as may the text and the sorting layer.
    std::function<void()> VeilClick;
    Localization::LocalizationText Text;
    std::string SortingLayer;

protected:
    BaseVeilWindowModel(std::string address, bool raycastTarget, std::function<void()> veilClick,
                        Localization::LocalizationText text, std::string sortingLayer)
        : WindowModel(std::move(address)),
          RaycastTarget(raycastTarget),
          VeilClick(std::move(veilClick)),
          Text(std::move(text)),
          SortingLayer(std::move(sortingLayer)) {}
};

class VeilWindowModel final : public BaseVeilWindowModel {
public:
    VeilWindowModel(bool raycastTarget, std::function<void()> veilClick, Localization::LocalizationText text,
                    std::string sortingLayer)
        : BaseVeilWindowModel("templates/advisor/VeilWindow", raycastTarget, std::move(veilClick), std::move(text),
                              std::move(sortingLayer)) {}
};

struct HoleInfo {
    /// Of its centre, in the interface's world.
    Vec3 Position;
    /// In canvas units.
    Vec2 HoleSize;
    /// More of the same hole, in the interface's world, such as the cells of a block that reaches into it whole: the
    /// veil is open there too, and the rim goes round the rectangle alone.
    std::vector<Rect> Beside;
};

/// It may be changed while it shows; `Refresh` then applies the changes.
class HoleWindowModel : public BaseVeilWindowModel {
public:
    HoleWindowModel(bool raycastTarget, std::function<void()> veilClick, Localization::LocalizationText text,
                    std::string sortingLayer, std::string address = "templates/advisor/HoleWindow")
        : BaseVeilWindowModel(std::move(address), raycastTarget, std::move(veilClick), std::move(text),
                              std::move(sortingLayer)) {}

    void Refresh() const { OnRefresh.Emit(); }

    /// Those beyond the template's rectangles are not shown.
    std::vector<HoleInfo> Holes;
    /// A tap on the touch zone hides it; one on the veil never does.
    bool CloseOnClick = false;
    /// The caller's own note; no window reads it.
    bool HoleEnabled = true;
    Signal<> OnRefresh;
};

/// Dark; invisible, but catching touches; absent.
enum class VeilStatus { Full, OnlyRaycast, None };

/// A veil with holes, and the appraiser who explains them.
class HoleTextWindowModel final : public HoleWindowModel {
public:
    HoleTextWindowModel(Ref<RectTransform> textRect, bool raycastTarget, std::function<void()> veilClick,
                        Localization::LocalizationText text, std::string sortingLayer = {})
        : HoleWindowModel(raycastTarget, std::move(veilClick), std::move(text), std::move(sortingLayer),
                          "templates/advisor/HoleTextWindow"),
          TextRectTransform(std::move(textRect)) {}

    /// Where the text stands. Required while `ShowText` is set.
    Ref<RectTransform> TextRectTransform;
    /// In the interface's world, what the lesson shows beyond its holes, such as the board's frame with its exits: the
    /// text keeps off it wherever a place will do.
    std::vector<Rect> InSight;
    bool ShowText = true;
    /// The whole screen takes touches, holes included.
    bool FullRaycastBlock = false;
    bool TapToContinue = false;
    Tutorial::AppriserState AppriserState = Tutorial::AppriserState::Neutral;
    Advisor::VeilStatus VeilStatus = Advisor::VeilStatus::Full;
};

} // namespace Game::Advisor
