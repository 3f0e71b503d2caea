#pragma once

#include "app/Core.Triggers/TriggerData.h"
#include "foundation/Core.Common/AssetReference.h"

namespace Game::Tutorial {

class TutorialScriptDescriptor;
/// A tutorial's key in the profile.
using TutorialScriptReference = AssetReference<TutorialScriptDescriptor>;

/// The settings of one script. They derive from `TutorialConfigOf`.
class TutorialScriptConfig : public Object {
    ENGINE_TYPE(TutorialScriptConfig, Object)

    void Describe(Fields& field) override { field("Triggers", Triggers); }
    virtual const TypeInfo& ScriptType() const = 0;

    std::vector<TriggerData> Triggers;
};

template <class Script, class Base = TutorialScriptConfig>
class TutorialConfigOf : public Base {
public:
    const TypeInfo& ScriptType() const final { return TypeOf<Script>(); }
};

/// Identifies one tutorial. Its file pins the GUID.
class TutorialScriptDescriptor final : public ReferencedAsset<TutorialScriptReference> {
    ENGINE_TYPE(TutorialScriptDescriptor, Asset)

    void Describe(Fields& field) override {
        field("Config", Config).Polymorphic();
        field("IsBackground", IsBackground);
        field("Context", Context);
    }

    std::shared_ptr<TutorialScriptConfig> Config;
    /// It runs past the action queue, and holds no later tutorial back.
    bool IsBackground = false;
    /// Its end starts the next tutorials even if the state never asked for them.
    bool Context = false;
};

using DescriptorPtr = std::shared_ptr<TutorialScriptDescriptor>;

/// The tutorials of a scene, in the order in which they are considered.
class TutorialsConfig final : public Asset {
    ENGINE_TYPE(TutorialsConfig, Asset)

    void Describe(Fields& field) override { field("Tutorials", Tutorials); }

    std::vector<DescriptorPtr> Tutorials;
};

class TutorialEvent final : public Event {
public:
    /// A run has ended, well or not.
    static constexpr std::string_view COMPLETED = "TutorialEvent.COMPLETED";
    /// No other can follow it. There is no descriptor.
    static constexpr std::string_view COMPLETED_ALL = "TutorialEvent.COMPLETED_ALL";

    explicit TutorialEvent(std::string_view type, DescriptorPtr descriptor = nullptr)
        : Event(type), Descriptor(std::move(descriptor)) {}

    const DescriptorPtr Descriptor;
};

} // namespace Game::Tutorial
