/*
 * Changes the overlay's alpha frame by frame in routines, and the camera's size during the entry.
 * Awake covers the screen and sets inFade; Start runs the entry that clears it. The static calls
 * go to the published instance. inFade holds back dips only: OnChangeScene does not test it.
 */
#include "game/shell/ui/SceneChangeAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace {
// 3t^2 - 2t^3 with t held to [0, 1].
float Smooth(float t) { return engine::Mathf::SmoothStep(0.0f, 1.0f, t); }
}  // namespace

void SceneChangeAnimator::Awake() {
  if (auto* g = GetComponent<engine::CanvasGroup>()) fadeBlack = engine::Ref<engine::CanvasGroup>(g);
  inst = engine::Ref<SceneChangeAnimator>(this);
  SetAlpha(1.0f);
  inFade = true;  // the entry is under way from here
}

void SceneChangeAnimator::Start() {
  if (!cam) cam = engine::Ref<engine::Camera>(engine::Camera::main());
  StartCoroutine(Enter());
}

void SceneChangeAnimator::SetAlpha(float alpha) {
  if (auto* g = fadeBlack.get()) g->SetAlpha(alpha);
}

engine::Routine SceneChangeAnimator::Enter() {
  inFade = true;
  const float endSize = cam ? cam->orthographicSize() : 0.0f;
  const float startSize = endSize * 1.05f;
  float t = 0.0f;
  while (t < 1.0f) {
    // The black clears ahead of the zoom: at t = 0.5 the alpha is down to 0.25 while the zoom is
    // half done.
    SetAlpha(0.75f - t);
    if (cam) cam->SetOrthographicSize(startSize + (endSize - startSize) * Smooth(t));
    t += engine::Time::unscaledDeltaTime() * enterSpeed;
    co_await engine::NextFrame();
  }
  // The loop ends without a step at t = 1, so the exact end values are set here.
  SetAlpha(0.0f);
  if (cam) cam->SetOrthographicSize(endSize);
  inFade = false;
}

engine::Routine SceneChangeAnimator::ToBlack(std::function<void()> onComplete) {
  float t = 1.0f;
  while (t > 0.0f) {
    // t counts down, so the alpha rises: t = 0.3 gives 0.7.
    SetAlpha(1.0f - t);
    t -= engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  // Full black is set before the callback, so whatever it switches is covered.
  SetAlpha(1.0f);
  if (onComplete) onComplete();
}

engine::Routine SceneChangeAnimator::Dip(std::function<void()> onComplete) {
  inFade = true;
  float t = 0.0f;
  while (t < 1.0f) {
    SetAlpha(Smooth(t));
    t += engine::Time::deltaTime() * 4.0f;
    co_await engine::NextFrame();
  }
  if (onComplete) onComplete();
  // t carries on from 1 or slightly above, which Smooth holds at 1, so the way back starts fully
  // black.
  while (t > 0.0f) {
    SetAlpha(Smooth(t));
    t -= engine::Time::deltaTime() * 1.5f;
    co_await engine::NextFrame();
  }
  // The last step stops just above 0; leave the overlay fully clear.
  SetAlpha(0.0f);
  inFade = false;
}

void SceneChangeAnimator::OnChangeScene(std::function<void()> onComplete) {
  SceneChangeAnimator* a = inst.get();
  // An inactive overlay cannot run the routine, yet the caller's scene change still has to happen.
  if (!a || !a->isActiveAndEnabled()) {
    if (onComplete) onComplete();
    return;
  }
  a->StartCoroutine(a->ToBlack(std::move(onComplete)));
}

void SceneChangeAnimator::Fade(std::function<void()> onComplete) {
  SceneChangeAnimator* a = inst.get();
  if (!a || !a->isActiveAndEnabled()) {
    if (onComplete) onComplete();
    return;
  }
  // The callback is dropped with the dip, not kept for later.
  if (a->inFade) return;
  a->StartCoroutine(a->Dip(std::move(onComplete)));
}
