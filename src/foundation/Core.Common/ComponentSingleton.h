#pragma once

#include "engine/scene/Entity.h"
#include "foundation/Core.Common/Common.h"

namespace Core {

/// A component of which the first instance stays for the whole run. A later one destroys its own entity.
template <class T>
class ComponentSingleton : public Component {
public:
    /// Null until the first has been created.
    static T* Instance() { return PerRun<Slot>().instance.Get(); }

protected:
    /// Runs only on the instance that stays.
    virtual void Initialize() {}

    void OnCreate() final {
        if (Instance()) {
            Owner().Destroy();
            return;
        }
        PerRun<Slot>().instance = static_cast<T*>(this);
        Owner().KeepAcrossScenes();
        Initialize();
    }

private:
    struct Slot {
        Ref<T> instance;
    };
};

} // namespace Core
