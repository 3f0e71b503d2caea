#pragma once

#include "ui/Core.UI/UIModelComponent.h"

namespace Core::UI {

/// A short message that comes and goes by itself.
class NoticeModel : public UIModel {
protected:
    using UIModel::UIModel;
};

template <std::derived_from<NoticeModel> TModel>
using NoticeOf = UIComponentOf<TModel>;

} // namespace Core::UI
