/*
 * Defines conditions on the player's advert history: how long ago an advert was displayed or
 * watched, and how often within a period. Two templates carry the filter fields, and the concrete
 * classes add only a type of their own. By that type AdvertChecker finds the handler that works
 * out the value from the journal.
 */
#pragma once

#include "adverts/Core.Advert/AdvertJournal.h"
#include "app/Core.Requirements/TypedChecker.h"

namespace Core::Advert {

// T is the type of the measured value: 64-bit seconds for the intervals, int for the counts.
template <class T>
class AdvertRequirement : public Requirement<T> {
public:
    void Describe(Fields& field) override {
        field("AdvertType", Type);
        field("AdvertPlacement", Placement);
        Requirement<T>::Describe(field);
    }

    // Unless it is set, the requirement looks at rewarded adverts only.
    AdvertType Type = AdvertType::Rewarded;
    /// Empty for any.
    std::string Placement;
};

/// One that looks back only so far.
template <class T>
class AdvertPeriodRequirement : public AdvertRequirement<T> {
public:
    void Describe(Fields& field) override {
        field("Period", Within).Order(QualifierOrder);
        AdvertRequirement<T>::Describe(field);
    }

    Period Within = Period::Undefined;
};

// The intervals are the seconds since the latest entry, or since 1970 if there is none.

class RequirementAdvertDisplayInterval final : public AdvertRequirement<std::int64_t> {
    ENGINE_TYPE(RequirementAdvertDisplayInterval, AdvertRequirement<std::int64_t>)
};

class RequirementAdvertWatchInterval final : public AdvertPeriodRequirement<std::int64_t> {
    ENGINE_TYPE(RequirementAdvertWatchInterval, AdvertPeriodRequirement<std::int64_t>)
};

class RequirementAdvertDisplayCount final : public AdvertPeriodRequirement<int> {
    ENGINE_TYPE(RequirementAdvertDisplayCount, AdvertPeriodRequirement<int>)
};

class RequirementAdvertWatchCount final : public AdvertPeriodRequirement<int> {
    ENGINE_TYPE(RequirementAdvertWatchCount, AdvertPeriodRequirement<int>)
};

class AdvertChecker final : public TypedChecker {
public:
    AdvertChecker();

    void Inject(Injector& in) override { in(_keeper); }

private:
    // The handlers read it when they are called, not when the constructor registers them, so it
    // may still be unset at that point but must be injected before the first evaluation.
    Ref<AdvertJournalKeeper> _keeper;
};

} // namespace Core::Advert
