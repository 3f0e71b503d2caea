#pragma once

namespace Core::LiveOps {

class IBankLoader {
public:
    virtual ~IBankLoader() = default;

    /// Adds what the backend's store holds to the shop's products and extra items.
    virtual void RequestStoreProducts() = 0;
};

} // namespace Core::LiveOps
