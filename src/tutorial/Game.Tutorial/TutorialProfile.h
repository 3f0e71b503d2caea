#pragma once

#include "interfaces/Core.Interface.Profile/ProfileRecord.h"
#include "tutorial/Game.Tutorial/TutorialsConfig.h"

namespace Game::Tutorial {

/// What a script may keep beside its step.
class ITutorialCustomRecord {
public:
    virtual ~ITutorialCustomRecord() = default;
};

/// How far an unfinished tutorial has come.
class TutorialRecord final : public ProfileRecord {
    ENGINE_TYPE(TutorialRecord, ProfileRecord)

    using CustomRecordPtr = std::shared_ptr<ITutorialCustomRecord>;

    void Describe(Fields& field) override;

    /// The last step entered that is not passive; empty while there is none.
    std::string Step() const { return _step.value_or(""); }
    void SetStep(std::string step) { Set(_step, std::move(step)); }

    std::vector<CustomRecordPtr> CustomRecords() const {
        return _customRecords.value_or(std::vector<CustomRecordPtr>());
    }
    void AddCustomRecord(CustomRecordPtr record);
    void RemoveCustomRecord(const CustomRecordPtr& record);

private:
    std::optional<std::string> _step;
    std::optional<std::vector<CustomRecordPtr>> _customRecords;
};

class TutorialProfile final : public ProfileRecord {
    ENGINE_TYPE(TutorialProfile, ProfileRecord)

    using RecordMap = OrderedMap<TutorialScriptReference, std::shared_ptr<TutorialRecord>>;

    void Describe(Fields& field) override;

    // An empty marker is an `ArgumentError`.
    const OrderedSet<std::string>& Markers() const { return _markers; }
    void AddMarker(const std::string& marker);
    bool HasMarker(const std::string& marker) const;

    const RecordMap& Records() const { return _records; }
    /// Null when there is none.
    std::shared_ptr<TutorialRecord> TryGetRecord(const TutorialScriptReference& reference) const;
    std::shared_ptr<TutorialRecord> AcquireRecord(const TutorialScriptReference& reference);

    bool IsCompleted(const TutorialScriptReference& reference) const;
    /// Lists it, even a second time, and drops its record.
    void CompleteTutorial(const TutorialScriptReference& reference);
    /// Drops its record and one of its listings.
    void Remove(const TutorialScriptReference& reference);
    /// The markers stay.
    void RemoveAll();

private:
    std::vector<TutorialScriptReference> _completed;
    OrderedSet<std::string> _markers;
    RecordMap _records;
};

} // namespace Game::Tutorial
