/*
 * Starts two tweens on a panel, one for position or scale and one for alpha, and returns without
 * waiting. Both last equally long, and the alpha tween carries the completion work. The Out calls
 * also restore the position or scale once the panel has faded, so it is back at rest for the next
 * In.
 */
#include "game/shell/ui/UIAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

using engine::CanvasGroup;
using engine::Ease;
using engine::RectTransform;
using engine::Ref;
using engine::Tweens;
using engine::Vector3;

namespace {
constexpr float kSlide = 50.0f;
constexpr float kZoom = 1.1f;

// realTime has to match the clock of the movement running beside it, or the two would part
// whenever game time is slowed or paused.
engine::Tween& FadeTo(CanvasGroup& group, float alpha, float duration, bool realTime) {
  return Tweens::Fade(group, alpha, duration).SetEase(Ease::InOutSine).SetUnscaled(realTime);
}

void SetY(RectTransform& rt, float y) { rt.SetAnchoredPosition({rt.anchoredPosition().x, y}); }
void SetX(RectTransform& rt, float x) { rt.SetAnchoredPosition({x, rt.anchoredPosition().y}); }
}  // namespace

void UIAnimator::AnimateUIIn(CanvasGroup& group, float startY, std::function<void()> onComplete) {
  RectTransform& rt = RectTransform::Of(group.gameObject());
  group.SetAlpha(0.0f);
  // With startY 0 the panel starts at -50.
  SetY(rt, startY - kSlide);
  Tweens::AnchorPosY(rt, startY, UIInTime).SetEase(Ease::InOutSine).SetUnscaled(true);
  FadeTo(group, 1.0f, UIInTime, true).OnComplete(std::move(onComplete));
}

void UIAnimator::AnimateUIOut(CanvasGroup& group, float startY, std::function<void()> onComplete) {
  RectTransform& rt = RectTransform::Of(group.gameObject());
  Tweens::AnchorPosY(rt, startY - kSlide, UIOutTime).SetEase(Ease::InOutSine).SetUnscaled(true);
  // The panel may be destroyed before the fade ends, or by onComplete itself, so the rectangle is
  // held by a Ref and tested after the callback.
  Ref<RectTransform> ref(&rt);
  FadeTo(group, 0.0f, UIOutTime, true).OnComplete([ref, startY, onComplete = std::move(onComplete)] {
    // Runs before the reset, so the callback finds the panel still 50 below startY, and a height
    // it sets is overwritten.
    if (onComplete) onComplete();
    if (ref) SetY(*ref, startY);
  });
}

void UIAnimator::AnimateUIInSide(CanvasGroup& group, float startX, std::function<void()> onComplete) {
  RectTransform& rt = RectTransform::Of(group.gameObject());
  group.SetAlpha(0.0f);
  SetX(rt, startX + kSlide);
  // Left on game time, so it stands still while the game is paused, and the fade below gets false
  // to match.
  Tweens::AnchorPosX(rt, startX, UIInTimeSide).SetEase(Ease::InOutSine);
  FadeTo(group, 1.0f, UIInTimeSide, false).OnComplete(std::move(onComplete));
}

void UIAnimator::AnimateUIOutSide(CanvasGroup& group, float startX, std::function<void()> onComplete) {
  RectTransform& rt = RectTransform::Of(group.gameObject());
  Tweens::AnchorPosX(rt, startX + kSlide, UIOutTimeSide).SetEase(Ease::InOutSine);
  Ref<RectTransform> ref(&rt);
  FadeTo(group, 0.0f, UIOutTimeSide, false).OnComplete([ref, startX, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    if (ref) SetX(*ref, startX);
  });
}

void UIAnimator::AnimateFullScreenIn(CanvasGroup& group, std::function<void()> onComplete) {
  engine::Transform& t = group.transform();
  // The scale at the call becomes the target, so the panel has to be at its resting scale here:
  // from 1 it jumps to 1.1 and settles back at 1.
  const Vector3 s = t.localScale();
  group.SetAlpha(0.0f);
  t.SetLocalScale(s * kZoom);
  Tweens::Scale(t, s, FullScreenInTime).SetEase(Ease::InOutSine);
  FadeTo(group, 1.0f, FullScreenInTime, false).OnComplete(std::move(onComplete));
}

void UIAnimator::AnimateFullScreenOut(CanvasGroup& group, std::function<void()> onComplete) {
  engine::Transform& t = group.transform();
  const Vector3 s = t.localScale();
  // Closing uses the opening's duration, 0.25 s, as the fade below does.
  Tweens::Scale(t, s * kZoom, FullScreenInTime).SetEase(Ease::InOutSine);
  Ref<engine::Transform> ref(&t);
  FadeTo(group, 0.0f, FullScreenInTime, false).OnComplete([ref, onComplete = std::move(onComplete)] {
    // Unlike in the slides, the reset comes before the callback, so a scale set by onComplete
    // remains.
    if (ref) ref->SetLocalScale(Vector3::one());
    if (onComplete) onComplete();
  });
}
