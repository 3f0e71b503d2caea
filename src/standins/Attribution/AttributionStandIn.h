#pragma once

#include "interfaces/Core.Interface.Attribution/IAttributionService.h"
#include "standins/Common/Journal.h"
#include "standins/Common/StandIn.h"

namespace StandIns {

/// Writes what it receives to "attribution.jsonl", but never the key.
class AttributionStandIn final : public StandIn, public Attribution::IAttributionService {
public:
    /// What it tells the game of where the player came from.
    std::string ConversionData = R"({"af_status": "Organic"})";

    const Path& File() const { return _journal.File(); }

    void Start(Attribution::AttributionOptions options) override;
    void SendEvent(const std::string& name, const Analytics::TextValues& values) override;

private:
    Task<> AnswerStart(Ref<Attribution::IConversionReceiver> receiver);
    Task<> AnswerEvent();
    Attribution::AttributionResponse Response() const;

    Journal _journal{"attribution"};
};

} // namespace StandIns
