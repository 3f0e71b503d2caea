/*
 * Sends the requests of the A/B-test and campaign service and keeps what they return. The calls
 * that carry a `Body` go through `Post`, which names the environment in the query, and on to
 * `Send`, which finds the address and starts the request. `Prepare` and `Collect` ask `MayQuery`
 * first; the other calls do not. `Collect` fills the list that `BuildControls` searches, so there
 * are no controls for a test until it has been collected. The clean-ups change the shared manifest
 * and store it themselves.
 */
#include "app/Core.Cheats/CheatItems.h"
#include "engine/platform/Preferences.h"
#include "foundation/Core.Common/Constants.h"
#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Common/Server/Request.h"
#include "foundation/Core.Json/Json.h"
#include "liveops/Core.Tovarin/TovarinManager.h"

namespace Core::Tovarin {
namespace {

constexpr std::string_view NoAddress = "the service has no address in ServerConfig, so nothing is sent";

bool Report(std::string_view call, const WebResponse& answer) {
    answer.Succeeded() ? Log::Info("[Tovarin] {} success: {}", call, Excerpt(answer.Body))
                       : Log::Error("[Tovarin] {} failure: {}", call, answer.Error);
    return answer.Succeeded();
}

// An absent section stays absent, and a present one stays present but without entries.
template <class Section>
void Empty(std::optional<Section>& section) {
    if (section) {
        section->clear();
    }
}

} // namespace

/// The JSON object of one call, whose keys go out in the order they are added.
struct TovarinManager::Body {
    // The user's id is set here, so it comes first in the body of every call.
    explicit Body(const IProfileManager& profile) { With("user_id", profile.UserID()); }

    template <class T>
    Body& With(const std::string& key, const T& value) {
        // The value goes through JSON text and back, so that values of different types can share
        // one map, which `Post` then serializes as a whole.
        members.Set(key, JsonValue::Parse(Json::Serialize(value, Formatting::Compact, JsonSettings::Plain())));
        return *this;
    }

    // The flag goes out as lower-case text and not as a JSON boolean: "True" becomes "true" in
    // quotes.
    Body& WithClock() {
        const std::string timewarp = ToLower(Timewarp());
        return With("timestamp", TimeMachine::NowUnixSeconds()).With("useClientTimeAsServer", timewarp);
    }

    OrderedMap<std::string, JsonValue> members;
};

// Outside an admin build the answer is fixed, whatever is stored or given by automation. In an
// admin build a non-empty automation value wins, then the stored preference, then "develop" in a
// debug build or "staging" otherwise.
std::string TovarinManager::Environment() const {
    if (!Constants::Admin()) {
        return "production";
    }
    // The automation environment is injected as optional, so it may be absent; that counts the
    // same as an empty value.
    const std::string given =
        _automationEnvironment ? _automationEnvironment->GetString(AutomationParameters::TOVARIN_ENVIRONMENT) : "";
    return given.empty() ? Preferences::Current().GetString(ENVIRONMENT, Constants::Debug() ? "develop" : "staging")
                         : given;
}

std::string TovarinManager::Timewarp() {
    return Constants::Admin() ? Preferences::Current().GetString(TIMEWARP, "True") : "False";
}

bool TovarinManager::MayQuery() const {
    // This comes first, so a missing address is logged in any build. The conditions below refuse
    // without a log line.
    if (!_serverConfig->Has(Server::Tovarin)) {
        Log::Info("[Tovarin] Skipped: {}", NoAddress);
        return false;
    }
    return Constants::Admin() && Device::IsNetworkReachable() &&
           _serverConfig->GetEnvironment() == Core::Environment::Staging;
}

// The presence of a body decides the method: with one, even an empty one, the request becomes a
// JSON POST.
Task<WebResponse> TovarinManager::Send(std::string_view path, std::optional<std::string> body) const {
    const std::string address = _serverConfig->Get(Server::Tovarin).value_or("");
    if (address.empty()) {
        // The failure comes as a finished answer, so callers treat it like a request that went
        // wrong and need no check of their own.
        return Task<WebResponse>::FromResult({.Error = std::string(NoAddress)});
    }
    Request request(address + std::string(path));
    if (body) {
        request.Method("POST").ContentType("application/json").Data(std::move(*body));
    }
    return request.Execute();
}

// In staging, "/abtest/collect" becomes "/abtest/collect?environment=staging". The name is escaped
// because it may come from a preference or from automation. `Send` is no coroutine and copies the
// path into the address before it returns, so a view of the temporary string is enough here.
Task<WebResponse> TovarinManager::Post(std::string_view path, Body body) const {
    return Send(fmt::format("{}?environment={}", path, Url::Escape(Environment())),
                Json::Serialize(body.members, Formatting::Compact, JsonSettings::Plain()));
}

Task<> TovarinManager::Prepare() {
    if (!MayQuery()) {
        co_return;
    }
    const WebResponse answer = co_await Send("/environments");
    if (!answer.Succeeded()) {
        Log::Error("[Tovarin] Prepare failure: {}/environments - {}", *_serverConfig->Get(Server::Tovarin),
                   answer.Error);
        co_return;
    }
    const auto names = Json::Deserialize<std::vector<std::string>>(answer.Body);
    // The new answer replaces the old names even when it holds no readable list; a failed request
    // has returned above and leaves them alone.
    _environments = names.value_or(std::vector<std::string>());
    Log::Info("[Tovarin] Prepare success: {}", names ? Join(*names, ", ") : "NO environments found!");
}

Task<> TovarinManager::Collect() {
    if (!MayQuery()) {
        co_return;
    }
    const WebResponse answer = co_await Post("/abtest/collect", Body(*_profileManager).WithClock());
    // A failed call keeps the tests of the last collection, while a successful one without a
    // readable list empties them.
    if (Report("AB Test Collect", answer)) {
        _adminABTests = Json::Deserialize<std::vector<ABTest>>(answer.Body).value_or(std::vector<ABTest>());
    }
}

// The arguments are taken by value because the log line reads them after the wait, when a caller's
// own strings may be gone.
Task<bool> TovarinManager::Enforce(std::string id, std::optional<std::string> cohort) {
    const WebResponse answer =
        co_await Post("/abtest/enforce", Body(*_profileManager).With("ab_test", id).With("cohort", cohort).WithClock());
    co_return Report(fmt::format("AB Test Enforce {}:{}", id, cohort.value_or("")), answer);
}

Task<bool> TovarinManager::Acknowledge(ABTest test) {
    const WebResponse answer = co_await Post("/abtest/acknowledge", Body(*_profileManager).With("ab_test", test.ID));
    answer.Succeeded() ? Log::Info("[Tovarin] AB Test Acknowledge success: {}", test.ToString())
                       : Log::Error("[Tovarin] AB Test Acknowledge failure: {} - {}", test.ToString(), answer.Error);
    co_return answer.Succeeded();
}

Task<std::string> TovarinManager::InspectABTests() {
    return Inspect("/abtest/inspect", "AB Test");
}

Task<std::string> TovarinManager::InspectCampaigns() {
    return Inspect("/inspect", "Campaign");
}

// The body keeps the order of the additions: user, platform, version, clock, parameters. `subject`
// is an owned copy because it is read after the wait.
Task<std::string> TovarinManager::Inspect(std::string path, std::string subject) {
    Body body(*_profileManager);
    body.With("platform", std::string(Device::Platform())).With("version", Device::Version());
    body.WithClock().With("parameters", _profileManager->Parameters());
    const WebResponse answer = co_await Post(path, body);
    co_return Report(subject + " Inspect", answer) ? answer.Body : answer.Error;
}

// Works on the manifest and its file alone; the service is not told.
Task<bool> TovarinManager::CleanupCampaigns() {
    Empty(_manifest.LoadableCampaigns);
    Empty(_manifest.ExtendedCampaigns);
    Persist(_manifest);
    co_return true;
}

// The local tests are emptied and stored before the service is asked. If the request then fails,
// they stay emptied, and the result is false.
Task<bool> TovarinManager::CleanupABTests() {
    Empty(_manifest.ABTests);
    _manifest.Parameters.reset();
    Persist(_manifest);
    co_return Report("AB Test Cleanup", co_await Post("/abtest/cleanup", Body(*_profileManager)));
}

Task<bool> TovarinManager::Cleanup(bool deactivate) {
    // This can only switch the service off: false leaves `_active` as it is, and nothing here
    // turns it on again. `Observe` stops at its next check.
    _active = _active && !deactivate;
    // Both results are awaited before they are combined, so the tests are cleaned up whatever the
    // campaigns gave. One follows the other because both write the same file.
    const bool campaigns = co_await CleanupCampaigns();
    const bool tests = co_await CleanupABTests();
    co_return campaigns&& tests;
}

CheatItems TovarinManager::BuildControls(std::string_view id) {
    using namespace Cheats;
    using enum TovarinStatus;

    const auto test = std::ranges::find(_adminABTests, id, &ABTest::ID);
    if (test == _adminABTests.end()) {
        return {};
    }
    CheatItems controls{Titled("Cohort", Make<Text>(test->Cohort.value_or("NOT SET")))};
    // Without a list of cohorts there is nothing to choose from, so the label stands alone.
    if (!test->Cohorts) {
        return controls;
    }
    // The choice is shared because the callbacks run after this method has returned: the dropdown
    // writes it and the button reads it when pressed. It starts as the test's present cohort, so
    // pressing without choosing sends that one, or none if none is set.
    const auto chosen = std::make_shared<std::optional<std::string>>(test->Cohort);
    controls.push_back(Make<Dropdown>(test->Cohort.value_or(""), *test->Cohorts,
                                      [chosen](std::string cohort) { return chosen->emplace(std::move(cohort)); }));

    // A test that has ended shows its status in place of the button. An active one that the
    // current manifest lacks shows "!UNAVAILABLE". Any other can be enforced.
    if (test->Status == COMPLETED || test->Status == DEACTIVATED) {
        controls.push_back(Make<Text>("!" + EnumName(test->Status)));
    } else if (test->Status == ACTIVE && std::ranges::count(_manifest.GetABTests(), id, &ABTest::ID) == 0) {
        controls.push_back(Make<Text>("!UNAVAILABLE"));
    } else {
        // The id is copied, since a later `Collect` replaces the list that `test` points into.
        const auto enforce = [this, chosen, id = test->ID] { EnforceAndRefresh(id, *chosen).Forget(); };
        controls.push_back(Hiding("Enforce", Weakly(this, enforce)));
    }
    return controls;
}

// The refresh has to wait for the enforcement, or it could fetch the state from before it. It runs
// whether or not the call succeeded, and neither of its two parts is waited for.
Task<> TovarinManager::EnforceAndRefresh(std::string id, std::optional<std::string> cohort) {
    co_await Enforce(std::move(id), std::move(cohort));
    Collect().Forget();
    Load().Forget();
}

} // namespace Core::Tovarin
