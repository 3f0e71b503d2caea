#pragma once

#include "engine/assets/Asset.h"
#include "foundation/Core.Common/Common.h"

namespace Core {

BOOST_DEFINE_ENUM_CLASS(Environment, Production, Staging)

/// The base address of each named server, for the environment that the preferences choose.
class ServerConfig final : public Asset, public IInitializable {
    ENGINE_TYPE(ServerConfig, Asset)

    static constexpr std::string_view KEY = "System.Environment";

    void Describe(Fields& field) override;
    /// Takes up the stored environment, and hands the mirrors to `Request`.
    void Initialize() override;

    bool Has(std::string_view server) const { return Get(server).has_value(); }
    /// Without a slash at its end. None for a name that has no entry.
    std::optional<std::string> Get(std::string_view server) const;

    Environment GetEnvironment() const { return _environment; }
    /// For this run only.
    void Setup(Environment environment) { _environment = environment; }
    /// For this run and later ones.
    void Set(Environment environment);
    /// Back to production.
    void Unset();

private:
    struct URLConfig {
        void Describe(Fields& field);

        std::string server;
        std::string production;
        std::string staging;
    };

    struct DomainConfig {
        void Describe(Fields& field);

        std::string domain;
        std::vector<std::string> mirrors;
    };

    std::vector<URLConfig> _urls;
    std::vector<DomainConfig> _domains;
    Environment _environment = Environment::Production;
};

} // namespace Core
