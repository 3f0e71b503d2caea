#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::Items {
class ItemReference;
}

namespace Game::Consumes {

/// `None` means that this consumer does not take the item now.
BOOST_DEFINE_ENUM_CLASS(ResultType, None, Success, Failure, Cancel)

struct ItemConsumeResult {
    ResultType Result = ResultType::None;
    /// The key of a message for the player; it may be empty.
    std::string Value;
};

/// Whoever puts a booster to use, and spends it.
class IItemConsumer {
public:
    virtual ~IItemConsumer() = default;

    virtual Task<ItemConsumeResult> TryApplyItem(Items::ItemReference itemReference) = 0;
};

class IItemConsumptionController {
public:
    virtual ~IItemConsumptionController() = default;

    virtual void RegisterConsumer(Ref<IItemConsumer> consumer) = 0;
};

} // namespace Game::Consumes
