/*
 * Keeps the journal of sessions in step with the application's life and writes it after each
 * change. Pausing or quitting closes the running session, and resuming continues it or opens
 * another, depending on the length of the break. The last entry is the current one, and all
 * methods rely on that. `Setup` sets `_active`; without it the handlers do nothing.
 */
#include "services/Core.Analytics/SessionManager.h"

#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "foundation/Core.Common/Period.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Json/Json.h"

namespace Core::Analytics {
namespace {

constexpr std::int64_t LongestBreakSeconds = 300;
constexpr double KeepAliveSeconds = 30;

std::vector<Session> LoadJournal() {
    return Persistence::LoadStored<std::vector<Session>>(SessionManager::SESSION_FILE,
                                                         Persistence::LoadChecked(SessionManager::SESSION_FILE))
        .value_or(std::vector<Session>());
}

} // namespace

void Session::Describe(Fields& field) {
    field("ID", ID);
    field("From", From);
    field("Live", Live);
    field("Till", Till);
    field("Duration", Duration);
    field("Status", Status);
}

// Moves `Live` to `now` and adds the distance: from 1000 to 1030 adds 30. Calling it again at once
// adds nothing.
void Session::Advance(std::int64_t now) {
    Duration += now - std::exchange(Live, now);
}

void SessionManager::Subscribe(Handlers& on) {
    on(ApplicationEventSignal::PAUSE, &SessionManager::CrownSession);
    on(ApplicationEventSignal::QUIT, &SessionManager::CrownSession);
    on(ApplicationEventSignal::RESUME, &SessionManager::ResumeSession);
    on(ApplicationEventSignal::RESTART, &SessionManager::OnApplicationRestart);
    on(ApplicationEventSignal::CLEANUP, &SessionManager::Cleanup);
}

Task<bool> SessionManager::Setup() {
    _active = true;
    _sessions = LoadJournal();
    for (Session& session : _sessions) {
        // An entry still open here belongs to an earlier run. This has to come before
        // `OpenSession`, or the new session would be marked too.
        if (session.Status == Session::OPEN) {
            session.Till = TimeMachine::NowUnixSeconds();
            session.Status = Session::UNCLOSED;
        }
    }
    OpenSession();
    KeepAlive().Forget();
    co_return true;
}

// The pointer leads into the vector, so fetch it again after anything that may add or remove
// sessions.
Session* SessionManager::Running() {
    return _active && !_sessions.empty() && _sessions.back().Status == Session::OPEN ? &_sessions.back() : nullptr;
}

void SessionManager::OpenSession() {
    const std::int64_t now = TimeMachine::NowUnixSeconds();
    PeriodExtensions::SetSessionTimestamp(now);
    // The ID follows the last entry's, so an empty journal starts at 1. Trimming in `Persist`
    // keeps the newest entries and so does not disturb the count.
    _sessions.push_back({.ID = WrappingAdd(SessionID(), 1), .From = now, .Live = now});
    Persist();
}

void SessionManager::CrownSession() {
    if (Session* session = Running()) {
        session->Advance(TimeMachine::NowUnixSeconds());
        session->Till = session->Live;
        session->Status = Session::CLOSED;
        Persist();
    }
}

void SessionManager::ResumeSession() {
    if (!_active) {
        return;
    }
    const std::int64_t now = TimeMachine::NowUnixSeconds();
    // After a pause at 1000, returning at 1300 continues the session and 1301 opens a new one.
    if (_sessions.empty() || now - _sessions.back().Till > LongestBreakSeconds) {
        OpenSession();
        return;
    }
    Session& last = _sessions.back();
    // `Till` and `Status` fall back to their defaults, which reopens the session. `Live` restarts
    // at `now`, so the break is not counted as played.
    last = {.ID = last.ID, .From = now, .Live = now, .Duration = last.Duration};
    Persist();
}

void SessionManager::OnApplicationRestart() {
    if (_active) {
        CrownSession();
        OpenSession();
    }
}

void SessionManager::Cleanup() {
    if (_active) {
        // With no entry left, `Running` gives null and `KeepAlive` does not write the file again
        // until a new session opens.
        _sessions.clear();
        Persistence::Delete(SESSION_FILE);
    }
}

Task<> SessionManager::KeepAlive() {
    while (true) {
        co_await Delay(KeepAliveSeconds);
        // Looked up after each wait, since the session may have closed meanwhile. Saving here
        // keeps most of the duration if the run ends abruptly.
        if (Session* session = Running()) {
            session->Advance(TimeMachine::NowUnixSeconds());
            _analytics->LogEvent("session_alive");
            Persist();
        }
    }
}

void SessionManager::Persist() {
    if (std::ssize(_sessions) > LIMIT) {
        // With 101 entries, the oldest one goes.
        _sessions.erase(_sessions.begin(), _sessions.end() - LIMIT);
    }
    // The first failure's own cause is logged by `Persistence`.
    if (!Persistence::Save(SESSION_FILE, Json::Serialize(_sessions))) {
        Log::Error("[Session] Persist Exception (FileError) - {} could not be written", SESSION_FILE);
    }
}

} // namespace Core::Analytics
