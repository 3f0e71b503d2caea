#pragma once

#include "interfaces/Core.Interface.Profile/Profile.h"

namespace Core {

/// Brings the text of an older profile into a shape that can be read.
class IProfileJsonMigration {
public:
    virtual ~IProfileJsonMigration() = default;

    virtual Task<JsonValue> Migrate(JsonValue tree) = 0;
    virtual Task<std::string> Migrate(std::string text) = 0;
};

/// Brings an older profile up to date once it has been read.
class IProfileDataMigration {
public:
    virtual ~IProfileDataMigration() = default;

    virtual Task<std::shared_ptr<Profile>> Migrate(std::shared_ptr<Profile> profile) = 0;
};

/// Thrown by a step to start the player afresh, with only the install version kept.
class ForceWipeProgressException final : public Error {
public:
    explicit ForceWipeProgressException(Core::Version version)
        : Error("Migration: force wipe for {}", version.ToString()), Version(version) {}

    Core::Version Version;
};

/// Steps by ascending version. Each runs on the profiles that an earlier version wrote.
template <class T>
using MigrationSteps = std::vector<std::pair<Version, std::function<Task<T>(T)>>>;

class ProfileJsonMigration final : public Object, public IProfileJsonMigration {
public:
    explicit ProfileJsonMigration(MigrationSteps<JsonValue> steps = {}) : _migrations(std::move(steps)) {}

    Task<JsonValue> Migrate(JsonValue tree) override;
    Task<std::string> Migrate(std::string text) override;

private:
    MigrationSteps<JsonValue> _migrations;
};

class ProfileDataMigration final : public Object, public IProfileDataMigration {
public:
    explicit ProfileDataMigration(MigrationSteps<std::shared_ptr<Profile>> steps = {})
        : _migrations(std::move(steps)) {}

    Task<std::shared_ptr<Profile>> Migrate(std::shared_ptr<Profile> profile) override;

    /// The step that wipes the progress.
    static Task<std::shared_ptr<Profile>> ResetProgress(std::shared_ptr<Profile> profile);

private:
    MigrationSteps<std::shared_ptr<Profile>> _migrations;
};

} // namespace Core
