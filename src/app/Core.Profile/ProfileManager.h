#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "foundation/Core.Common/BackgroundWriter.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "interfaces/Core.Interface.RemoteStorage/IRemoteStorage.h"

namespace Core {

/// Saves late in any frame in which something has changed. The main thread turns the profile into text, and a writer
/// puts that on the disk on a thread of its own; while it writes, further saves wait.
class ProfileManager final : public Object,
                             public IProfileManager,
                             public ICheatProvider,
                             public ILateTickable,
                             public IDisposable {
public:
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    const std::shared_ptr<Profile>& GetProfile() const override { return _profile; }
    void Initialize(std::shared_ptr<Profile> profile) override;
    void Save() override;
    bool Deactivate() override;
    void Cleanup() override;

    /// Late in this frame.
    void RequestSave() { _dirty = true; }
    /// Returns once the profile as it is now has been written, or has failed to be, and gives which.
    bool Flush();
    /// The same, but writes only what has changed since the last write, or waits for a writer.
    bool FlushChanges();
    /// The same in three steps, which leave the main thread free while the disk works. `WhenIdle` ends, in a later
    /// frame if a writer runs, once none does; `StartWriting`, in that same turn, hands the profile as it is then to a
    /// writer, and gives the writer's number, or none when nothing is to be written; `Written` ends once that writer
    /// has finished, and gives whether it wrote the file.
    Task<> WhenIdle();
    std::optional<std::int64_t> StartWriting();
    Task<bool> Written(std::int64_t writer);

    void LateTick() override;
    /// The profile in play is what could be read of a file that held more, such as a record of a kind that the game
    /// does not know. It never outranks the cloud's copy of itself.
    bool IsPartial() const { return _partial && _partial == _profile; }
    void MarkPartial() { _partial = _profile; }
    /// The profile in play was made new in this run, as for a fresh install, rather than read from this device's disk
    /// or taken from the cloud: no play of this device stands behind it yet.
    bool IsMadeInThisRun() const { return _made && _made == _profile; }
    void MarkMadeInThisRun() { _made = _profile; }

    /// How many times the profile has been turned into text for a writer.
    std::int64_t SaveCount() const { return _saveCount; }
    void Dispose() override { JoinWriter(); }
    std::vector<CheatList> Cheats() override;

private:
    /// Also takes in the result of a write that has ended: one that failed leaves the profile to be saved again.
    bool IsWriting();
    void JoinWriter();
    void TakeIn();
    /// Gives the write's number, or none when nothing is written.
    std::optional<std::int64_t> BeginSave();
    Task<> ResetProfile();

    Ref<IRemoteStorage> _remoteStorage;
    std::shared_ptr<Profile> _profile;
    std::shared_ptr<Profile> _partial;
    std::shared_ptr<Profile> _made;
    std::shared_ptr<BackgroundWriter> _writer = std::make_shared<BackgroundWriter>(Profile::FILE_NAME);
    /// Whole seconds of scaled time at the last save.
    std::int64_t _stamp = 0;
    std::int64_t _saveCount = 0;
    /// By the writer's count: the last write of the profile, and the last whose result has been taken in.
    std::int64_t _writing = 0;
    std::int64_t _takenIn = 0;
    /// Those who wait in `WhenIdle`.
    int _waiting = 0;
    bool _dirty = false;
    bool _active = false;
    /// A reset waits for the cloud.
    bool _resetting = false;
};

} // namespace Core
