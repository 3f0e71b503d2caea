#pragma once

#include "ui/Core.UI/Notices/Notice.h"
#include "ui/Core.UI/UIController.h"

namespace Core::UI {

/// Keeps at most one notice on screen. One that is asked for meanwhile is destroyed, not queued.
class NoticeController : public UIControllerOf<NoticeModel> {
    ENGINE_TYPE(NoticeController, UIControllerOf<NoticeModel>)

    bool HasNotice() const { return _model != nullptr; }

    /// Hides the present notice first. Ends when the new one has been asked for.
    template <std::derived_from<NoticeModel> TModel>
    Task<> ShowNext(std::shared_ptr<TModel> model) {
        return Replace(Request(std::move(model)));
    }

private:
    Task<> Replace(Request request);
    Task<> ShowInternal(Request request) override;
    void ObserveCompletion(UIModel& model, UIModelComponent& component) override;

    std::shared_ptr<UIModel> _model;
};

} // namespace Core::UI
