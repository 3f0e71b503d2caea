#pragma once

#include "fx/Core.Audio/AudioConfig.h"
#include "ui/Core.Localization/LocalizationConfig.h"

namespace Game::ExportedContent {

/// The asset at the root of a content pack. A pack type derives its own, which names the type's other classes.
class ContentConfig : public Asset {
    ENGINE_TYPE(ContentConfig, Asset)

    void Describe(Fields& field) override {
        field("_localizationConfig", LocalizationConfig);
        field("_audioConfig", AudioConfig);
        field("_eternal", Eternal);
    }

    virtual const TypeInfo& ProfileType() const = 0;
    virtual const TypeInfo& RecordType() const = 0;
    virtual const TypeInfo& ModelType() const = 0;

    // Either may be null.
    std::shared_ptr<Localization::LocalizationConfig> LocalizationConfig;
    std::shared_ptr<Audio::AudioConfig> AudioConfig;
    /// The pack stays in the cache after its campaign is complete.
    bool Eternal = false;
};

} // namespace Game::ExportedContent
