#pragma once

#include "liveops/Game.ExportedContent/ContentProfile.h"

namespace Game::LoadableContent {

using namespace ExportedContent;

class LCRecord : public ContentRecord {
    ENGINE_TYPE(LCRecord, ContentRecord)

    using ContentRecord::ContentRecord;
};

class ILCRecordProfile : public IContentRecordProfile {};

/// Truncates the record if it was completed within the last year, and has not been truncated yet.
void TruncateIfDue(ContentRecord& record);

/// Base of a pack type's record profile, which is named after its supertype: "HalloweenProfile".
template <std::derived_from<LCRecord> T>
class LCProfileOf : public ContentRecordProfile<T, ILCRecordProfile> {
public:
    /// So many records are kept. A campaign whose record was dropped can run again.
    static constexpr int LIMIT = 10;

    void Clean() override {
        for (const auto& record : this->Records | std::views::reverse) {
            if (record) {
                TruncateIfDue(*record);
            }
        }
    }

protected:
    void Erase() override {
        if (std::ssize(this->Records) > LIMIT) {
            this->Records.erase(this->Records.begin(), this->Records.end() - LIMIT);
        }
    }
};

class LCProfile final : public ContentProfileOf<ILCRecordProfile> {
    ENGINE_TYPE(LCProfile, ContentProfileOf<ILCRecordProfile>)
};

} // namespace Game::LoadableContent
