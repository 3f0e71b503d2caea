/*
 * Saves the player's consent state as a profile record, which starts as `AcceptanceRequired`.
 */
#pragma once

#include "interfaces/Core.Interface.Profile/ProfileRecord.h"

namespace Core::GDPR {

// `GDPRManager::Setup` treats the last two as settled; the first two lead on to the provider or
// the dialog.
enum class ConsentState { Unknown, AcceptanceRequired, DoesNotApply, Accepted };

class GDPRProfile final : public ProfileRecord {
    ENGINE_TYPE(GDPRProfile, ProfileRecord)

    void Describe(Fields& field) override { field("State", _state); }

    ConsentState State() const { return _state; }
    /// `Accepted` is final.
    void SetState(ConsentState state) {
        // `DoesNotApply` can still become `Accepted`, but not the reverse.
        if (_state != ConsentState::Accepted) {
            Set(_state, state);
        }
    }

private:
    ConsentState _state = ConsentState::AcceptanceRequired;
};

} // namespace Core::GDPR
