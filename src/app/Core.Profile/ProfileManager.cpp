#include "app/Core.Profile/ProfileManager.h"

#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/tasks/Waits.h"
#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "foundation/Core.Common/Constants.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Json/Json.h"

namespace Core {
namespace {

/// For the cloud to finish deleting its copy.
constexpr double ResetGraceSeconds = 3;

} // namespace

void ProfileManager::Inject(Injector& in) {
    in.Optional(_remoteStorage);
}

void ProfileManager::Subscribe(Handlers& on) {
    // Last, so that what the other handlers change is saved too.
    on(ApplicationEventSignal::QUIT, &ProfileManager::Flush, std::numeric_limits<int>::max());
    // A game in the background may be killed without another frame. Last here too: a push, which numbers the profile
    // before it writes it, has then written what it took, and nothing is written twice.
    on(ApplicationEventSignal::PAUSE, &ProfileManager::FlushChanges, std::numeric_limits<int>::max());
}

void ProfileManager::Initialize(std::shared_ptr<Profile> profile) {
    Log::Info("[Profile] Initialize: {}", Require(profile).UserID());
    _profile = std::move(profile);
    _active = true;
}

void ProfileManager::Save() {
    BeginSave();
}

std::optional<std::int64_t> ProfileManager::BeginSave() {
    if (!_profile || IsWriting()) {
        _dirty = true;
        return std::nullopt;
    }

    const auto now = Truncate<std::int64_t>(Time::Elapsed());
    _profile->SetTimespend(WrappingAdd(_profile->Timespend(), now - std::exchange(_stamp, now)));
    ProfileRecord::Reset();
    _dirty = false;
    if (!_active) {
        return std::nullopt;
    }

    try {
        ++_saveCount;
        _writing =
            _writer->Begin(Json::Serialize(*_profile, Constants::Debug() ? Formatting::Indented : Formatting::Compact));
        return _writing;
    } catch (...) {
        _dirty = true;
        Log::Exception();
    }
    return std::nullopt;
}

bool ProfileManager::IsWriting() {
    const bool writing = _writer->IsWriting();
    TakeIn();
    return writing;
}

void ProfileManager::JoinWriter() {
    _writer->Join();
    TakeIn();
}

void ProfileManager::TakeIn() {
    if (_takenIn < _writing && !_writer->IsWriting()) {
        _takenIn = _writing;
        _dirty = _dirty || !_writer->HasWritten(_writing);
    }
}

bool ProfileManager::Flush() {
    JoinWriter();
    Save();
    JoinWriter();
    return _active && !_dirty;
}

bool ProfileManager::FlushChanges() {
    JoinWriter();
    if (_dirty || ProfileRecord::Dirty()) {
        Save();
        JoinWriter();
    }
    return _active && !_dirty;
}

Task<> ProfileManager::WhenIdle() {
    // Ordinary saves wait meanwhile, or one could start in each frame just as the last ends.
    ++_waiting;
    const Finally done([this] { --_waiting; });
    while (IsWriting()) {
        co_await NextFrame();
    }
}

std::optional<std::int64_t> ProfileManager::StartWriting() {
    if (!_profile || !_active || IsWriting()) {
        return std::nullopt;
    }
    return BeginSave();
}

Task<bool> ProfileManager::Written(std::int64_t writer) {
    return _writer->Written(writer);
}

void ProfileManager::LateTick() {
    if (_profile && _waiting == 0 && !IsWriting() && (_dirty || ProfileRecord::Dirty())) {
        Save();
    }
}

bool ProfileManager::Deactivate() {
    JoinWriter();
    return std::exchange(_active, false);
}

void ProfileManager::Cleanup() {
    Persistence::DeleteDirectoryContent({});
}

Task<> ProfileManager::ResetProfile() {
    if (std::exchange(_resetting, true)) {
        co_return;
    }
    const Finally done([this] { _resetting = false; });
    const std::shared_ptr<Profile> profile = _profile;
    Require(profile).Removed = true;
    const bool wasActive = Deactivate();
    // Were this device's files deleted while the cloud keeps its copy, the next start online would bring it back.
    if (_remoteStorage && !co_await _remoteStorage->Delete()) {
        Log::Error("[Profile] Reset failed, nothing is deleted: the cloud's copy could not be deleted");
        profile->Removed = false;
        _active = wasActive;
        _dirty = true;
        co_return;
    }
    co_await Delay(ResetGraceSeconds);
    Cleanup();
    Application::Current().Quit();
}

std::vector<CheatList> ProfileManager::Cheats() {
    using namespace Cheats;
    const auto copy = [this] { Platform::Current().WriteClipboard(Json::Serialize(_profile, Formatting::Indented)); };
    const auto reset = [this] { ResetProfile().Forget(); };
    return {{"!General", {Row("Profile", {Make<Button>("Copy", copy), Make<Button>("Reset", reset)})}}};
}

} // namespace Core
