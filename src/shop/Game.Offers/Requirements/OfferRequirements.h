#pragma once

#include "app/Core.Requirements/Requirement.h"
#include "foundation/Core.Common/Period.h"
#include "shop/Game.Offers/OfferProfile.h"

namespace Game::Offers {

/// A requirement about the records of one offer. "The latest record" is its newest one that `Predicate` accepts.
class IRequirementOffer {
public:
    virtual ~IRequirementOffer() = default;

    virtual const OfferReference& Reference() const = 0;
    virtual bool Predicate(const OfferRecord& record) const = 0;
};

template <class T>
class RequirementOfferOf : public Requirement<T>, public IRequirementOffer {
public:
    void Describe(Fields& field) override {
        Requirement<T>::Describe(field);
        field("Reference", _reference).Order(QualifierOrder);
    }

    const OfferReference& Reference() const final { return _reference; }
    bool Predicate(const OfferRecord&) const override { return true; }

private:
    OfferReference _reference;
};

/// About the records within a period, which looks back from now.
template <class T>
class RequirementOfferPeriodOf : public RequirementOfferOf<T> {
public:
    void Describe(Fields& field) override {
        RequirementOfferOf<T>::Describe(field);
        field("Period", Period).Order(QualifierOrder);
    }

    std::string Parameter() const override { return RequirementOfferOf<T>::Parameter() + "_" + EnumName(Period); }

    Core::Period Period = Core::Period::Undefined;

protected:
    /// Whether the time stamp is less than the period's length ago.
    bool Within(std::int64_t timestamp) const;
};

/// Whether a copy of the offer is live.
class RequirementOfferActive final : public RequirementOfferOf<bool> {
    ENGINE_TYPE(RequirementOfferActive, RequirementOfferOf)

    bool Predicate(const OfferRecord& record) const override { return !record.IsFulfill(); }
};

// Seconds since the latest record's time stamp; as many as now when there is none.

class RequirementOfferProduceTimeout final : public RequirementOfferOf<std::int64_t> {
    ENGINE_TYPE(RequirementOfferProduceTimeout, RequirementOfferOf)
};

class RequirementOfferDisplayTimeout final : public RequirementOfferOf<std::int64_t> {
    ENGINE_TYPE(RequirementOfferDisplayTimeout, RequirementOfferOf)
};

class RequirementOfferFulfillTimeout final : public RequirementOfferOf<std::int64_t> {
    ENGINE_TYPE(RequirementOfferFulfillTimeout, RequirementOfferOf)

    bool Predicate(const OfferRecord& record) const override { return record.IsFulfill(); }
};

/// Since the offer last ended well: bought out, by a success trigger, or applied.
class RequirementOfferSuccessTimeout final : public RequirementOfferOf<std::int64_t> {
    ENGINE_TYPE(RequirementOfferSuccessTimeout, RequirementOfferOf)

    bool Predicate(const OfferRecord& record) const override;
};

/// Since the offer last ended badly or ran out.
class RequirementOfferFailureTimeout final : public RequirementOfferOf<std::int64_t> {
    ENGINE_TYPE(RequirementOfferFailureTimeout, RequirementOfferOf)

    bool Predicate(const OfferRecord& record) const override;
};

// How many copies ended within the period. "Total" also counts the live one.

class RequirementOfferCount final : public RequirementOfferPeriodOf<std::int32_t> {
    ENGINE_TYPE(RequirementOfferCount, RequirementOfferPeriodOf)

    bool Predicate(const OfferRecord& record) const override;
};

class RequirementOfferSuccessCount final : public RequirementOfferPeriodOf<std::int32_t> {
    ENGINE_TYPE(RequirementOfferSuccessCount, RequirementOfferPeriodOf)

    bool Predicate(const OfferRecord& record) const override;
};

class RequirementOfferFailureCount final : public RequirementOfferPeriodOf<std::int32_t> {
    ENGINE_TYPE(RequirementOfferFailureCount, RequirementOfferPeriodOf)

    bool Predicate(const OfferRecord& record) const override;
};

/// The seconds that the live copy has left; 0 when none is live.
class RequirementOfferCountdown final : public RequirementOfferOf<std::int64_t> {
    ENGINE_TYPE(RequirementOfferCountdown, RequirementOfferOf)
};

/// How the offer last ended; `Unknown` when it never did.
class RequirementOfferResult final : public RequirementOfferOf<OfferStatus> {
    ENGINE_TYPE(RequirementOfferResult, RequirementOfferOf)

    bool Predicate(const OfferRecord& record) const override { return record.IsFulfill(); }
};

/// Whether the offer's window was seen within the period.
class RequirementOfferDisplayPeriod final : public RequirementOfferPeriodOf<bool> {
    ENGINE_TYPE(RequirementOfferDisplayPeriod, RequirementOfferPeriodOf)

    bool Predicate(const OfferRecord& record) const override;
};

/// How often the latest copy's window was shown.
class RequirementOfferDisplayCount final : public RequirementOfferOf<std::int32_t> {
    ENGINE_TYPE(RequirementOfferDisplayCount, RequirementOfferOf)
};

} // namespace Game::Offers
