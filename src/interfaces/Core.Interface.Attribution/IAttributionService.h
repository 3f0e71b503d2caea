#pragma once

#include "interfaces/Core.Interface.Analytics/IAnalyticsBackend.h"

namespace Core::Attribution {

/// Hears where the player came from. The data are JSON texts.
class IConversionReceiver {
public:
    virtual ~IConversionReceiver() = default;

    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& data) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

struct AttributionResponse {
    int Status = 0;
    std::string Error;
};

struct AttributionOptions {
    std::string DevKey;
    std::string AppID;
    std::string CustomerUserID;
    bool Debug = false;
    /// Whether it reads what the advert partners' consent dialog has stored.
    bool CollectsConsentFramework = false;
    /// None for a player to whom the consent rule does not apply.
    std::optional<Analytics::AdvertConsent> Consent;
    Ref<IConversionReceiver> Receiver;
};

/// The service that tells which advertising campaign brought the player, and is told what came of it.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    virtual void Start(AttributionOptions options) = 0;
    virtual void SendEvent(const std::string& name, const Analytics::TextValues& values) = 0;

    // The server's answers to the start and to each event; none for one that could not be read.
    Signal<const std::optional<AttributionResponse>&> RequestAnswered;
    Signal<const std::optional<AttributionResponse>&> EventAnswered;
};

} // namespace Core::Attribution
