#pragma once

#include "liveops/Game.ExportedContent/ContentRecordProfile.h"

namespace Game::ExportedContent {

/// One kind of content in the player's profile: a record profile for each of its pack types.
class ContentProfile : public ProfileRecord {
public:
    using RecordProfile = std::shared_ptr<IContentRecordProfile>;

    virtual std::vector<RecordProfile> Profiles() const = 0;
    /// Ignores one of another kind.
    virtual void Add(const RecordProfile& profile) = 0;

    // Null when there is none.
    template <class TProfile>
    std::shared_ptr<TProfile> Get() const {
        return std::dynamic_pointer_cast<TProfile>(Find(Is<TProfile>));
    }

    RecordProfile Get(const TypeInfo& type) const;
    RecordProfile Get(std::string_view className) const;

    /// Makes it if it is missing.
    RecordProfile Fetch(const TypeInfo& type);
    void Clean();

private:
    RecordProfile Find(const std::function<bool(const Object&)>& predicate) const;
};

template <class Interface>
class ContentProfileOf : public ContentProfile {
public:
    void Describe(Fields& field) override { field("_profiles", _profiles).Polymorphic(); }

    std::vector<RecordProfile> Profiles() const final { return {_profiles.begin(), _profiles.end()}; }

    void Add(const RecordProfile& profile) final {
        if (auto own = std::dynamic_pointer_cast<Interface>(profile)) {
            _profiles.push_back(std::move(own));
        }
    }

private:
    std::vector<std::shared_ptr<Interface>> _profiles;
};

} // namespace Game::ExportedContent
