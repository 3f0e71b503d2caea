#pragma once

#include "liveops/Game.ExportedContent/IContentModel.h"
#include "ui/Core.UI/Controls/Timer.h"
#include "ui/Core.UI/Layout/Anchor.h"
#include "ui/Core.UI/Modules/UIModule.h"
#include "ui/Core.UI/Modules/UIModuleInjection.h"

namespace Game::ExportedContent {

/// A model that reacts to a tap on its widget.
class IContentWidgetHandler {
public:
    virtual ~IContentWidgetHandler() = default;

    virtual void Click() = 0;
};

class ContentWidgetModel : public UI::UIModuleInjection {
public:
    ContentWidgetModel(IContentModel& model, std::string key, std::string rootID, int order = 0)
        : UIModuleInjection(std::move(key), std::move(rootID), model.ID(), order), ContentModel(model) {}

    Ref<IContentModel> ContentModel;
};

/// A pack's button, with the time that it has left. Guidance finds it by the campaign's id.
class ContentWidget : public UI::UIModuleOf<ContentWidgetModel> {
    ENGINE_TYPE(ContentWidget, UI::UIModule)

    void Describe(Fields& field) override;
    void Expose(Actions& action) override { action("OnClick", &ContentWidget::OnClick); }

protected:
    Task<> OnInitialize(CancellationToken token) override;
    /// Whether a tap counts.
    virtual bool Check() { return true; }

private:
    void OnClick();

    Ref<UI::Timer> _timer;
    Ref<UI::Anchor> _anchor;
};

} // namespace Game::ExportedContent
