#pragma once

#include "interfaces/Core.Interface.Profile/ProfileRecord.h"

namespace Game::CoreKernel::TintroveCore {

/// What a player is offered, or shown, only once.
class TintroveCoreProfile final : public ProfileRecord {
    ENGINE_TYPE(TintroveCoreProfile, ProfileRecord)

    void Describe(Fields& field) override {
        field("LoseFreeRevived", _loseFreeRevived);
        field("RareTutorial", _rareTutorial);
        field("FreeRestartTutorial", _freeRestartTutorial);
    }

    /// The free revive has been offered, whether or not it was taken.
    bool LoseFreeRevived() const { return _loseFreeRevived; }
    void SetLoseFreeRevived(bool value) { Set(_loseFreeRevived, value); }

    /// A rare prize has been won and shown.
    bool RareTutorial() const { return _rareTutorial; }
    void SetRareTutorial(bool value) { Set(_rareTutorial, value); }

    /// The free retry has been offered.
    bool FreeRestartTutorial() const { return _freeRestartTutorial; }
    void SetFreeRestartTutorial(bool value) { Set(_freeRestartTutorial, value); }

private:
    bool _loseFreeRevived = false;
    bool _rareTutorial = false;
    bool _freeRestartTutorial = false;
};

} // namespace Game::CoreKernel::TintroveCore
