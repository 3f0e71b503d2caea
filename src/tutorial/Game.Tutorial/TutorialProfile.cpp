/*
 * Stores tutorial progress in the profile: finished tutorials, markers, and records of those under
 * way. A running script takes its record through AcquireRecord and writes its step there;
 * CompleteTutorial trades that record for an entry in the finished list.
 */
#include "tutorial/Game.Tutorial/TutorialProfile.h"

namespace Game::Tutorial {

namespace {

void RequireMarker(std::string_view operation, const std::string& marker) {
    if (marker.empty()) {
        throw ArgumentError("[TutorialProfile] {}: Specified marker is null or empty", operation);
    }
}

// Takes out at most one element. Custom records are compared by shared pointer, so a separate
// object with the same content does not match.
template <class T>
void EraseFirst(std::vector<T>& list, const T& element) {
    if (const auto found = std::ranges::find(list, element); found != list.end()) {
        list.erase(found);
    }
}

} // namespace

void TutorialRecord::Describe(Fields& field) {
    field("step", _step);
    field("customRecords", _customRecords).Polymorphic();
}

void TutorialRecord::AddCustomRecord(CustomRecordPtr record) {
    (_customRecords ? *_customRecords : _customRecords.emplace()).push_back(std::move(record));
    SetDirty();
}

void TutorialRecord::RemoveCustomRecord(const CustomRecordPtr& record) {
    if (!_customRecords) {
        return;
    }
    EraseFirst(*_customRecords, record);
    // Removing the last record drops the list itself, so the field is unset again, as before the
    // first AddCustomRecord.
    if (_customRecords->empty()) {
        _customRecords.reset();
    }
    SetDirty();
}

void TutorialProfile::Describe(Fields& field) {
    field("Completed", _completed);
    field("Markers", _markers);
    field("Records", _records);
}

void TutorialProfile::AddMarker(const std::string& marker) {
    RequireMarker("AddMarker", marker);
    // Adding a marker that is already there does not mark the profile as changed.
    if (_markers.insert(marker)) {
        SetDirty();
    }
}

bool TutorialProfile::HasMarker(const std::string& marker) const {
    RequireMarker("HasMarker", marker);
    return _markers.contains(marker);
}

std::shared_ptr<TutorialRecord> TutorialProfile::TryGetRecord(const TutorialScriptReference& reference) const {
    const auto* record = _records.Find(reference);
    return record ? *record : nullptr;
}

std::shared_ptr<TutorialRecord> TutorialProfile::AcquireRecord(const TutorialScriptReference& reference) {
    // A missing key first gets a null entry; holding it by reference lets the new record below
    // land in the map.
    auto& record = _records[reference];
    if (!record) {
        record = std::make_shared<TutorialRecord>();
    }
    return record;
}

bool TutorialProfile::IsCompleted(const TutorialScriptReference& reference) const {
    return std::ranges::find(_completed, reference) != _completed.end();
}

// A lesson completed again (completing every lesson after one was finished) is listed once, so that a reset starts it
// over; an older profile may list one twice, and a reset takes every copy.
void TutorialProfile::CompleteTutorial(const TutorialScriptReference& reference) {
    if (!IsCompleted(reference)) {
        _completed.push_back(reference);
    }
    // Done even for a tutorial already listed, so no saved step outlives completion and a later
    // restart begins at the first step.
    _records.erase(reference);
    SetDirty();
}

void TutorialProfile::Remove(const TutorialScriptReference& reference) {
    _records.erase(reference);
    std::erase(_completed, reference);
    SetDirty();
}

void TutorialProfile::RemoveAll() {
    _records.clear();
    _completed.clear();
    SetDirty();
}

} // namespace Game::Tutorial
