/*
 * Animates a text notice through its whole life. ShowInitiation sets the text, the offset and the
 * hidden starting pose, ShowCompletion slides it in and then asks for it to be hidden, and
 * HideInitiation slides it out. Both slides add the same offset, so it has to be set first.
 */
#include "ui/Core.UI/Notices/TextNotice.h"

#include "engine/tween/EntityTweens.h"
#include "foundation/Core.Common/Extensions/EntityExtensions.h"

namespace Core::UI {

void TextNotice::Describe(Fields& field) {
    field("_locale", _locale);
    field("_group", _group);
    field("_showYPosition", _showYPosition);
    field("_hideYPosition", _hideYPosition);
    field("_targetYPosition", _targetYPosition);
    field("_appearMoveSeconds", _appearMoveSeconds);
    field("_appearFadeSeconds", _appearFadeSeconds);
    field("_disappearMoveSeconds", _disappearMoveSeconds);
    field("_disappearFadeSeconds", _disappearFadeSeconds);
    field("_soundShow", _soundShow);
}

void TextNotice::Inject(Injector& in) {
    in.Optional(_audioManager);
}

Task<> TextNotice::ShowInitiation(CancellationToken) {
    _locale->UpdateKey(Model().Text);
    const RectTransform* near = Model().Near ? Model().Near->FindRect() : nullptr;
    // Cancels out the target height, so the notice rests on the entity's centre: a centre at -40
    // with a target of 100 gives -140, and 100 - 140 is -40.
    _offset = near ? TransformBoundsTo(near, Owner()).Center().y - _targetYPosition : 0;
    _group->Owner().SetLocalPosition(Vec3(0, _showYPosition + _offset, 0));
    _group->SetAlpha(0);
    if (_audioManager) {
        _audioManager->PlaySound(_soundShow);
    }
    return {};
}

Task<> TextNotice::ShowCompletion(CancellationToken token) {
    co_await Slide(_targetYPosition, _appearMoveSeconds, 1, _appearFadeSeconds)
        .SetEase(Ease::OutBack)
        .Wait(token, OnCancel::Complete);
    // A cancelled wait completes the slide, but whoever cancelled it decides what follows. The
    // hide is not awaited, so showing ends here.
    if (!token.IsCancelled()) {
        Hide().Forget();
    }
}

Task<> TextNotice::HideInitiation(CancellationToken token) {
    return Slide(_hideYPosition, _disappearMoveSeconds, 0, _disappearFadeSeconds)
        .SetEase(Ease::InBack)
        .Wait(token, OnCancel::Complete);
}

Tween TextNotice::Slide(float y, float moveSeconds, float alpha, float fadeSeconds) const {
    // Move and fade start together, and the longer one sets the length: 1.5 seconds for the
    // default entrance. The fade starts from the present alpha, so hiding early causes no jump.
    return Sequence()
        .Append(TweenLocalPosition(_group->Owner(), {0, y + _offset, 0}, moveSeconds))
        .Join(
            Tween::Between(_group->Alpha(), alpha, fadeSeconds, [group = _group](float now) { group->SetAlpha(now); }))
        .SetTarget(_group);
}

} // namespace Core::UI
