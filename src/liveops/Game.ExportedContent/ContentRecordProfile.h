#pragma once

#include "liveops/Game.ExportedContent/ContentRecord.h"

namespace Game::ExportedContent {

/// The records of one pack type.
class IContentRecordProfile {
public:
    virtual ~IContentRecordProfile() = default;

    /// Null when there is none.
    virtual std::shared_ptr<ContentRecord> Get(std::string_view id) const = 0;
    /// Ignores a record of another pack type, and one whose id is there already.
    virtual void Add(const std::shared_ptr<ContentRecord>& record) = 0;
    virtual void Remove(const std::shared_ptr<ContentRecord>& record) = 0;
    /// Runs when the profile has been loaded.
    virtual void Clean() = 0;
    virtual void Clear() = 0;
};

/// The pack type's class stores `Records` under a key of its choice. `Interface` marks the kind of content.
template <class T, class Interface>
class ContentRecordProfile : public ProfileRecord, public Interface {
public:
    std::shared_ptr<ContentRecord> Get(std::string_view id) const final {
        const auto found =
            std::ranges::find_if(Records, [&](const auto& record) { return record && record->ID() == id; });
        return found == Records.end() ? nullptr : *found;
    }

    void Add(const std::shared_ptr<ContentRecord>& record) final {
        if (const auto own = std::dynamic_pointer_cast<T>(record); own && !Get(own->ID())) {
            Records.push_back(own);
            Erase();
            SetDirty();
        }
    }

    void Remove(const std::shared_ptr<ContentRecord>& record) final {
        if (std::erase(Records, record) > 0) {
            SetDirty();
        }
    }

    void Clean() override {}

    void Clear() final { Set(Records, {}); }

protected:
    /// Enforces a limit, after each addition.
    virtual void Erase() {}

    /// Oldest first. A damaged save can leave nulls in it.
    std::vector<std::shared_ptr<T>> Records;
};

} // namespace Game::ExportedContent
