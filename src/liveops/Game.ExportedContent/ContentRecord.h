#pragma once

#include "interfaces/Core.Interface.Profile/ProfileRecord.h"

namespace Game::ExportedContent {

enum class ContentStatus { Unknown = 0, Initial = 10, Timeout = 100, Applied = 200, Success = 300, Failure = 400 };
BOOST_DESCRIBE_ENUM(ContentStatus, Unknown, Initial, Timeout, Applied, Success, Failure)
void StoredByName(ContentStatus);

/// What the profile keeps of one campaign's pack. A pack type derives its own, with the player's progress in it.
class ContentRecord : public ProfileRecord {
    ENGINE_TYPE(ContentRecord, ProfileRecord)

    explicit ContentRecord(std::string id = {}) : _id(std::move(id)) {}

    void Describe(Fields& field) override;

    /// The campaign's.
    const std::string& ID() const { return _id; }
    ContentStatus Status() const { return _status; }
    bool IsActivated() const { return _activatedTimestamp > 0; }
    bool IsCompleted() const { return _completedTimestamp > 0; }
    bool IsTruncated() const { return _truncatedTimestamp > 0; }
    /// In Unix seconds.
    std::int64_t CompletedTimestamp() const { return _completedTimestamp; }

    virtual void Activate(ContentStatus status);
    virtual void Complete(ContentStatus status);
    /// An override drops what a finished pack no longer needs.
    virtual void Truncate();

private:
    friend class ContentFactory;

    std::string _id;
    std::int64_t _activatedTimestamp = 0;
    std::int64_t _completedTimestamp = 0;
    std::int64_t _truncatedTimestamp = 0;
    ContentStatus _status = ContentStatus::Unknown;
};

} // namespace Game::ExportedContent
