/*
 * Chooses between the production and staging addresses of named servers by a stored preference.
 * `Initialize` has to run before requests to the mirrored domains are constructed, as they look up
 * their mirrors only then.
 */
#include "foundation/Core.Common/Server/ServerConfig.h"

#include "engine/platform/Preferences.h"
#include "foundation/Core.Common/Server/Request.h"

namespace Core {

void ServerConfig::Describe(Fields& field) {
    field("_urls", _urls);
    field("_domains", _domains);
}

void ServerConfig::URLConfig::Describe(Fields& field) {
    field("_server", server);
    field("_production", production);
    field("_staging", staging);
}

void ServerConfig::DomainConfig::Describe(Fields& field) {
    field("_domain", domain);
    field("_mirrors", mirrors);
}

void ServerConfig::Initialize() {
    // Only the exact name "Staging" selects staging; any other stored text means production. `Set`
    // writes the names that are compared here.
    const bool isStaging = Preferences::Current().GetString(KEY, EnumName(_environment)) == "Staging";
    Setup(isStaging ? Environment::Staging : Environment::Production);
    for (const DomainConfig& config : _domains) {
        Request::Setup(config.domain, config.mirrors);
    }
}

std::optional<std::string> ServerConfig::Get(std::string_view server) const {
    // The first entry wins when a name occurs twice.
    const auto found = std::ranges::find(_urls, server, &URLConfig::server);
    if (found == _urls.end()) {
        return std::nullopt;
    }
    return _environment == Environment::Staging ? found->staging : found->production;
}

void ServerConfig::Set(Environment environment) {
    Preferences::Current().SetString(KEY, EnumName(environment));
    Setup(environment);
}

void ServerConfig::Unset() {
    // With the key gone, the next run falls back to its default.
    Preferences::Current().Delete(KEY);
    Setup(Environment::Production);
}

} // namespace Core
