/*
 * Defines the base types from which an extended pack derives its configuration, record, record
 * profile and model. `ECModel` ties a configuration and a record type to `ECTracker`, and offers
 * the pack's asset reference through `IECModel`.
 */
#pragma once

#include "liveops/Game.ExportedContent/ContentModel.h"
#include "liveops/Game.ExportedContent/ContentProfile.h"

namespace Game::ExtendedContent {

using namespace ExportedContent;

// Declared early because `ECReference` names the class, and the class in turn returns an
// `ECReference`.
class ECConfig;
using ECReference = AssetReference<ECConfig>;

class ECConfig : public ContentConfig {
    ENGINE_TYPE(ECConfig, ContentConfig)

    ECReference Reference() const { return ECReference(Guid()); }
};

class ECRecord : public ContentRecord {
    ENGINE_TYPE(ECRecord, ContentRecord)

    using ContentRecord::ContentRecord;
};

// Adds no members; its distinct type is what keeps these profiles apart from those of other kinds.
class IECRecordProfile : public IContentRecordProfile {};

/// Base of a pack type's record profile. It keeps every record.
template <std::derived_from<ECRecord> T>
using ECProfileOf = ContentRecordProfile<T, IECRecordProfile>;

class ECTracker : public ContentTracker {
public:
    // The step "start" becomes "ec_start".
    std::string GetEvent(std::string_view step) const final { return fmt::format("ec_{}", step); }
};

class IECModel {
public:
    virtual ~IECModel() = default;

    virtual ECReference Reference() const = 0;
};

/// Base of a pack type's model.
template <std::derived_from<ECConfig> TConfig, std::derived_from<ECRecord> TRecord>
class ECModel : public ContentModelOf<TConfig, TRecord, ECTracker>, public IECModel {
public:
    // Needs the configuration, so it throws once the model is disposed.
    ECReference Reference() const final { return this->Config().Reference(); }

protected:
    std::string_view Tag() const final { return "EC"; }
};

} // namespace Game::ExtendedContent
