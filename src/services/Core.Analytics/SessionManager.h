#pragma once

#include "app/Core.Setup/ISetupable.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"

namespace Core::Analytics {

/// Times are Unix seconds on the game's clock.
struct Session {
    static constexpr const char* OPEN = "open";
    static constexpr const char* CLOSED = "closed";
    /// Its run ended without a pause or a quit.
    static constexpr const char* UNCLOSED = "unclosed";

    void Describe(Fields& field);

    /// Counts the time since `Live` as played.
    void Advance(std::int64_t now);

    int ID = 0;
    /// When it opened or last continued.
    std::int64_t From = 0;
    /// Up to when `Duration` is counted.
    std::int64_t Live = 0;
    /// 0 while it is open.
    std::int64_t Till = 0;
    std::int64_t Duration = 0;
    std::string Status = OPEN;
};

/// Keeps the journal of play sessions. A short stay in the background does not end one.
class SessionManager final : public Object, public ISetupable {
    ENGINE_TYPE(SessionManager, Object)

    static constexpr int LIMIT = 100;
    static constexpr std::string_view SESSION_FILE = "Sessions.json";

    void Inject(Injector& in) override { in(_analytics); }
    void Subscribe(Handlers& on) override;

    SetupAttribute Attribute() const override { return {.Grant = {SetupID::Session}}; }
    Task<bool> Setup() override;

    /// 0 while the journal is empty.
    int SessionID() const { return _sessions.empty() ? 0 : _sessions.back().ID; }
    /// From now on the journal is neither changed nor written.
    void Deactivate() { _active = false; }

private:
    /// Null unless the last one is open.
    Session* Running();
    void OpenSession();
    void CrownSession();
    void ResumeSession();
    void OnApplicationRestart();
    void Cleanup();
    Task<> KeepAlive();
    void Persist();

    Ref<IAnalytics> _analytics;
    std::vector<Session> _sessions;
    bool _active = false;
};

} // namespace Core::Analytics
